#pragma once
// One run of the game: folders, the world, the window (or headless drawing), then a script or free play.
#include <string>

#include "app/options.hpp"

namespace app {

// The process exit code: 0 on success, 1 when the run could not start, 2 for a bad script.
int runGame(const Options& options, const std::string& defaultContentDir);

}  // namespace app
