/*
 * Loads the config through ConfigManager from a bundle written by each test and checks the
 * PARSE_CONFIG events that come out. The fixture binds a log to that event, a test writes a bundle
 * and calls Init, and frames are then advanced until the newest logged event is marked done. The
 * tests share the singletons ConfigManager and SceneModel, so what one load leaves there is still
 * present when the next begins.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigManager.hpp"
#include "core/events/GameEvent.hpp"
#include "core/model/SceneModel.hpp"
#include "tests/core/assets/AssetFixture.hpp"

namespace {

using assettest::AssetFixture;
using host::bundle::AssetType;

struct Progress {
    bool done;
    int loaded;
    int total;
    double time;
};

class ProgressLog : public EventObject {
  public:
    // The event carries the done flag, then the loaded and total counts as numbers. The host time
    // is taken on delivery, which lets a test measure the gap between two batches.
    void OnParse(const BaseEvent& evt) {
        auto number = [&](std::size_t i) { return static_cast<int>(EventNumber(*evt.ParamAt(i))); };
        events.push_back({std::get<bool>(*evt.ParamAt(0)), number(1), number(2), host::time().time});
    }
    std::vector<Progress> events;
};

class ConfigLoadTest : public AssetFixture {
  protected:
    void SetUp() override {
        AssetFixture::SetUp();
        ConfigManager::Instance().Bind(GameEvent::PARSE_CONFIG,
                                       EventObjectHandler(&log_, &ProgressLog::OnParse));
    }
    // UnBind names the same object and method as Bind. The log is destroyed with the fixture while
    // the manager lives on, so a handler left bound would point at a dead object.
    void TearDown() override {
        ConfigManager::Instance().UnBind(GameEvent::PARSE_CONFIG,
                                         EventObjectHandler(&log_, &ProgressLog::OnParse));
        AssetFixture::TearDown();
    }
    // The six known tables, each with no rows, then `extra` tables of other names; scrambled as shipped.
    void WriteConfig(int extra) {
        host::bundle::Writer writer;
        // Four zero bytes are an int32 row count of 0, a valid table without rows.
        std::vector<std::uint8_t> noRows(4, 0);
        // The scramble is an XOR with one byte, so DeEncrypt applied to plain bytes scrambles
        // them.
        ConfigManager::DeEncrypt(noRows);
        for (const char* name : {"item", "compose", "tops", "pants", "shoes", "body"}) {
            writer.add(std::string(name) + ".bytes", AssetType::Text, noRows);
        }
        for (int i = 0; i < extra; ++i)
            writer.add("extra" + std::to_string(i) + ".bytes", AssetType::Text, noRows);
        WriteBundle("prefabs/config/gameconfig", writer);
    }
    bool Finished() const { return !log_.events.empty() && log_.events.back().done; }

    ProgressLog log_;
};

TEST_F(ConfigLoadTest, SixTablesGiveOneFinalEventInOneBatch) {
    // An old row is put in place first, so that an empty list at the end proves the parse replaced
    // it.
    SceneModel::Instance().composeConfig.push_back(ComposeData{});
    WriteConfig(0);
    ConfigManager::Instance().Init();
    ASSERT_TRUE(FramesUntil([&] { return Finished(); }));
    // A few more frames give a surplus event time to arrive before the count is checked.
    Frames(3);
    ASSERT_EQ(log_.events.size(), 1u);
    EXPECT_EQ(log_.events[0].loaded, 6);
    EXPECT_EQ(log_.events[0].total, 6);
    EXPECT_EQ(ConfigManager::Instance().scriptNum, 6);
    EXPECT_TRUE(SceneModel::Instance().composeConfig.empty()) << "the parsed table replaced the old one";
}

TEST_F(ConfigLoadTest, TwelveTablesPauseOnlyFromTheEleventhOn) {
    WriteConfig(6);
    // The extra tables are reported on the host log; kept out of the test output.
    assettest::FullLog quiet;
    int pausedRuns = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // A fixed seed for each run makes the random pauses repeatable.
        world_.random().reseed(seed);
        // Without the clear, Finished would see the done event of the previous run and return at
        // once.
        log_.events.clear();
        ConfigManager::Instance().Init();
        ASSERT_TRUE(FramesUntil([&] { return Finished(); })) << seed;
        const Progress& last = log_.events.back();
        EXPECT_EQ(last.loaded, 12);
        EXPECT_EQ(last.total, 12);
        // The last event is left out, as it is the done one; a run without a pause has one event
        // and skips the loop.
        for (std::size_t i = 0; i + 1 < log_.events.size(); ++i) {
            EXPECT_FALSE(log_.events[i].done);
            EXPECT_GE(log_.events[i].loaded, 11) << "a batch parses at least eleven tables";
            EXPECT_GE(log_.events[i + 1].time - log_.events[i].time, 0.04 - 1e-6) << "the pause";
        }
        pausedRuns += log_.events.size() > 1;
    }
    // At one in five, about 6 of the 30 runs pause, so the bounds ask for some but not all.
    EXPECT_GT(pausedRuns, 0) << "one chance in five per run";
    EXPECT_LT(pausedRuns, 30);
}

TEST_F(ConfigLoadTest, MissingBundleLogsAndFiresNothing) {
    assettest::FullLog lines;
    ConfigManager::Instance().Init();
    // No event is expected, so there is nothing to wait for and a fixed number of frames is run
    // instead.
    Frames(5);
    EXPECT_TRUE(log_.events.empty());
    EXPECT_EQ(lines.Count("加载配置文件失败"), 1);
}

TEST_F(ConfigLoadTest, BundleWithoutTablesCompletesAtOnce) {
    host::bundle::Writer writer;
    writer.addText("readme", AssetType::Font, "no tables here");
    WriteBundle("prefabs/config/gameconfig", writer);
    ConfigManager::Instance().Init();
    ASSERT_TRUE(FramesUntil([&] { return Finished(); }));
    EXPECT_EQ(log_.events.size(), 1u);
    // The done event still comes with a total of 0, so a listener waiting for it is not left
    // hanging.
    EXPECT_EQ(log_.events[0].total, 0);
}

}  // namespace
