#pragma once
// The window the game binary opens when a display is there. The window module provides one; without it
// the binary runs headless.
#include <memory>

#include "host/result.hpp"

namespace host {

class World;

class WindowBackend {
  public:
    virtual ~WindowBackend() = default;
    // Opens the window and registers the systems that feed input and draw.
    virtual Status open(World& world, int width, int height) = 0;
    // True once the player closed the window.
    virtual bool quitRequested() const = 0;
    virtual void close() = 0;
};

// The window module hands its backend over at start-up; null when there is none.
void setWindowBackend(std::unique_ptr<WindowBackend> backend);
WindowBackend* windowBackend();

}  // namespace host
