/*
 * Checks what the Trace channels write by collecting the host's log lines in the fixture. Nothing
 * may come out until showLog is set; after that each channel writes at its own severity, and a
 * context adds its name in brackets. One helper writes to the channels in a fixed order, so the
 * silent and the enabled case compare the same calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/base/Trace.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"

namespace {

struct TraceTest : ::testing::Test {
    std::vector<std::pair<host::LogLevel, std::string>> lines;

    void SetUp() override {
        host::setLogSink(
            [](host::LogLevel level, std::string_view message, void* user) {
                // The lambda captures nothing, so the fixture comes in through the user pointer.
                // TearDown has to remove the sink before that pointer dangles.
                static_cast<TraceTest*>(user)->lines.emplace_back(level, std::string(message));
            },
            this);
    }
    void TearDown() override {
        host::setLogSink(nullptr, nullptr);
        // The flag is static and would otherwise stay on for later tests.
        ClientConfig::showLog = false;
    }
    host::World world;
    host::Object* canvas = world.createObject("Canvas");

    void WriteEveryChannel() {
        Trace::Log("配置表加载失败");
        Trace::LogWarning("warning");
        Trace::LogError("error", canvas);
        Trace::LogWarning("named", "Body");
        Trace::Qebo("qebo");
        Trace::Tavik("tavik");
    }
};

TEST_F(TraceTest, SilentUnlessShowLog) {
    WriteEveryChannel();
    EXPECT_TRUE(lines.empty());
}

TEST_F(TraceTest, GoneContextAddsNothing) {
    ClientConfig::showLog = true;
    // The handle is taken while the canvas is alive and outlives it, so the message must come out
    // without a bracketed name.
    host::Handle<host::Object> gone(canvas);
    canvas->destroyNow();
    Trace::Log("message", gone);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "message");
}

TEST_F(TraceTest, ChannelsWriteAtTheirSeverity) {
    ClientConfig::showLog = true;
    WriteEveryChannel();
    using host::LogLevel;
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Normal, "配置表加载失败"}, {LogLevel::Warning, "warning"},
        {LogLevel::Error, "error [Canvas]"},  {LogLevel::Warning, "named [Body]"},
        {LogLevel::Normal, "qebo"},           {LogLevel::Normal, "tavik"},
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
