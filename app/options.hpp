#pragma once
// The command line of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/script.hpp"
#include "host/result.hpp"

namespace app {

struct Options {
    bool headless = false;
    // Windowed runs only: a headless run has no screen to fill.
    bool fullscreen = false;
    std::string scriptPath;
    std::string dataDir;
    std::string contentDir;
    int width = kDefaultScreenWidth;
    int height = kDefaultScreenHeight;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> frames;
    std::string screenshotDir;
    bool help = false;
};

// Reads the arguments after the program name; an unknown option or a bad value is a failure.
host::Result<Options> parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace app
