/*
 * Each launch runs in a forked child that builds a runtime, plays a script and reports through its
 * exit status alone; everything else it leaves behind goes to files in the data folder. The parent
 * waits for that status, then reads the dumps and the archive back from disk. Reading an archive
 * gathers the records of all its lists into one map by index and then checks that the child links
 * between them resolve. A series of launches into one folder continues the same town, so the
 * folder is emptied only before the first.
 */
#include "tests/app/GameLaunch.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/game_end.hpp"
#include "app/script_runner.hpp"
#include "app/start_scene.hpp"
#include "core/client/Client.hpp"
#include "core/model/ArchiveLists.hpp"
#include "core/save/Compressor.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/runtime/runtime.hpp"
#include "host/window/sdl_window.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define PEBBLE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test for the feature stands in an #if of its own, since a preprocessor without __has_feature
// could not parse the call even behind a defined() check.
#define PEBBLE_LEAK_CHECK 1
#endif
#endif
#ifdef PEBBLE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace e2e {

namespace {
// A child that played its script; a leak check that fails exits with its own code instead.
constexpr int kPlayed = 0;
// finishLaunch takes every status but kPlayed as a failure, so this value only has to differ from
// 0.
constexpr int kNotPlayed = 3;
}  // namespace

std::string freshDataFolder(const std::string& name) {
    const std::string folder = host::files::dataFolder() + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A missing file gives a stream that yields nothing to parse; with exceptions off, that comes back
// as a discarded value, just as broken JSON does.
nlohmann::json readDump(const std::string& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file, nullptr, false);
}

namespace {
// Headless drawing of every frame, as the game's scripted runs have it; null when it cannot be had.
host::WindowBackend* openDrawing(host::World& world) {
    host::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    host::installSdlWindow(options);
    if (host::windowBackend()->open(world, kWidth, kHeight)) return host::windowBackend();
    // The backend was installed before it was opened, so a failed open has to take it out again.
    host::setWindowBackend(nullptr);
    return nullptr;
}
}  // namespace

bool contentBuilt() {
    return std::filesystem::exists(std::filesystem::path(PEBBLE_TEST_CONTENT_DIR) / "StreamingAssets");
}

pid_t startLaunch(const std::string& dataDir, const app::Script& script, std::uint64_t seed, int signal,
                  const std::string& contentDir, bool draw) {
    // Output still buffered at the fork would be copied into the child and written a second time
    // when the child flushes.
    std::fflush(nullptr);
    const pid_t child = fork();
    // The parent leaves here with the child's id, or with -1 when the fork failed; finishLaunch
    // turns that -1 into false.
    if (child != 0) return child;
    // From here on the process-wide settings change only the child's copy of memory; the test
    // process keeps its own data folder.
    Client::crashReporting = false;
    host::files::setDataFolder(dataDir);
    host::files::setContentFolder(contentDir.empty() ? std::string(PEBBLE_TEST_CONTENT_DIR) : contentDir);
    host::device::setScreenSize(kWidth, kHeight);
    bool played = false;
    {
        // The inner block ends the runner and the runtime before the leak check, which would
        // otherwise still find their memory in use.
        host::RuntimeOptions config;
        config.world.frameDt = 1.0f / 60.0f;
        config.world.seed = seed;
        host::Runtime runtime(config);
        app::buildStartScene(runtime);
        host::WindowBackend* window = draw ? openDrawing(runtime.world()) : nullptr;
        app::RunSettings settings;
        settings.screenshotDir = dataDir + "/screenshots/";
        app::ScriptRunner runner(runtime.world(), settings);
        played = static_cast<bool>(runner.run(script));
        if (signal != 0) {
            // The handlers must be in place before the raise, as the default action of SIGTERM or
            // SIGINT would kill the child and leave it no exit status.
            app::installStopSignals();
            std::raise(signal);
            // A long wait the signal cuts short at its first frame.
            const std::uint64_t before = runner.framesRun();
            app::ScriptCommand wait{.op = app::ScriptOp::Wait, .frames = 1000000};
            // The wait must succeed without advancing the frame count: a single frame run makes it
            // before + 1, and the launch counts as not played.
            played = played && runner.run({wait}) && runner.framesRun() == before;
        }
        if (window) window->close();
        host::setWindowBackend(nullptr);
        // A launch asked to draw fails when its window could not be opened, even if the script ran
        // through.
        played = played && (!draw || window);
    }
#ifdef PEBBLE_LEAK_CHECK
    // The runtime is gone: whatever it left unreachable is a leak.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors copied from the test process; it does
    // not flush stdio either, hence the flush before it.
    _exit(played ? kPlayed : kNotPlayed);
}

