#pragma once
// The game's window on SDL: feeds touches, mouse, keys and focus into the world and draws every frame.
#include <cstdint>
#include <memory>
#include <string>

#include "host/core/window.hpp"
#include "host/core/world.hpp"
#include "host/render/render_device.hpp"
#include "host/render/scene_renderer.hpp"
#include "host/window/finger_map.hpp"

union SDL_Event;

namespace host {

class SdlWindow final : public WindowBackend, public FrameSystem {
  public:
    // Frames per second at most; a target frame rate set on the device lowers it, never raises it.
    static constexpr int kFrameCap = 60;

    explicit SdlWindow(WindowOptions options);
    ~SdlWindow() override;

    // Sizes above 0 replace the options' size. Registers the input and draw phases and the screenshot hook.
    Status open(World& world, int width, int height) override;
    bool quitRequested() const override { return quitRequested_; }
    void close() override;

    // Translates one SDL event for the world: finger events are touches, the left mouse button is a touch
    // of its own (SDL's mouse copies of touches are dropped), focus loss cancels every touch.
    void handleEvent(World& world, const SDL_Event& event);

    RenderDevice* device() const { return device_.get(); }
    SceneRenderer* renderer() const { return renderer_.get(); }

    void input(World& world) override;
    void draw(World& world) override;

  private:
    Vec2 fingerToPixels(float x, float y) const;
    Vec2 mouseToPixels(int x, int y) const;
    void updateScreenSize();
    void pace();

    WindowOptions options_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<SceneRenderer> renderer_;
    World* world_ = nullptr;
    FingerMap fingers_;
    bool quitRequested_ = false;
    std::uint64_t nextFrameTicks_ = 0;
};

// Hands the game binary an SDL window backend with these options (headless for scripted runs).
// A modal error box, for a player who would otherwise see nothing; returns once it is closed.
void showErrorBox(const std::string& title, const std::string& text);
void installSdlWindow(const WindowOptions& options);

}  // namespace host
