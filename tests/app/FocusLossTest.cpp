// The app losing focus while a finger carries an item: the town is saved with the item where the release
// brings it to rest, as if the finger had let go and the item had landed, and the next launch finds it there.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "tests/app/GameLaunch.hpp"

namespace {

constexpr int kClinic = 5;

// To the clinic, then the clinic's cup picked up and carried upwards and to the right; `end` finishes the
// carry.
app::Script CarryTheCup(const std::string& end) {
    host::Result<app::Script> script =
        app::parseScript(std::string(e2e::kToTheClinic) +
                             "press 0 470 145\nwait 2\nmove 0 500 200\nwait 2\nmove 0 560 320\nwait 2\nmove "
                             "0 620 420\nwait 2\n" +
                             end + "quit\n",
                         "carry the cup");
    EXPECT_TRUE(script) << script.error();
    return script ? script.value() : app::Script{};
}

struct Played {
    std::string data;
    e2e::Archive items;
    const e2e::Saved* cup = nullptr;
};

Played Play(const std::string& folder, const app::Script& script) {
    const std::string data = e2e::freshDataFolder(folder);
    Played played;
    played.data = data;
    EXPECT_TRUE(e2e::launch(data, script)) << folder;
    const e2e::ReadArchive read = e2e::readArchive(data + "/archive_1.0");
    EXPECT_EQ(read.fault, "") << folder;
    played.items = read.items;
    played.cup = e2e::find(played.items, "cup", kClinic);
    return played;
}

TEST(FocusLossTest, AnItemCarriedWhenTheAppLosesFocusIsSavedWhereItComesToRest) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    // Where the cup rests when the finger lets go and the place runs on until it has landed; leaving the
    // clinic saves it.
    const Played landed = Play("cup-landed", CarryTheCup("release 0 620 420\nwait-seconds 3\ntap 60 660\n"
                                                         "wait-seconds 3\n"));
    // The same carry, and the app loses focus with the finger still down.
    const Played lost = Play("cup-focus-lost", CarryTheCup("focus lost\nwait 1\n"));
    ASSERT_NE(landed.cup, nullptr);
    ASSERT_NE(lost.cup, nullptr);
    EXPECT_NEAR(lost.cup->x, landed.cup->x, 0.01);
    EXPECT_NEAR(lost.cup->y, landed.cup->y, 0.01);
    // And on the same support.
    const std::uint32_t cup = lost.cup->record.at(AttributeName::INDEX).get<std::uint32_t>();
    for (const auto& [index, item] : landed.items) {
        ASSERT_EQ(lost.items.count(index), 1u) << item.id << " " << index;
        EXPECT_EQ(e2e::childrenOf(lost.items.at(index))->count(cup), e2e::childrenOf(item)->count(cup))
            << item.id << " " << index;
    }

    // The next launch shows the cup there in the clinic, and it stays there.
    host::Result<app::Script> visit = app::parseScript(
        "wait-seconds 6\ntap 640 245\nwait-seconds 3\ntap 853 440\nwait-seconds 5\ndump clinic\nquit\n",
        "visit");
    ASSERT_TRUE(visit) << visit.error();
    ASSERT_TRUE(e2e::launch(lost.data, visit.value()));
    const nlohmann::json clinic = e2e::readDump(lost.data + "/screenshots/clinic.json");
    ASSERT_FALSE(clinic.is_discarded()) << "no dump of the clinic";
    bool cupSeen = false;
    for (const nlohmann::json& item : clinic.at("items")) {
        if (item.at("index") != cup) continue;
        cupSeen = true;
        EXPECT_NEAR(item.at("x").get<double>(), landed.cup->x, 0.01);
        EXPECT_NEAR(item.at("y").get<double>(), landed.cup->y, 0.01);
    }
    EXPECT_TRUE(cupSeen);
}

}  // namespace
