#include "app/game_end.hpp"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
}

}  // namespace

void installStopSignals() {
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
}

bool stopRequested() {
    return stopSignal != 0;
}

void endGame(host::World& world) {
    world.setFocus(false);
    // The focus change reaches the game during a frame.
    world.step();
}

}  // namespace app
