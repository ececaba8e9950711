#include "host/log.hpp"

#include <cstdio>
#include <string>

#include "host/files.hpp"

namespace host {
namespace {
struct LogState {
    LogSink sink = nullptr;
    void* user = nullptr;
    std::FILE* file = nullptr;
    std::string filePath;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

// The file follows the data folder: it is (re)opened when the folder has changed since the last line.
std::FILE* logFile() {
    LogState& s = state();
    const std::string wanted = files::dataFolder() + "pebbletown.log";
    if (s.file && s.filePath == wanted) return s.file;
    if (s.file) std::fclose(s.file);
    s.filePath = wanted;
    files::makeFolder(files::dataFolder());
    s.file = std::fopen(wanted.c_str(), "a");
    return s.file;
}
}  // namespace

void log(LogLevel level, std::string_view message) {
    LogState& s = state();
    if (s.sink) {
        s.sink(level, message, s.user);
        return;
    }
    // Written by length: a NUL inside a logged text does not end the line there.
    std::string line = prefix(level);
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (std::FILE* f = logFile()) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fflush(f);
    }
}

void setLogSink(LogSink sink, void* user) {
    state().sink = sink;
    state().user = user;
}

}  // namespace host
