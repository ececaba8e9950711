#pragma once
// The SDL window and renderer that every frame is drawn with; headless runs use an off-screen window.
#include <cstdint>
#include <memory>
#include <string>

#include "host/files.hpp"
#include "host/result.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace host {

struct WindowOptions {
    std::string title = "Pebbletown";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    // No display: SDL's offscreen (else dummy) video driver and the software renderer.
    bool headless = false;
};

class RenderDevice {
  public:
    // Initialises SDL video and opens the window; only one device lives at a time.
    static Result<std::unique_ptr<RenderDevice>> create(const WindowOptions& options);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The living device, or null; textures upload to it when first drawn.
    static RenderDevice* current();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Tells devices apart over a run, so a texture notices that its upload belongs to a dead one.
    std::uint64_t id() const { return id_; }
    bool headless() const { return headless_; }
    bool software() const { return software_; }
    // The format every texture is kept in: the target's own channel order with alpha, which keeps the
    // software renderer on its fast blitters.
    std::uint32_t textureFormat() const { return textureFormat_; }

    // The drawable size in pixels (follows resizes).
    int width() const;
    int height() const;

    void present();
    // The pixels of the current render target as RGB24, rows from the top unless bottomRowFirst.
    Result<Bytes> readPixelsRgb24(int x, int y, int w, int h, bool bottomRowFirst) const;
    // Writes the window's current frame as a PNG file.
    Status saveScreenshot(const std::string& path) const;

  private:
    RenderDevice() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t id_ = 0;
    bool headless_ = false;
    bool software_ = false;
    std::uint32_t textureFormat_ = 0;
};

// Maps a target pixel format to the alpha format with the same channel order.
std::uint32_t textureFormatFor(std::uint32_t targetFormat);

}  // namespace host
