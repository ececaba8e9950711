// A finger that lands and moves within one frame (a quick grab): it takes what lies where it landed, here
// the clinic's small cup, and carries it, instead of missing it and scrolling the place.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameLaunch.hpp"

namespace {

const nlohmann::json* Cup(const nlohmann::json& dump) {
    for (const nlohmann::json& item : dump.at("items"))
        if (item.at("id") == "cup") return &item;
    return nullptr;
}

TEST(QuickGrabTest, APressAndAMoveInOneFrameCarryTheItemWhereTheFingerLanded) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::string data = e2e::freshDataFolder("quick-grab");
    // The press and the move are queued in the same frame.
    host::Result<app::Script> script =
        app::parseScript(std::string(e2e::kToTheClinic) +
                             "dump before\npress 0 470 150\nmove 0 520 200\nwait 30\nrelease 0 520 200\nwait "
                             "1\ndump after\nquit\n",
                         "quick grab");
    ASSERT_TRUE(script) << script.error();
    ASSERT_TRUE(e2e::launch(data, script.value()));

    const nlohmann::json before = e2e::readDump(data + "/screenshots/before.json");
    const nlohmann::json after = e2e::readDump(data + "/screenshots/after.json");
    ASSERT_FALSE(before.is_discarded() || after.is_discarded()) << "no dumps";
    EXPECT_EQ(after.at("camera").at("x"), before.at("camera").at("x")) << "the place scrolled";
    const nlohmann::json* cupBefore = Cup(before);
    const nlohmann::json* cupAfter = Cup(after);
    ASSERT_TRUE(cupBefore && cupAfter);
    // 50 pixels to the right at about 70 pixels a unit.
    EXPECT_NEAR(cupAfter->at("x").get<double>() - cupBefore->at("x").get<double>(), 50.0 / 70.3, 0.1);
}

}  // namespace
