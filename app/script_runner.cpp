/*
 * Plays script commands in order against the world. Input commands change the touch state, and
 * frames pass only through stepFrames, which counts them and checks for a stop and for the frame
 * limit before each one. Its false return leads run to one of two exits: a stop ends the game
 * here, while the limit leaves that to the caller. The folder in the settings must end with a
 * separator, as file paths are built by joining.
 */
#include "app/script_runner.hpp"

#include <cmath>

#include "app/game_end.hpp"
#include "host/core/capture.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/log.hpp"

namespace app {

ScriptRunner::ScriptRunner(host::World& world, RunSettings settings)
    : world_(world), settings_(std::move(settings)) {}

bool ScriptRunner::stepFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        if (stopRequested()) {
            stopped_ = true;
            return false;
        }
        // Met only when another frame is wanted: with a limit of 100, "wait 100" succeeds and a
        // screenshot after it is still taken, but the next command that needs a frame stops the
        // run.
        if (settings_.maxFrames && framesRun_ >= *settings_.maxFrames) {
            limitReached_ = true;
            return false;
        }
        world_.step();
        ++framesRun_;
    }
    return true;
}

host::Status ScriptRunner::run(const Script& script) {
    host::Input& input = world_.input();
    // Falls back to a 60th of a second when the world has no fixed frame time, so the division for
    // wait-seconds never meets zero.
    const double frameDt = world_.config().frameDt > 0.0f ? world_.config().frameDt : 1.0 / 60.0;
    for (const ScriptCommand& c : script) {
        bool going = true;
        switch (c.op) {
            case ScriptOp::Wait:
                going = stepFrames(static_cast<std::uint64_t>(c.frames));
                break;
            case ScriptOp::WaitSeconds:
                // The small allowance keeps 0.5 s at 60 frames a second at 30 frames despite rounding.
                going = stepFrames(static_cast<std::uint64_t>(std::ceil(c.seconds / frameDt - 1e-6)));
                break;
            case ScriptOp::Press:
                // Press, move and release run no frame themselves, so several in a row take effect
                // together in the next frame that a later command steps.
                input.press(c.finger, {c.x1, c.y1});
                break;
            case ScriptOp::Move:
                input.move(c.finger, {c.x1, c.y1});
                break;
            case ScriptOp::Release:
                input.release(c.finger, {c.x1, c.y1});
                break;
            case ScriptOp::Tap:
                input.press(0, {c.x1, c.y1});
                going = stepFrames(1);
                // Released even when the step was refused, so the finger does not stay down when
                // the run stops here.
                input.release(0, {c.x1, c.y1});
                going = going && stepFrames(1);
                break;
            case ScriptOp::Drag:
                input.press(0, {c.x1, c.y1});
                going = stepFrames(1);
                for (int i = 1; going && i <= c.frames; ++i) {
                    // Runs from 1/FRAMES to exactly 1: a drag from x 100 to 300 over 4 frames
                    // moves to 150, 200, 250 and 300. With the press and release frames that makes
                    // 6 frames in all.
                    const float t = static_cast<float>(i) / static_cast<float>(c.frames);
                    input.move(0, {c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t});
                    going = stepFrames(1);
                }
                input.release(0, {c.x2, c.y2});
                going = going && stepFrames(1);
                break;
            case ScriptOp::FocusLost:
                world_.setFocus(false);
                break;
            case ScriptOp::FocusGained:
                world_.setFocus(true);
                break;
            case ScriptOp::Screenshot:
                screenshot(c);
                break;
            case ScriptOp::Dump:
                dump(c);
                break;
            case ScriptOp::Quit:
                endGame(world_);
                gameEnded_ = true;
                return {};
        }
        // Tells a stop from the frame limit, as stepFrames returns false for both. Only the stop
        // sets gameEnded_, so after the limit the caller still has to end the game.
        if (!going && stopped_) {
            host::logInfo("stopped by " + stopReason() + " at script line " + std::to_string(c.line));
            endGame(world_);
            gameEnded_ = true;
            return {};
        }
        if (!going) {
            host::logInfo("frame limit of " + std::to_string(*settings_.maxFrames) +
                          " reached at script line " + std::to_string(c.line));
            return {};
        }
    }
    return {};
}

void ScriptRunner::screenshot(const ScriptCommand& c) {
    const std::string path = settings_.screenshotDir + c.name + ".png";
    host::Status made = host::files::makeFolder(settings_.screenshotDir);
    // When the folder cannot be made, its error is carried on as the result, so one warning below
    // covers both failures.
    host::Status taken = made ? host::capture::screenshot(path) : made;
    if (!taken) {
        host::logWarning("screenshot " + c.name + " (line " + std::to_string(c.line) + "): " + taken.error());
        return;
    }
    ++filesWritten_;
}

void ScriptRunner::dump(const ScriptCommand& c) {
    nlohmann::json state = host::capture::dump();
    // The frame, time and screen size are added to the captured sections, so a dump can be matched
    // to its moment in the run.
    state["frame"] = world_.time().frameCount;
    state["time"] = world_.time().time;
    state["size"] = {host::device::screenWidth(), host::device::screenHeight()};
    const std::string text = state.dump(2) + "\n";
    const std::string path = settings_.screenshotDir + c.name + ".json";
    host::Status made = host::files::makeFolder(settings_.screenshotDir);
    host::Status written =
        made ? host::files::writeAtomic(path, host::Bytes(text.begin(), text.end())) : made;
    if (!written) {
        host::logWarning("dump " + c.name + " (line " + std::to_string(c.line) + "): " + written.error());
        return;
    }
    ++filesWritten_;
}

}  // namespace app
