// A headless run repeats exactly: scripts/demo.script played twice, into two fresh data folders, leaves
// the same dumps and the same archives, byte for byte. A random draw or a time that comes from the wall
// clock instead of the world's seed and frame time shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "core/save/Compressor.hpp"
#include "host/files.hpp"
#include "tests/app/GameLaunch.hpp"

namespace {

namespace fs = std::filesystem;

// The dumps (by name) and the archive and its backup (gunzipped) a run left in its data folder.
std::map<std::string, std::string> outputsOf(const fs::path& data) {
    std::map<std::string, std::string> outputs;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = fs::relative(entry.path(), data).string();
        const bool dump = entry.path().extension() == ".json" && name.starts_with("screenshots/");
        const bool archive = name.starts_with("archive_");
        if (!entry.is_regular_file() || (!dump && !archive)) continue;
        host::Result<host::Bytes> bytes = host::files::read(entry.path().string());
        if (!bytes) {
            outputs[name] = "unreadable";
            continue;
        }
        if (!archive) {
            outputs[name].assign(bytes.value().begin(), bytes.value().end());
            continue;
        }
        host::Result<std::string> text = Compressor::UnCompress(bytes.value());
        outputs[name] = text ? text.value() : "no gzip: " + text.error();
    }
    return outputs;
}

TEST(DeterminismTest, TheDemoPlayedTwiceLeavesTheSameDumpsAndArchives) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const app::Script demo = e2e::scriptFile("demo.script");
    ASSERT_FALSE(demo.empty());
    const fs::path first = e2e::freshDataFolder("repeat-first");
    const fs::path second = e2e::freshDataFolder("repeat-second");
    // The two runs at once: separate processes on separate folders share nothing.
    const pid_t firstRun = e2e::startLaunch(first.string(), demo);
    const pid_t secondRun = e2e::startLaunch(second.string(), demo);
    ASSERT_TRUE(e2e::finishLaunch(firstRun));
    ASSERT_TRUE(e2e::finishLaunch(secondRun));

    const std::map<std::string, std::string> once = outputsOf(first);
    const std::map<std::string, std::string> again = outputsOf(second);
    ASSERT_TRUE(once.count("archive_1.0")) << "the demo saved no archive";
    ASSERT_GT(once.size(), 10u) << "the demo left too few dumps";
    for (const auto& [name, bytes] : once) {
        ASSERT_EQ(again.count(name), 1u) << name << " only in the first run";
        // The first differing byte, not two whole dumps, when they differ.
        const auto [mine, theirs] =
            std::mismatch(bytes.begin(), bytes.end(), again.at(name).begin(), again.at(name).end());
        EXPECT_TRUE(mine == bytes.end() && theirs == again.at(name).end())
            << name << " differs at byte " << (mine - bytes.begin()) << ": \""
            << bytes.substr(mine - bytes.begin(), 80) << "\" against \""
            << again.at(name).substr(theirs - again.at(name).begin(), 80) << "\"";
    }
    EXPECT_EQ(again.size(), once.size());
}

}  // namespace
