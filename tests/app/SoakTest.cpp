// Soaks of the whole game with a fixed seed and a bounded count. Random touches: several fingers at random
// points, into random places, with the focus lost at random moments; the launch ends with no crash and no
// leak and leaves an archive that reads and loads. Killed while saving: a launch that saves again and again
// is killed at random moments, and every restart finds a whole archive (the previous or the new one).
// CI runs the short form; scripts/soak.sh runs the long one (PEBBLE_SOAK_TOUCHES, PEBBLE_SOAK_KILLS,
// PEBBLE_SOAK_SEED).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "host/files.hpp"
#include "tests/app/GameLaunch.hpp"

namespace {

namespace fs = std::filesystem;
using app::Script;
using app::ScriptCommand;
using app::ScriptOp;

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// The buildings of the town map after it was dragged to its left end (shop), as it opens (salon, home,
// clinic, park) and dragged to its right end (beach).
struct Building {
    bool toLeftEnd, toRightEnd;
    float x, y;
};
constexpr Building kBuildings[] = {{true, false, 210, 440},   {false, false, 105, 440},
                                   {false, false, 478, 440},  {false, false, 853, 440},
                                   {false, false, 1180, 440}, {false, true, 980, 340}};

class ScriptBuilder {
  public:
    explicit ScriptBuilder(std::uint64_t seed) : random_(seed) {}

    void wait(int frames) { add(ScriptOp::Wait).frames = frames; }
    void tap(float x, float y) { at(add(ScriptOp::Tap), x, y); }
    void drag(float x1, float y1, float x2, float y2) {
        ScriptCommand& command = add(ScriptOp::Drag);
        at(command, x1, y1);
        command.x2 = x2;
        command.y2 = y2;
        command.frames = 30;
    }
    void finger(ScriptOp op, int finger, float x, float y) { at(add(op), x, y).finger = finger; }
    void focus(bool gained) { add(gained ? ScriptOp::FocusGained : ScriptOp::FocusLost); }

    // From the title onto the map, then the first place.
    void start() {
        wait(360);
        tap(640, 245);
        wait(180);
    }
    // Back to the map (or from the map to the title, and on again), then into a random place.
    void intoRandomPlace() {
        tap(60, 660);
        wait(180);
        tap(640, 245);
        wait(180);
        const Building& building = kBuildings[pick(0, 5)];
        if (building.toLeftEnd) drag(300, 300, 900, 300);
        if (building.toRightEnd) drag(900, 300, 100, 300);
        wait(60);
        tap(building.x, building.y);
        wait(300);
    }
    // One random touch event of up to eleven fingers, a random pause, and now and then the focus lost.
    void randomTouch() {
        const int f = pick(0, 10) < 8 ? pick(0, 2) : pick(3, 10);
        if (!down_[f]) {
            at_[f] = {static_cast<float>(pick(0, 1279)), static_cast<float>(pick(0, 719))};
            finger(ScriptOp::Press, f, at_[f].x, at_[f].y);
            down_[f] = true;
        } else if (pick(0, 3) > 0) {
            at_[f].x = std::clamp(at_[f].x + static_cast<float>(pick(-120, 120)), 0.0f, 1279.0f);
            at_[f].y = std::clamp(at_[f].y + static_cast<float>(pick(-120, 120)), 0.0f, 719.0f);
            finger(ScriptOp::Move, f, at_[f].x, at_[f].y);
        } else {
            finger(ScriptOp::Release, f, at_[f].x, at_[f].y);
            down_[f] = false;
        }
        wait(pick(0, 5));
        if (pick(0, 99) < 2) {
            focus(false);
            wait(pick(0, 30));
            focus(true);
        }
    }
    void releaseAll() {
        for (int f = 0; f < 11; ++f) {
            if (down_[f]) finger(ScriptOp::Release, f, at_[f].x, at_[f].y);
            down_[f] = false;
        }
        wait(30);
    }
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    Script take() {
        add(ScriptOp::Quit);
        return std::move(script_);
    }

