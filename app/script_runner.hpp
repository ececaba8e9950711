#pragma once
// Plays a parsed script against the world: input into the touch list, frames, screenshots and dumps.
#include <cstdint>
#include <optional>
#include <string>

#include "app/script.hpp"
#include "host/core/world.hpp"
#include "host/result.hpp"

namespace app {

struct RunSettings {
    // Ends with the directory separator.
    std::string screenshotDir;
    // The run stops once this many frames have run in total.
    std::optional<std::uint64_t> maxFrames;
};

class ScriptRunner {
  public:
    ScriptRunner(host::World& world, RunSettings settings);

    // Plays every command up to the end, a quit or a stop signal; the last two end the game (endGame). A
    // screenshot or dump that fails is logged, not fatal.
    host::Status run(const Script& script);

    std::uint64_t framesRun() const { return framesRun_; }
    int filesWritten() const { return filesWritten_; }
    bool frameLimitReached() const { return limitReached_; }
    bool gameEnded() const { return gameEnded_; }

  private:
    // False once the frame limit or a stop signal ends the run.
    bool stepFrames(std::uint64_t frames);
    void screenshot(const ScriptCommand& command);
    void dump(const ScriptCommand& command);

    host::World& world_;
    RunSettings settings_;
    std::uint64_t framesRun_ = 0;
    int filesWritten_ = 0;
    bool limitReached_ = false;
    bool stopped_ = false;
    bool gameEnded_ = false;
};

}  // namespace app
