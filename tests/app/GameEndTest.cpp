// The game ended as a desktop ends it (a script's quit, SIGTERM, SIGINT) keeps what was played since the
// last place change: the next launch finds the clinic's cup where it was put.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "host/files.hpp"
#include "tests/app/GameLaunch.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kClinic = 5;
// The clinic's cup, carried from screen x 470 to 800 once the clinic shows its first 32 units: from world
// x 20.5 to 24.9 (it is held off its middle).
constexpr const char* kCarryTheCup = "drag 470 145 800 145 30\nwait 60\n";
constexpr double kCupX = 24.9;

struct GameEnd {
    const char* name;
    const char* tail;
    int signal;
};

const GameEnd kGameEnds[] = {
    {"quit", "quit\n", 0},
    {"sigterm", "", SIGTERM},
    {"sigint", "", SIGINT},
};

TEST(GameEndTest, EveryEndSavesThePlaceAndTheNextLaunchFindsTheCupWhereItWasPut) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    for (const GameEnd& end : kGameEnds) {
        SCOPED_TRACE(end.name);
        const std::string data = host::files::dataFolder() + "game-end-" + end.name;
        fs::remove_all(data);
        fs::create_directories(data);
        host::Result<app::Script> play =
            app::parseScript(std::string(e2e::kToTheClinic) + kCarryTheCup + end.tail, "play");
        ASSERT_TRUE(play) << play.error();
        ASSERT_TRUE(e2e::finishLaunch(e2e::startLaunch(data, play.value(), 1, end.signal)));
        const e2e::ReadArchive first = e2e::readArchive(data + "/archive_1.0");
        ASSERT_EQ(first.fault, "");
        const e2e::Saved* cup = e2e::find(first.items, "cup", kClinic);
        ASSERT_NE(cup, nullptr);
        EXPECT_NEAR(cup->x, kCupX, 0.3);

        // The next launch enters the clinic and leaves the game at once: the cup stands where it was put.
        host::Result<app::Script> visit =
            app::parseScript(std::string(e2e::kToTheClinic) + "quit\n", "visit");
        ASSERT_TRUE(visit) << visit.error();
        ASSERT_TRUE(e2e::launch(data, visit.value()));
        const e2e::ReadArchive again = e2e::readArchive(data + "/archive_1.0");
        ASSERT_EQ(again.fault, "");
        const e2e::Saved* kept = e2e::find(again.items, "cup", kClinic);
        ASSERT_NE(kept, nullptr);
        EXPECT_NEAR(kept->x, cup->x, 0.01);
    }
}

}  // namespace
