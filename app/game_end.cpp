/*
 * Gathers the reasons to end a run, a caught signal or the client's start failure, into one text
 * that the frame loops poll, and ends the game by taking its focus away.
 */
#include "app/game_end.hpp"

#include <csignal>

#include "core/client/Client.hpp"

namespace app {
namespace {

// The handler only stores the signal number here; the loops notice it between frames.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
}

}  // namespace

void installStopSignals() {
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
}

std::string startFailure() {
    const Client* client = Client::Instance.get();
    return client ? client->startFailure : std::string();
}

std::string stopReason() {
    if (stopSignal != 0) return "a stop signal";
    if (std::string failure = startFailure(); !failure.empty()) return "the game cannot start";
    return {};
}

void endGame(host::World& world) {
    world.setFocus(false);
    // The focus change reaches the game during a frame.
    world.step();
}

}  // namespace app
