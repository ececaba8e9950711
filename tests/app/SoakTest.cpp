// Soaks of the whole game with a fixed seed and a bounded count. Random touches: each vehicle ridden and
// its riders touched where it arrives; every place swept by the camera from its left end to its right end,
// with random touches of up to eleven fingers at every stop (items dragged onto their neighbours and
// carried across the place, the storage box filled and emptied, the focus lost at random moments); then
// places at random until the touches are spent. The launch ends with no crash and no leak, the camera has
// shown every place whole, every vehicle arrived, and the archive it leaves is found again whole by the
// next launches. Killed while saving: a launch that saves again and again is killed at random moments,
// place after place, and every restart finds a whole archive (the previous or the new one).
// CI runs the short form; scripts/soak.sh runs the long one (PEBBLE_SOAK_TOUCHES, PEBBLE_SOAK_KILLS,
// PEBBLE_SOAK_SEED).
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/files.hpp"
#include "tests/app/GameLaunch.hpp"
#include "tests/app/SoakScript.hpp"

namespace {

namespace fs = std::filesystem;
using e2e::SoakScript;

// Counts the archives a launch finishes in a folder (each one a file moved into its name), so that a kill
// can follow the saves themselves rather than a guess of how long the launch takes to start saving.
class FinishedSaves {
  public:
    explicit FinishedSaves(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~FinishedSaves() {
        if (fd_ >= 0) close(fd_);
    }
    FinishedSaves(const FinishedSaves&) = delete;
    FinishedSaves& operator=(const FinishedSaves&) = delete;

    // True once `count` archives were finished since the watch began; false after `timeoutMs` without one.
    bool waitFor(int count, int timeoutMs) {
        alignas(inotify_event) char buffer[4096];
        while (seen_ < count) {
            pollfd ready{fd_, POLLIN, 0};
            if (fd_ < 0 || poll(&ready, 1, timeoutMs) <= 0) return false;
            const ssize_t length = read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len && std::string(event->name) == "archive_1.0") ++seen_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return true;
    }

  private:
    int fd_;
    int seen_ = 0;
};

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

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

// Where the camera stood at each stop dump, with the place it stood in.
struct Stop {
    int place;
    float x;
};
std::vector<Stop> stopsOf(const std::string& folder, int dumps) {
    std::vector<Stop> stops;
    for (int n = 0; n < dumps; ++n) {
        const nlohmann::json dump =
            e2e::readDump(folder + "/screenshots/" + e2e::kSoakStopDump + std::to_string(n) + ".json");
        if (dump.is_discarded() || !dump.contains("camera") || !dump.contains("screen")) continue;
        stops.push_back({dump["screen"].value("sceneType", 0), dump["camera"].value("x", 0.0f)});
    }
    return stops;
}

// Whether one visit of the place, a run of stops in it, reached both ends of the camera's travel: the
// camera moves without jumps within a visit, so that visit showed the place whole.
bool sweptWhole(const std::vector<Stop>& stops, const e2e::SoakPlace& place) {
    constexpr float kSlack = 0.05f;
    const float leftEnd = e2e::kSoakHalfView + kSlack, rightEnd = place.width - e2e::kSoakHalfView - kSlack;
    for (std::size_t first = 0; first < stops.size();) {
        std::size_t last = first;
        float least = stops[first].x, most = stops[first].x;
        while (last < stops.size() && stops[last].place == stops[first].place) {
            least = std::min(least, stops[last].x);
            most = std::max(most, stops[last].x);
            ++last;
        }
        if (stops[first].place == place.id && least <= leftEnd && most >= rightEnd) return true;
        first = last;
    }
    return false;
}

std::map<std::uint32_t, std::string> idsByIndex(const e2e::Archive& items) {
    std::map<std::uint32_t, std::string> ids;
    for (const auto& [index, item] : items) ids[index] = item.id;
    return ids;
}

TEST(SoakTest, RandomTouchesOverEveryPlaceAtItsFullWidthEndWithoutACrashAndKeepTheTown) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::uint64_t seed = setting("PEBBLE_SOAK_SEED", 7);
    const std::uint64_t touches = setting("PEBBLE_SOAK_TOUCHES", 480);
    constexpr int kTouchesPerStop = 6;
    SoakScript script(seed);
    script.start();
    // Each vehicle ridden while the vehicles stand where the town has them, and touches where it arrives.
    for (std::size_t ride = 0; ride < std::size(e2e::kSoakRides); ++ride)
        script.ride(static_cast<int>(ride), kTouchesPerStop);
    // Every place in the map's order; then places at random until the touches are spent.
    std::uint64_t spent = 0;
    for (const e2e::SoakPlace& place : e2e::kSoakPlaces) {
        script.intoPlace(place);
        spent += script.sweep(place, kTouchesPerStop);
    }
    while (spent < touches) {
        const e2e::SoakPlace& place = e2e::kSoakPlaces[script.pick(0, 5)];
        script.intoPlace(place);
        spent += script.sweep(place, kTouchesPerStop);
    }
    script.releaseAll();
    // The last save: out of the place (or the map), with the focus lost.
    script.focus(false);
    script.wait(10);
    const int dumps = script.stopDumps();
    const std::string folder = freshFolder("soak-touches");
    ASSERT_TRUE(e2e::launch(folder, script.take(), seed)) << "seed " << seed << ", " << spent << " touches";
    ASSERT_EQ(archiveFault(folder), "") << "seed " << seed;

