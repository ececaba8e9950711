// The host log: severities, the capture sink, and the log file in the data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/files.hpp"
#include "host/log.hpp"

namespace {

TEST(LogTest, LinesReachTheLogFileInUtf8WholeEvenWithANulInside) {
    using namespace std::string_literals;
    // Nothing closes or flushes the log before it is read back below, so each line must be
    // readable from the file once its call returns.
    host::logWarning("字体资源加载失败");
    host::logInfo("plain line");
    // The s suffix keeps the full length; a plain literal would end at the NUL when turned into a
    // string.
    host::logError("ID：a\0b的物件不存在！"s);
    const auto bytes = host::files::read(host::files::dataFolder() + "pebbletown.log");
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_NE(text.find("warning: 字体资源加载失败\n"), std::string::npos);
    EXPECT_NE(text.find("plain line\n"), std::string::npos);
    EXPECT_NE(text.find("error: ID：a\0b的物件不存在！\n"s), std::string::npos);
}

TEST(LogTest, SinkCapturesEveryLevel) {
    std::vector<std::pair<host::LogLevel, std::string>> seen;
    // The callback captures nothing, so it reaches the vector through the user pointer.
    host::setLogSink(
        [](host::LogLevel level, std::string_view message, void* user) {
            static_cast<decltype(seen)*>(user)->emplace_back(level, std::string(message));
        },
        &seen);
    host::logInfo("a");
    host::logWarning("b");
    host::logError("c");
    // Unhooks the sink while `seen` still exists; a later log line would otherwise write through a
    // dangling pointer.
    host::setLogSink(nullptr, nullptr);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].first, host::LogLevel::Error);
    EXPECT_EQ(seen[1].second, "b");
}

}  // namespace