  private:
    struct Point {
        float x = 0, y = 0;
    };
    ScriptCommand& add(ScriptOp op) {
        ScriptCommand& command = script_.emplace_back();
        command.op = op;
        command.line = static_cast<int>(script_.size());
        return command;
    }
    static ScriptCommand& at(ScriptCommand& command, float x, float y) {
        command.x1 = x;
        command.y1 = y;
        return command;
    }
    std::mt19937_64 random_;
    Script script_;
    bool down_[11] = {};
    Point at_[11];
};

std::string freshFolder(const std::string& name) {
    const std::string folder = host::files::dataFolder() + name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The archive a restart loads: the main file, or the backup while a save had set the main one aside.
std::string archiveFault(const std::string& folder) {
    const std::string main = folder + "/archive_1.0", backup = main + ".bak";
    if (fs::exists(main)) return e2e::readArchive(main).fault;
    if (fs::exists(backup)) return e2e::readArchive(backup).fault;
    return "no archive at all";
}

TEST(SoakTest, RandomTouchesInRandomPlacesEndWithoutACrashAndLeaveALoadableArchive) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::uint64_t seed = setting("PEBBLE_SOAK_SEED", 7);
    const std::uint64_t touches = setting("PEBBLE_SOAK_TOUCHES", 600);
    ScriptBuilder builder(seed);
    builder.start();
    for (std::uint64_t i = 0; i < touches; ++i) {
        if (i % 80 == 0) {
            builder.releaseAll();
            builder.intoRandomPlace();
        }
        builder.randomTouch();
    }
    builder.releaseAll();
    // The last save: out of the place (or the map), with the focus lost.
    builder.focus(false);
    builder.wait(10);
    const std::string folder = freshFolder("soak-touches");
    ASSERT_TRUE(e2e::launch(folder, builder.take(), seed))
        << "seed " << seed << ", " << touches << " touches";
    ASSERT_EQ(archiveFault(folder), "") << "seed " << seed;

    // The next launch loads it and plays on it.
    ScriptBuilder again(seed + 1);
    again.start();
    again.intoRandomPlace();
    again.focus(false);
    again.wait(10);
    ASSERT_TRUE(e2e::launch(folder, again.take(), seed + 1));
    EXPECT_EQ(archiveFault(folder), "");
}

TEST(SoakTest, AKillWhileSavingLeavesAWholeArchiveForTheRestart) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::uint64_t seed = setting("PEBBLE_SOAK_SEED", 7);
    const std::uint64_t kills = setting("PEBBLE_SOAK_KILLS", 3);
    std::mt19937_64 random(seed);
    const std::string folder = freshFolder("soak-kills");
    for (std::uint64_t round = 0; round < kills; ++round) {
        // Into a place, then saves (the focus lost) again and again, until killed.
        ScriptBuilder builder(seed + round);
        builder.start();
        builder.intoRandomPlace();
        // A save every other frame, so that most kills land inside one; a drag now and then changes what
        // is saved.
        for (int i = 0; i < 20000; ++i) {
            if (i % 10 == 0)
                builder.drag(static_cast<float>(builder.pick(100, 1180)), 150,
                             static_cast<float>(builder.pick(100, 1180)), 200);
            builder.focus(false);
            builder.wait(1);
            builder.focus(true);
        }
        const bool archived = fs::exists(folder + "/archive_1.0") || fs::exists(folder + "/archive_1.0.bak");
        const pid_t child = e2e::startLaunch(folder, builder.take(), seed + round);
        ASSERT_GT(child, 0);
        // The place takes a second or two to be entered; the saves start after that.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(300, 4000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the launch ended before it was killed (kill " << round << ")";
        const bool archivedNow =
            fs::exists(folder + "/archive_1.0") || fs::exists(folder + "/archive_1.0.bak");
        if (archived || archivedNow) {
            EXPECT_EQ(archiveFault(folder), "") << "after kill " << round << ", seed " << seed;
        }
    }
    // A restart plays on what the kills left.
    ScriptBuilder restart(seed);
    restart.start();
    restart.intoRandomPlace();
    restart.focus(false);
    restart.wait(10);
    ASSERT_TRUE(e2e::launch(folder, restart.take(), seed));
    EXPECT_EQ(archiveFault(folder), "");
}

}  // namespace
