#pragma once
// Pixels a sprite is cut from: decoded PNGs, raw RGB24 pictures and render targets.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/files.hpp"
#include "host/result.hpp"

struct SDL_Surface;
struct SDL_Texture;

namespace host {

class RenderDevice;

// Row order of raw picture bytes.
enum class RowOrder { TopFirst, BottomFirst };

// Shared by every sprite cut from it; lives as long as its last holder. Pixels stay on the CPU in the
// device's texture format and are uploaded when first drawn, so textures can be made before a window opens.
// The software renderer's copy is itself a CPU picture: once uploaded there, the pixels are kept in it
// alone and read from it, and handed back to the texture before that device goes.
class Texture {
  public:
    static Result<std::shared_ptr<Texture>> loadPng(const std::string& path);
    static Result<std::shared_ptr<Texture>> decodePng(std::span<const std::uint8_t> bytes, std::string name);
    // width x height pixels of 3 bytes (red, green, blue), no padding; the length must match exactly.
    static Result<std::shared_ptr<Texture>> fromRgb24(int width, int height,
                                                      std::span<const std::uint8_t> bytes, RowOrder order,
                                                      std::string name = {});
    // Takes the surface over (freed here whatever happens): the UI makes its text textures this way.
    static Result<std::shared_ptr<Texture>> fromSurface(SDL_Surface* surface, std::string name);
    // A camera can render into it; its pixels live only on the device.
    static Result<std::shared_ptr<Texture>> createRenderTarget(int width, int height, std::string name = {});

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    bool isRenderTarget() const { return renderTarget_; }

    // Replaces the pixels (same rules as fromRgb24); the size may change.
    Status setPixelsRgb24(int width, int height, std::span<const std::uint8_t> bytes, RowOrder order);
    // The pixels as RGB24; a render target is read back from the device.
    Result<Bytes> readPixelsRgb24(RowOrder order) const;

    // The same picture in grey (alpha kept), made on first use; a render target has none and gives itself.
    Texture& greyVersion();

    // The device copy, made or refreshed on demand; null when there is no device or it failed.
    SDL_Texture* deviceTexture(RenderDevice& device);

    // How many textures are alive (tests use it to find leaks).
    static int liveCount();
    // True while the pixels live only in a software device's copy.
    bool onlyOnDevice() const { return !pixels_ && !renderTarget_ && device_; }
    // Before a software device goes: every texture whose pixels live only there takes them back.
    static void takeBackPixels(const RenderDevice& device);

  private:
    Texture() = default;
    void releaseDeviceTexture();
    // The pixels as a surface (the CPU copy, or one over the locked device copy), or null.
    SDL_Surface* lockPixels() const;
    void unlockPixels(SDL_Surface* surface) const;
    // Lets the software device's copy hold the pixels alone.
    void keepOnlyOnDevice();

    SDL_Surface* pixels_ = nullptr;
    std::unique_ptr<Texture> grey_;
    SDL_Texture* device_ = nullptr;
    std::uint64_t deviceId_ = 0;
    bool dirty_ = true;
    bool renderTarget_ = false;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
};

}  // namespace host
