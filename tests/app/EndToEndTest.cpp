// The whole game as a player meets it: scripts/demo.script played in the game's own runtime on the demo
// content into a fresh data folder, the archive it leaves read back, then a second launch on the same folder.
// The runs draw nothing (no window), so they take seconds under the sanitizers; each is a child process.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script.hpp"
#include "app/script_runner.hpp"
#include "app/start_scene.hpp"
#include "core/client/Client.hpp"
#include "core/model/ArchiveLists.hpp"
#include "core/save/Compressor.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/runtime/runtime.hpp"

namespace {

namespace fs = std::filesystem;

// One saved item: where it stands and what it links to.
struct Saved {
    std::string id;
    int mapId = 0;
    double x = 0, y = 0;
    nlohmann::json record;
};

bool contentBuilt() { return fs::exists(fs::path(PEBBLE_TEST_CONTENT_DIR) / "StreamingAssets"); }

// One launch of the game in a child process, so that every launch starts the system afresh as a new
// process does: the start scene, then the script. True when the script played to its end.
bool launch(const std::string& dataDir, const app::Script& script) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        Client::crashReporting = false;
        host::files::setDataFolder(dataDir);
        host::files::setContentFolder(PEBBLE_TEST_CONTENT_DIR);
        host::device::setScreenSize(1280, 720);
        bool played = false;
        {
            host::RuntimeOptions config;
            config.world.frameDt = 1.0f / 60.0f;
            config.world.seed = 1;
            host::Runtime runtime(config);
            app::buildStartScene(runtime);
            app::RunSettings settings;
            settings.screenshotDir = dataDir + "/screenshots/";
            app::ScriptRunner runner(runtime.world(), settings);
            played = static_cast<bool>(runner.run(script));
        }
        std::fflush(nullptr);
        _exit(played ? 0 : 3);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

app::Script scriptFile(const std::string& name) {
    host::Result<app::Script> loaded = app::loadScript(std::string(PEBBLE_SOURCE_DIR) + "/scripts/" + name);
    EXPECT_TRUE(loaded) << loaded.error();
    return loaded ? std::move(loaded).value() : app::Script{};
}

// Every item of the archive by its index, the places' and the storage box's alike.
std::map<std::uint32_t, Saved> readArchive(const std::string& dataDir) {
    std::map<std::uint32_t, Saved> items;
    host::Result<host::Bytes> bytes = host::files::read(dataDir + "/archive_1.0");
    EXPECT_TRUE(bytes) << "no archive in " << dataDir;
    if (!bytes) return items;
    host::Result<std::string> text = Compressor::UnCompress(bytes.value());
    EXPECT_TRUE(text) << text.error();
    if (!text) return items;
    const nlohmann::json archive = nlohmann::json::parse(text.value(), nullptr, false);
    EXPECT_FALSE(archive.is_discarded()) << "the archive is no JSON";
    auto add = [&](const nlohmann::json& record) {
        const std::uint32_t index = record.at("0").get<std::uint32_t>();
        EXPECT_EQ(items.count(index), 0u) << "index " << index << " saved twice";
        // A character's x and y are its place in the box's column, which follows the camera; its place in
        // its own place is kept apart.
        const bool character = record.contains("64");
        auto number = [&](const char* key) { return std::stod(record.value(key, std::string("0"))); };
        items[index] = {record.at("1").get<std::string>(), record.value("54", 0), number(character ? "64" : "2"),
                        number(character ? "65" : "3"), record};
    };
    for (const nlohmann::json& place : archive.at("mapsData"))
        for (const nlohmann::json& record : place.at("data")) add(record);
    for (const nlohmann::json& record : archive.at("sbData")) add(record);
    return items;
}

// The child indices an item's depth tree names (front, ahead, behind and back nodes).
std::set<std::uint32_t> childrenOf(const Saved& item) {
    std::set<std::uint32_t> children;
    for (const char* key : {"9", "10", "11", "12"}) {
        if (!item.record.contains(key)) continue;
        std::string problems;
        auto nodes = ArchiveLists::UnpackNodeData(item.record.at(key).get<std::string>(), problems);
        EXPECT_TRUE(nodes && problems.empty()) << item.id << " node list " << item.record.at(key) << ": " << problems;
        if (nodes)
            for (const ChildNodeData& node : *nodes) children.insert(node.index);
    }
    return children;
}

const Saved* find(const std::map<std::uint32_t, Saved>& items, const std::string& id, int mapId) {
    for (const auto& [index, item] : items)
        if (item.id == id && item.mapId == mapId) return &item;
    return nullptr;
}

TEST(EndToEndTest, TheDemoScriptLeavesItsPlayInTheArchiveAndTheNextLaunchFindsItAgain) {
    if (!contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::string data = host::files::dataFolder() + "end-to-end";
    fs::remove_all(data);
    fs::create_directories(data);

    ASSERT_TRUE(launch(data, scriptFile("demo.script")));
    const std::map<std::uint32_t, Saved> first = readArchive(data);
    ASSERT_FALSE(first.empty());

    for (const auto& [index, item] : first)
        for (std::uint32_t child : childrenOf(item))
            EXPECT_EQ(first.count(child), 1u) << item.id << " " << index << " links to missing item " << child;

    // Dragged: the clinic's cup (from 20.5), the park's ball and bucket by two fingers (from 15.5 and 17).
    const Saved* cup = find(first, "cup", 5);
    ASSERT_NE(cup, nullptr);
    EXPECT_GT(cup->x, 25.0);
    int parkBalls = 0, parkBuckets = 0;
    for (const auto& [index, item] : first) {
        if (item.mapId != 4 || item.y > 2.0) continue;
        if (item.id == "ball" && item.x > 17.0 && item.x < 19.0) ++parkBalls;
        if (item.id == "bucket" && item.x > 18.5 && item.x < 21.0) ++parkBuckets;
    }
    EXPECT_EQ(parkBalls, 1);
    EXPECT_EQ(parkBuckets, 1);

    // Seated: character 8 is a child of the clinic's chair.
    const Saved* chair = find(first, "chair", 5);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(childrenOf(*chair).count(8u), 1u);
    // Eaten: the home's cupcake.
    EXPECT_EQ(find(first, "cupcake", 1), nullptr);
    // Carried: character 1 went from the home into the box, character 6 from the box into the salon.
    ASSERT_EQ(first.count(1u), 1u);
    EXPECT_EQ(first.at(1u).mapId, 0);
    ASSERT_EQ(first.count(6u), 1u);
    EXPECT_EQ(first.at(6u).mapId, 2);

    // A second launch into a place and back saves the town as the first left it.
    app::Script visit = app::parseScript(
                            "wait-seconds 6\ntap 640 245\nwait-seconds 3\ntap 853 440\nwait-seconds 5\n"
                            "dump clinic\ntap 60 660\nwait-seconds 3\nquit\n",
                            "visit")
                            .value();
    ASSERT_TRUE(launch(data, visit));
    // The clinic as it was left: the cup where it was dropped, the character on the chair.
    std::ifstream dumpFile(data + "/screenshots/clinic.json");
    const nlohmann::json clinic = nlohmann::json::parse(dumpFile, nullptr, false);
    ASSERT_FALSE(clinic.is_discarded()) << "no dump of the clinic";
    bool cupSeen = false, seatedSeen = false;
    for (const nlohmann::json& item : clinic.at("items")) {
        if (item.at("index") == cup->record.at("0")) {
            cupSeen = true;
            EXPECT_NEAR(item.at("x").get<double>(), cup->x, 0.01);
        }
        if (item.at("index") == 8) seatedSeen = item.at("parent") == chair->record.at("0");
    }
    EXPECT_TRUE(cupSeen);
    EXPECT_TRUE(seatedSeen);
    const std::map<std::uint32_t, Saved> second = readArchive(data);
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [index, item] : first) {
        ASSERT_EQ(second.count(index), 1u) << item.id << " " << index << " lost";
        const Saved& again = second.at(index);
        EXPECT_EQ(again.id, item.id);
        EXPECT_EQ(again.mapId, item.mapId) << item.id << " " << index;
        if (item.mapId != 0) {
            EXPECT_NEAR(again.x, item.x, 0.01) << item.id << " " << index;
            EXPECT_NEAR(again.y, item.y, 0.01) << item.id << " " << index;
        }
        EXPECT_EQ(childrenOf(again), childrenOf(item)) << item.id << " " << index;
    }
}

}  // namespace
