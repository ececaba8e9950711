/*
 * Sends every channel through one function that checks the log switch, appends the context name
 * and passes the line to the host log at the channel's severity.
 */
#include "core/base/Trace.hpp"

#include <string>

#include "core/base/ClientConfig.hpp"
#include "host/log.hpp"

namespace {

void Write(host::LogLevel level, std::string_view message, std::string_view context) {
    // Tested first, so a switched-off log builds no string.
    if (!ClientConfig::showLog) return;
    if (context.empty()) {
        host::log(level, message);
        return;
    }
    // Message "not found" with context "Door" becomes "not found [Door]".
    std::string line(message);
    line += " [";
    line += context;
    line += "]";
    host::log(level, line);
}

}  // namespace

void Trace::Log(std::string_view message, Context context) {
    Write(host::LogLevel::Normal, message, context.name());
}

void Trace::LogWarning(std::string_view message, Context context) {
    Write(host::LogLevel::Warning, message, context.name());
}

void Trace::LogError(std::string_view message, Context context) {
    Write(host::LogLevel::Error, message, context.name());
}

void Trace::Qebo(std::string_view message) {
    Write(host::LogLevel::Normal, message, {});
}

void Trace::Tavik(std::string_view message) {
    Write(host::LogLevel::Normal, message, {});
}
