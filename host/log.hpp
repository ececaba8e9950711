#pragma once
// The host log: UTF-8 lines to standard error and to "pebbletown.log" in the data folder.
#include <string_view>

namespace host {

enum class LogLevel { Normal, Warning, Error };

void log(LogLevel level, std::string_view message);
inline void logInfo(std::string_view message) {
    log(LogLevel::Normal, message);
}
inline void logWarning(std::string_view message) {
    log(LogLevel::Warning, message);
}
inline void logError(std::string_view message) {
    log(LogLevel::Error, message);
}

// Receives every line written after it is set (tests capture the log this way); null restores the default.
using LogSink = void (*)(LogLevel level, std::string_view message, void* user);
void setLogSink(LogSink sink, void* user);

}  // namespace host
