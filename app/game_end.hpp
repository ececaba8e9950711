#pragma once
// How the game ends on the desktop: a window's close, SIGTERM, SIGINT, a script's quit or its end. A phone
// always pauses an app before it ends it, so every end here does what a focus loss does.
#include "host/core/world.hpp"

namespace app {

// SIGTERM (a logout) and SIGINT ask the running game to end at the next frame.
void installStopSignals();
bool stopRequested();

// Releases every touch and saves the place, as a focus loss does, before the world goes.
void endGame(host::World& world);

}  // namespace app
