#pragma once
// The switchable log of the system: every channel writes to the host log only while ClientConfig::showLog
// is set. The optional context names the object the message concerns.
#include <string_view>

class Trace {
  public:
    Trace() = delete;

    static void Log(std::string_view message, std::string_view context = {});
    static void LogWarning(std::string_view message, std::string_view context = {});
    static void LogError(std::string_view message, std::string_view context = {});
    // Two further debug channels, written at normal severity.
    static void Qebo(std::string_view message);
    static void Tavik(std::string_view message);
};
