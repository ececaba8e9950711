/*
 * Plays one run of the game, from parsed options to an exit code. runGame sets the folders, reads
 * the script, builds the runtime, opens the window and fills the start scene in that order, so a
 * bad folder or script ends the run before a window appears. Then one of three loops steps the
 * world: the script runner, a counted headless loop, or windowed play until quit. All three meet
 * again at the shutdown steps, where the game is ended while its world still exists.
 */
#include "app/game.hpp"

#include <chrono>
#include <cstdio>

#include "app/game_end.hpp"
#include "app/script_runner.hpp"
#include "app/start_scene.hpp"
#include "host/audio/audio_device.hpp"
#include "host/core/window.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/log.hpp"
#include "host/runtime/runtime.hpp"
#include "host/window/sdl_window.hpp"

namespace app {
namespace {

// Headless runs without a script stop by themselves: ten seconds of play at 60 frames a second.
constexpr std::uint64_t kHeadlessFrames = 600;

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The window, or headless drawing when there is no display (headless then reads true); null when
// neither can be had.
host::WindowBackend* openWindow(host::World& world, const Options& options, bool& headless) {
    // When a windowed open fails, headless is set and the function calls itself once more. That
    // second call has headless true, so another failure falls through to null and the recursion
    // cannot go deeper.
    host::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.headless = headless;
    window.fullscreen = options.fullscreen && !headless;
    host::installSdlWindow(window);
    host::Status opened = host::windowBackend()->open(world, options.width, options.height);
    if (opened) return host::windowBackend();
    if (!headless) {
        host::logWarning("no window (" + opened.error() + "), running headless");
        headless = true;
        return openWindow(world, options, headless);
    }
    host::logWarning("no drawing (" + opened.error() + "); screenshots are unavailable");
    host::setWindowBackend(nullptr);
    return nullptr;
}

}  // namespace

int runGame(const Options& options, const std::string& defaultContentDir) {
    // Must come before dataFolder() is read below, or the folder made would not be the one asked
    // for.
    if (!options.dataDir.empty()) host::files::setDataFolder(options.dataDir);
    host::files::setContentFolder(options.contentDir.empty() ? defaultContentDir : options.contentDir);
    if (host::Status made = host::files::makeFolder(host::files::dataFolder()); !made) {
        std::fprintf(stderr, "pebbletown: no data folder: %s\n", made.error().c_str());
        return 1;
    }

    Script script;
    const bool scripted = !options.scriptPath.empty();
    if (scripted) {
        host::Result<Script> loaded = loadScript(options.scriptPath, options.width, options.height);
        if (!loaded) {
            host::logError(loaded.error());
            return 2;
        }
        script = std::move(loaded).value();
    }

    installStopSignals();
    host::device::setScreenSize(options.width, options.height);
    // Scripted and headless runs repeat exactly: fixed frame time, fixed seed.
    const bool fixedClock = options.headless || scripted;
    host::RuntimeOptions config;
    config.world.frameDt = fixedClock ? 1.0f / 60.0f : 0.0f;
    config.world.seed = options.seed.value_or(
        fixedClock ? 1u
                   : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    host::Runtime runtime(config);
    host::World& world = runtime.world();
    host::logInfo("Pebbletown: data folder " + host::files::dataFolder() + ", content folder " +
                  host::files::contentFolder());

    // A copy, because openWindow may turn it true when no window can be had; the steps below test
    // this one, not options.headless.
    bool headless = options.headless;
    host::WindowBackend* window = openWindow(world, options, headless);
    // Headless runs never open a sound device; their sources keep time all the same.
    if (window && !headless) {
        if (host::Status sound = host::audio::startDevice(); !sound)
            host::logWarning("no sound: " + sound.error());
    }
    buildStartScene(runtime);

    int exitCode = 0;
    bool ended = false;
    if (scripted) {
        RunSettings settings;
        // The runner joins folder and name as plain text, so the separator has to be there:
        // "shots" becomes "shots/", and "shots/" stays as it is.
        settings.screenshotDir =
            withSeparator(options.screenshotDir.empty() ? host::files::dataFolder() + "screenshots"
                                                        : options.screenshotDir);
        settings.maxFrames = options.frames;
        ScriptRunner runner(world, settings);
        host::Status played = runner.run(script);
        if (!played) {
            host::logError(played.error());
            exitCode = 1;
        }
        // True after a quit command or a stop, when the runner has already called endGame. A
        // script that runs out or meets the frame limit leaves it false, and the call below ends
        // the game instead.
        ended = runner.gameEnded();
        if (runner.filesWritten() > 0) std::printf("screenshots: %s\n", settings.screenshotDir.c_str());
    } else if (!window || headless) {
        const std::uint64_t frames = options.frames.value_or(kHeadlessFrames);
        for (std::uint64_t frame = 0; frame < frames && !stopRequested(); ++frame) world.step();
    } else {
        for (std::uint64_t frame = 0; !window->quitRequested() && !stopRequested(); ++frame) {
            // Tested before the step, so --frames 3 steps frames 0, 1 and 2 and leaves at 3.
            // Without the option only a window close or a stop request ends the loop.
            if (options.frames && frame >= *options.frames) break;
            world.step();
        }
    }
    // Steps one more frame on top of any frame limit, so even --frames 0 runs a single frame here.
    if (!ended) endGame(world);
    // Asked again after the loops because they end in the same way for a signal and for a failed
    // start; only the failed start turns the exit code into 1.
    if (const std::string failure = startFailure(); !failure.empty()) {
        // A windowed player would otherwise see a blank screen: the reason is shown before the game ends.
        if (window && !headless) host::showErrorBox("Pebbletown", "The game cannot start: " + failure);
        exitCode = 1;
    }
    host::audio::stopDevice();
    // The window is closed while its backend is still installed. The runtime is a local of this
    // function, so it is destroyed only after both steps.
    if (window) window->close();
    host::setWindowBackend(nullptr);
    return exitCode;
}

}  // namespace app