    // The camera went over every place from its left end to its right end, and every vehicle arrived.
    const std::vector<Stop> stops = stopsOf(folder, dumps);
    for (const e2e::SoakPlace& place : e2e::kSoakPlaces)
        EXPECT_TRUE(sweptWhole(stops, place)) << "place " << place.id << " not swept whole, seed " << seed;

    for (std::size_t ride = 0; ride < std::size(e2e::kSoakRides); ++ride) {
        const nlohmann::json arrived =
            e2e::readDump(folder + "/screenshots/" + e2e::kSoakRideDump + std::to_string(ride) + ".json");
        EXPECT_EQ(arrived.is_object() ? arrived["screen"].value("sceneType", 0) : 0, e2e::kSoakRides[ride].to)
            << "ride " << ride << ", seed " << seed;
    }

    // A launch that only enters a place and leaves it finds every item the soak left, and saves them all.
    const e2e::ReadArchive left = e2e::readArchive(folder + "/archive_1.0");
    SoakScript quiet(seed + 1);
    quiet.start();
    quiet.intoPlace(e2e::kSoakPlaces[2]);
    quiet.intoPlace(e2e::kSoakPlaces[0]);
    quiet.focus(false);
    quiet.wait(10);
    ASSERT_TRUE(e2e::launch(folder, quiet.take(), seed + 1));
    const e2e::ReadArchive kept = e2e::readArchive(folder + "/archive_1.0");
    ASSERT_EQ(kept.fault, "");
    EXPECT_EQ(idsByIndex(kept.items), idsByIndex(left.items)) << "seed " << seed;

    // And the next launch plays on it.
    SoakScript again(seed + 2);
    again.start();
    const e2e::SoakPlace& place = e2e::kSoakPlaces[again.pick(0, 5)];
    again.intoPlace(place);
    again.sweep(place, 2);
    again.focus(false);
    again.wait(10);
    ASSERT_TRUE(e2e::launch(folder, again.take(), seed + 2));
    EXPECT_EQ(archiveFault(folder), "");
}

TEST(SoakTest, AKillWhileSavingLeavesAWholeArchiveForTheRestart) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::uint64_t seed = setting("PEBBLE_SOAK_SEED", 7);
    const std::uint64_t kills = setting("PEBBLE_SOAK_KILLS", 3);
    std::mt19937_64 random(seed);
    const std::uint64_t firstPlace = random() % std::size(e2e::kSoakPlaces);
    const std::string folder = freshFolder("soak-kills");
    for (std::uint64_t round = 0; round < kills; ++round) {
        // Into a place, then saves (the focus lost) again and again, until killed.
        SoakScript builder(seed + round);
        builder.start();
        // The kills go round the places, so that a long soak kills every place's saves.
        builder.intoPlace(e2e::kSoakPlaces[(firstPlace + round) % std::size(e2e::kSoakPlaces)]);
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
        FinishedSaves saves(folder);
        const pid_t child = e2e::startLaunch(folder, builder.take(), seed + round);
        ASSERT_GT(child, 0);
        // Killed after a random count of finished saves, at whatever point the next one has reached.
        const bool saving = saves.waitFor(std::uniform_int_distribution<int>(1, 40)(random), 120000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(saving) << "the launch finished no save in two minutes (kill " << round << ")";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the launch ended before it was killed (kill " << round << ")";
        const bool archivedNow =
            fs::exists(folder + "/archive_1.0") || fs::exists(folder + "/archive_1.0.bak");
        if (archived || archivedNow) {
            EXPECT_EQ(archiveFault(folder), "") << "after kill " << round << ", seed " << seed;
        }
    }
    // A restart plays on what the kills left.
    SoakScript restart(seed);
    restart.start();
    restart.intoRandomPlace();
    restart.focus(false);
    restart.wait(10);
    ASSERT_TRUE(e2e::launch(folder, restart.take(), seed));
    EXPECT_EQ(archiveFault(folder), "");
}

}  // namespace
