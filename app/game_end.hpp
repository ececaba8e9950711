#pragma once
// How the game ends on the desktop: a window's close, SIGTERM, SIGINT, a script's quit or its end. A phone
// always pauses an app before it ends it, so every end here does what a focus loss does.
#include <string>

#include "host/core/world.hpp"

namespace app {

// SIGTERM (a logout) and SIGINT ask the running game to end at the next frame.
void installStopSignals();
// Why the game must end before its time: a stop signal, or a game that cannot start; empty while it plays.
std::string stopReason();
inline bool stopRequested() {
    return !stopReason().empty();
}
// Why the game cannot start (its configuration did not load); empty while it can.
std::string startFailure();

// Releases every touch and saves the place, as a focus loss does, before the world goes.
void endGame(host::World& world);

}  // namespace app
