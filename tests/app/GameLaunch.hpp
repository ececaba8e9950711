#pragma once
// Launches of the whole game for the end-to-end and soak tests: each in a child process, so every launch
// starts the system afresh as a new process does, on the demo content, drawing nothing. And the save
// archive a launch leaves, read back as the game's next launch would find it.
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script.hpp"

namespace e2e {

// The screen the scripts' pixels count on.
inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

bool contentBuilt();

// Script lines from the launch to the clinic shown: the title, the start button, the clinic's building,
// then slow drags that bring the camera back from where a first visit opens to the right end of its first
// 32 units (world x 22.9 at the screen's middle).
inline constexpr const char* kToTheClinic =
    "wait-seconds 6\ntap 640 245\nwait-seconds 3\ntap 853 440\nwait-seconds 5\n"
    "drag 200 700 1054.1875 700 80\nwait 40\ndrag 200 700 1054.1875 700 80\nwait 40\n"
    "drag 200 700 1054.1875 700 80\nwait 40\ndrag 200 700 1054.1875 700 80\nwait 40\n"
    "drag 200 700 1054.1875 700 80\nwait 40\n";

// A new empty folder of that name in the test binary's data folder.
std::string freshDataFolder(const std::string& name);
// A dump a script wrote, parsed; discarded when it is missing or does not parse.
nlohmann::json readDump(const std::string& path);

// Starts a launch into dataDir playing script, then (unless 0) raising the signal while the game plays on;
// on the demo content unless contentDir names another folder; drawing every frame headless when draw is set
// (what the in-game cameras see is drawn, and the screenshots are taken). The child's process id, or -1.
pid_t startLaunch(const std::string& dataDir, const app::Script& script, std::uint64_t seed = 1,
                  int signal = 0, const std::string& contentDir = "", bool draw = false);
// Waits for a started launch: true when it played its script to the end and left no leak.
bool finishLaunch(pid_t child);
inline bool launch(const std::string& dataDir, const app::Script& script, std::uint64_t seed = 1,
                   bool draw = false) {
    return finishLaunch(startLaunch(dataDir, script, seed, 0, "", draw));
}

app::Script scriptFile(const std::string& name);

// One saved item: where it stands in its place and the whole record.
struct Saved {
    std::string id;
    int mapId = 0;
    double x = 0, y = 0;
    nlohmann::json record;
};
using Archive = std::map<std::uint32_t, Saved>;

// The archive at path, gunzipped and parsed, every item of the places, the storage box and the vehicles by
// its index; the first fault found otherwise (an unreadable file, no gzip, no JSON, a record without index
// or id, an index saved twice, a child link to an item that is not there).
struct ReadArchive {
    Archive items;
    std::string fault;
};
ReadArchive readArchive(const std::string& path);

// The child indices an item's depth tree names (front, ahead, behind and back nodes); nullopt for a list
// that does not read.
std::optional<std::set<std::uint32_t>> childrenOf(const Saved& item);

const Saved* find(const Archive& items, const std::string& id, int mapId);

}  // namespace e2e