bool finishLaunch(pid_t child) {
    // waitpid would take -1 as a request for any child, so a failed fork is turned away first.
    if (child < 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == kPlayed;
}

// A script that does not load comes back empty and its error text is dropped; callers test for
// empty().
app::Script scriptFile(const std::string& name) {
    host::Result<app::Script> loaded = app::loadScript(std::string(PEBBLE_SOURCE_DIR) + "/scripts/" + name);
    return loaded ? std::move(loaded).value() : app::Script{};
}

std::optional<std::set<std::uint32_t>> childrenOf(const Saved& item) {
    std::set<std::uint32_t> children;
    for (const char* key : {"9", "10", "11", "12"}) {
        // A vehicle writes its lists as null: its riders find it by their place id.
        if (!item.record.contains(key) || item.record.at(key).is_null()) continue;
        if (!item.record.at(key).is_string()) return std::nullopt;
        std::string problems;
        auto nodes = ArchiveLists::UnpackNodeData(item.record.at(key).get<std::string>(), problems);
        // A list that unpacks but reports problems counts as unreadable too, so callers never get
        // part of the children.
        if (!nodes || !problems.empty()) return std::nullopt;
        for (const ChildNodeData& node : *nodes) children.insert(node.index);
    }
    return children;
}

namespace {
std::string addRecord(Archive& items, const nlohmann::json& record) {
    if (!record.is_object() || !record.contains("0") || !record.at("0").is_number_unsigned() ||
        !record.contains("1") || !record.at("1").is_string())
        return "a record without index or id: " + record.dump();
    const std::uint32_t index = record.at("0").get<std::uint32_t>();
    // The map spans all the places and lists, so an index used in two places is a fault as well;
    // without this check the later record would replace the earlier.
    if (items.count(index)) return "index " + std::to_string(index) + " saved twice";
    // A character's x and y are its place in the box's column, which follows the camera; its place in its
    // own place is kept apart.
    const bool character = record.contains("64");
    // Coordinates are read from strings; a missing key or a value of another type gives 0.
    auto number = [&](const char* key) {
        return record.contains(key) && record.at(key).is_string()
                   ? std::stod(record.at(key).get<std::string>())
                   : 0.0;
    };
    // A record with "2" as "3.0" and "64" as "12.5" gets x 12.5; without "64" it gets 3.0. A
    // record without "54" lands on map 0.
    items[index] = {record.at("1").get<std::string>(), record.value("54", 0), number(character ? "64" : "2"),
                    number(character ? "65" : "3"), record};
    return {};
}
}  // namespace

ReadArchive readArchive(const std::string& path) {
    ReadArchive read;
    host::Result<host::Bytes> bytes = host::files::read(path);
    if (!bytes) return {{}, "no archive at " + path};
    host::Result<std::string> text = Compressor::UnCompress(bytes.value());
    if (!text) return {{}, "no gzip: " + text.error()};
    const nlohmann::json archive = nlohmann::json::parse(text.value(), nullptr, false);
    if (archive.is_discarded() || !archive.is_object()) return {{}, "no JSON"};
    if (!archive.contains("mapsData") || !archive.at("mapsData").is_array() || !archive.contains("sbData") ||
        !archive.at("sbData").is_array())
        return {{}, "no mapsData or sbData"};
    for (const nlohmann::json& place : archive.at("mapsData")) {
        if (!place.is_object() || !place.contains("data") || !place.at("data").is_array())
            return {{}, "a place without data"};
        for (const nlohmann::json& record : place.at("data"))
            if (std::string fault = addRecord(read.items, record); !fault.empty()) return {{}, fault};
    }
    // The storage box and the vehicles' shared lists: a rider is saved with its vehicle, under its id.
    for (const char* list : {"sbData", "elevatorData", "estateCarData", "cableCarData"}) {
        // Unlike mapsData and sbData, a vehicle's list may be absent; sbData passes here because
        // it was checked above.
        if (!archive.contains(list)) continue;
        if (!archive.at(list).is_array()) return {{}, std::string(list) + " is not a list"};
        for (const nlohmann::json& record : archive.at(list))
            if (std::string fault = addRecord(read.items, record); !fault.empty()) return {{}, fault};
    }
    // Links are checked only once every list is in, since a parent may be read before its child.
    for (const auto& [index, item] : read.items) {
        std::optional<std::set<std::uint32_t>> children = childrenOf(item);
        if (!children)
            return {{}, item.id + " " + std::to_string(index) + ": a node list that does not read"};
        for (std::uint32_t child : *children)
            if (!read.items.count(child))
                return {{},
                        item.id + " " + std::to_string(index) + " links to missing item " +
                            std::to_string(child)};
    }
    return read;
}

// The map is ordered by index, so among several matches the lowest index wins. The pointer leads
// into items and is good only as long as that archive lives.
const Saved* find(const Archive& items, const std::string& id, int mapId) {
    for (const auto& [index, item] : items)
        if (item.id == id && item.mapId == mapId) return &item;
    return nullptr;
}

}  // namespace e2e
