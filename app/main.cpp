// The game binary: reads the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "app/options.hpp"
#include "host/platform/heap_setup.hpp"

int main(int argc, char** argv) {
    host::platform::setUpHeap(argv);
    // Skips argv[0], the program name, so parseOptions sees only real arguments.
    const std::vector<std::string> args(argv + 1, argv + argc);
    host::Result<app::Options> options = app::parseOptions(args);
    if (!options) {
        std::fprintf(stderr, "pebbletown: %s\n%s", options.error().c_str(), app::kUsage);
        return 2;
    }
    // Looked at only after the whole line has parsed, so --help beside an unknown option still
    // exits with 2.
    if (options->help) {
        std::fputs(app::kUsage, stdout);
        return 0;
    }
    return app::runGame(options.value(), PEBBLE_DEFAULT_CONTENT_DIR);
}
