#pragma once
// The headless demo's script (scripts/demo.script) played on a benchmark's game (BenchGame.hpp) that stands
// at the title screen: the town as a child leaves it after the demo. Its screenshots and dumps are left
// out, as nothing is drawn, and so is its quit, which would end the game.
#include <string>

#include "app/script.hpp"
#include "app/script_runner.hpp"
#include "bench/BenchGame.hpp"
#include "host/log.hpp"

// Whether the script was read and played to its end.
inline bool PlayDemoScript(BenchGame& game) {
    const std::string path = std::string(PEBBLE_SOURCE_DIR) + "/scripts/demo.script";
    host::Result<app::Script> script = app::loadScript(path);
    if (!script) {
        host::logError("the demo script does not read: " + script.error());
        return false;
    }
    app::Script played;
    for (const app::ScriptCommand& command : *script) {
        if (command.op == app::ScriptOp::Quit) break;
        if (command.op != app::ScriptOp::Screenshot && command.op != app::ScriptOp::Dump)
            played.push_back(command);
    }
    app::ScriptRunner runner(game.runtime.world(), app::RunSettings{});
    const host::Status status = runner.run(played);
    if (!status) host::logError("the demo script stopped: " + status.error());
    return status.ok() && !runner.frameLimitReached();
}
