/*
 * Keeps a picture in up to two places, a CPU surface and a copy on the render device, and tracks
 * which of them holds the pixels. PNGs, raw RGB24 rows and surfaces become the CPU surface;
 * deviceTexture uploads it on first draw and again when dirty_ is set. On a software device the
 * CPU surface is then dropped and the texture listed in gOnlyOnDevice, so later reads go through
 * lockPixels and unlockPixels, which must be paired. takeBackPixels has to run while that device
 * is still the current one, because lockPixels compares device ids. Render targets have no CPU
 * surface at all.
 */
#include "host/render/texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "host/render/render_device.hpp"
#include "host/render/scaled_copies.hpp"

namespace host {
namespace {

// Raised beside each new Texture() and lowered in the destructor, so a cached grey version counts
// as a texture of its own.
std::atomic<int> gLiveTextures{0};

// Textures whose pixels live only in a software device's copy. Textures may go on a loading thread.
std::mutex gOnlyOnDeviceLock;
// Plain pointers that own nothing: a texture must leave the list before it dies or gets a CPU
// surface again.
std::vector<Texture*> gOnlyOnDevice;

void forgetOnlyOnDevice(Texture* texture) {
    std::lock_guard lock(gOnlyOnDeviceLock);
    std::erase(gOnlyOnDevice, texture);
}

// The CPU copy's format before any device is known: the channel order of the common window formats.
constexpr Uint32 kDefaultFormat = SDL_PIXELFORMAT_ARGB8888;

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// Sizes run from 1 to 16384 a side and the bytes must fit exactly: a 2x2 picture needs 2 * 2 * 3 =
// 12. The product is taken in size_t, and the row loops rely on this check to stay inside the
// span.
Status checkRgb24(int width, int height, std::span<const std::uint8_t> bytes) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return Status::failure("bad picture size " + std::to_string(width) + "x" + std::to_string(height));
    }
    const size_t expected = static_cast<size_t>(width) * height * 3;
    if (bytes.size() != expected) {
        return Status::failure("picture of " + std::to_string(bytes.size()) + " bytes, expected " +
                               std::to_string(expected));
    }
    return {};
}

// Converts raw RGB24 rows into a surface of the texture format, flipping when rows come bottom first.
SDL_Surface* surfaceFromRgb24(int width, int height, std::span<const std::uint8_t> bytes, RowOrder order) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDefaultFormat);
    if (!surface) return nullptr;
    const int srcPitch = width * 3;
    // Goes row by row because the surface's pitch may differ from the packed source and the order
    // may be reversed. With 3 rows bottom first and a width of 4, row 0 reads source row 2, at
    // byte 2 * 12 = 24.
    for (int row = 0; row < height; ++row) {
        const int srcRow = order == RowOrder::BottomFirst ? height - 1 - row : row;
        SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB24,
                          bytes.data() + static_cast<size_t>(srcRow) * srcPitch, srcPitch, kDefaultFormat,
                          static_cast<Uint8*>(surface->pixels) + row * surface->pitch, surface->pitch);
    }
    return surface;
}

}  // namespace

int Texture::liveCount() {
    return gLiveTextures.load();
}

Texture::~Texture() {
    // Must come before releaseDeviceTexture, which clears device_ and so makes onlyOnDevice()
    // false; the list would then keep a dangling pointer.
    if (onlyOnDevice()) forgetOnlyOnDevice(this);
    releaseDeviceTexture();
    if (pixels_) SDL_FreeSurface(pixels_);
    --gLiveTextures;
}

void Texture::releaseDeviceTexture() {
    // A dead device has freed its textures already.
    RenderDevice* device = RenderDevice::current();
    // The id tells whether the current device is the one that made the texture; a handle from
    // another device is only forgotten, not destroyed.
    if (device_ && device && device->id() == deviceId_) SDL_DestroyTexture(device_);
    device_ = nullptr;
    deviceId_ = 0;
}

// Accepts null, so the loaders can hand over a decoder's result unchecked and the SDL error is
// reported here. The converted surface is a separate one, which is why the source can be freed
// before the result is tested.
Result<std::shared_ptr<Texture>> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return Result<std::shared_ptr<Texture>>::failure(sdlError("image not decoded: " + name));
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kDefaultFormat, 0);
    SDL_FreeSurface(surface);
    if (!converted)
        return Result<std::shared_ptr<Texture>>::failure(sdlError("image not converted: " + name));
    std::shared_ptr<Texture> texture(new Texture());
    ++gLiveTextures;
    texture->pixels_ = converted;
    texture->width_ = converted->w;
    texture->height_ = converted->h;
    texture->name_ = std::move(name);
    return texture;
}

Result<std::shared_ptr<Texture>> Texture::loadPng(const std::string& path) {
    return fromSurface(IMG_Load(path.c_str()), path);
}

Result<std::shared_ptr<Texture>> Texture::decodePng(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.empty()) return Result<std::shared_ptr<Texture>>::failure("empty image: " + name);
    // The stream reads the caller's bytes in place, so the span has to stay valid until decoding
    // ends, which is before this method returns.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The stream is closed by the decoder whatever happens.
    return fromSurface(stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr, std::move(name));
}

Result<std::shared_ptr<Texture>> Texture::fromRgb24(int width, int height,
                                                    std::span<const std::uint8_t> bytes, RowOrder order,
                                                    std::string name) {
    if (Status ok = checkRgb24(width, height, bytes); !ok) {
        return Result<std::shared_ptr<Texture>>::failure(ok.error());
    }
    SDL_Surface* surface = surfaceFromRgb24(width, height, bytes, order);
    if (!surface) return Result<std::shared_ptr<Texture>>::failure(sdlError("picture surface failed"));
    std::shared_ptr<Texture> texture(new Texture());
    ++gLiveTextures;
    texture->pixels_ = surface;
    texture->width_ = width;
    texture->height_ = height;
    texture->name_ = std::move(name);
    return texture;
}

Result<std::shared_ptr<Texture>> Texture::createRenderTarget(int width, int height, std::string name) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        return Result<std::shared_ptr<Texture>>::failure("bad render target size");
    }
    // Nothing is allocated on a device yet: deviceTexture makes the target when it is first asked
    // for, and until then readPixelsRgb24 reports failure.
    std::shared_ptr<Texture> texture(new Texture());
    ++gLiveTextures;
    texture->renderTarget_ = true;
    texture->width_ = width;
    texture->height_ = height;
    texture->name_ = std::move(name);
    return texture;
}

Status Texture::setPixelsRgb24(int width, int height, std::span<const std::uint8_t> bytes, RowOrder order) {
    if (renderTarget_) return Status::failure("a render target takes its pixels from its camera");
    if (Status ok = checkRgb24(width, height, bytes); !ok) return ok;
    // The new surface is made before anything old is let go, so a failure up to here leaves the
    // texture as it was.
    SDL_Surface* surface = surfaceFromRgb24(width, height, bytes, order);
    if (!surface) return Status::failure(sdlError("picture surface failed"));
    // Asked while pixels_ is still null; once the new surface is set, onlyOnDevice() is false and
    // the list entry would stay behind.
    if (onlyOnDevice()) forgetOnlyOnDevice(this);
    // A device texture has a fixed size, so only a change of size drops it; otherwise the next
    // upload overwrites it in place.
    if (width != width_ || height != height_) releaseDeviceTexture();
    SDL_FreeSurface(pixels_);
    pixels_ = surface;
    width_ = width;
    height_ = height;
    dirty_ = true;
    grey_.reset();
    return {};
}

Result<Bytes> Texture::readPixelsRgb24(RowOrder order) const {
    if (renderTarget_) {
        RenderDevice* device = RenderDevice::current();
        if (!device_ || !device || device->id() != deviceId_) {
            return Result<Bytes>::failure("render target " + name_ + " has not been drawn");
        }
        SDL_Renderer* renderer = device->renderer();
        // The previous target is put back after the read, so reading in the middle of a frame does
        // not redirect the drawing that follows.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, device_);
        Result<Bytes> pixels = device->readPixelsRgb24(0, 0, width_, height_, order == RowOrder::BottomFirst);
        SDL_SetRenderTarget(renderer, previous);
        return pixels;
    }
    SDL_Surface* pixels = lockPixels();
    if (!pixels) return Result<Bytes>::failure("the pixels of " + name_ + " cannot be read");
    const int pitch = width_ * 3;
    Bytes out(static_cast<size_t>(pitch) * height_);
    for (int row = 0; row < height_; ++row) {
        const int srcRow = order == RowOrder::BottomFirst ? height_ - 1 - row : row;
        // The source format is taken from the surface, as deviceTexture may have changed the CPU
        // copy to the device's own format.
        SDL_ConvertPixels(width_, 1, pixels->format->format,
                          static_cast<const Uint8*>(pixels->pixels) + srcRow * pixels->pitch, pixels->pitch,
                          SDL_PIXELFORMAT_RGB24, out.data() + static_cast<size_t>(row) * pitch, pitch);
    }
    unlockPixels(pixels);
    return out;
}

// Gives the CPU surface if there is one, else locks the device copy and wraps its memory without
// copying. Each non-null result must go back through unlockPixels before the texture is drawn or
// locked again.
SDL_Surface* Texture::lockPixels() const {
    if (pixels_) return pixels_;
    RenderDevice* device = RenderDevice::current();
    if (!onlyOnDevice() || !device || device->id() != deviceId_) return nullptr;
    void* bytes = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(device_, nullptr, &bytes, &pitch) != 0) return nullptr;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, width_, height_, 32, pitch, device->textureFormat());
    // The caller gets null and will not call unlockPixels, so the lock has to be undone here.
    if (!view) SDL_UnlockTexture(device_);
    return view;
}

void Texture::unlockPixels(SDL_Surface* surface) const {
    // The CPU copy was handed out directly, without a lock, so there is nothing to undo. Any other
    // surface is a view, freed before the memory under it is unlocked.
    if (surface == pixels_) return;
    SDL_FreeSurface(surface);
    SDL_UnlockTexture(device_);
}

// Call only after the upload: from here on the device copy is the sole one, and the list entry is
// how takeBackPixels finds it.
void Texture::keepOnlyOnDevice() {
    SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
    std::lock_guard lock(gOnlyOnDeviceLock);
    gOnlyOnDevice.push_back(this);
}

void Texture::takeBackPixels(const RenderDevice& device) {
    std::vector<Texture*> taking;
    {
        std::lock_guard lock(gOnlyOnDeviceLock);
        // Moves this device's textures to the end, so they can be copied out and erased as one
        // range. The lock covers the list only, not the slower pixel copies below.
        auto mine = std::stable_partition(gOnlyOnDevice.begin(), gOnlyOnDevice.end(),
                                          [&](Texture* t) { return t->deviceId_ != device.id(); });
        taking.assign(mine, gOnlyOnDevice.end());
        gOnlyOnDevice.erase(mine, gOnlyOnDevice.end());
    }
    for (Texture* texture : taking) {
        texture->dirty_ = true;
        // Without them the texture stays empty, as a render target's does.
        SDL_Surface* view = texture->lockPixels();
        if (!view) continue;
        // Converting to the same format makes a real copy, needed because the view's memory is
        // gone after the unlock. As pixels_ no longer equals null but still differs from the view,
        // unlockPixels releases the view.
        texture->pixels_ = SDL_ConvertSurfaceFormat(view, view->format->format, 0);
        texture->unlockPixels(view);
    }
}

// The result is cached until setPixelsRgb24 resets it, so a reference held across that call
// dangles. When the pixels cannot be read or converted the texture returns itself and caches
// nothing, so the next call tries again.
Texture& Texture::greyVersion() {
    if (renderTarget_) return *this;
    if (grey_) return *grey_;
    SDL_Surface* pixels = lockPixels();
    if (!pixels) return *this;
    // Both a private copy to paint over and a fixed channel layout for the shifts below, whatever
    // format the source has.
    SDL_Surface* grey = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    unlockPixels(pixels);
    if (!grey) return *this;
    for (int y = 0; y < grey->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey->pixels) + y * grey->pitch);
        for (int x = 0; x < grey->w; ++x) {
            const Uint32 p = row[x];
            // Rec. 601 luma in integer steps.
            const Uint32 luma = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
            row[x] = (p & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
        }
    }
    grey_.reset(new Texture());
    ++gLiveTextures;
    grey_->pixels_ = grey;
    grey_->width_ = width_;
    grey_->height_ = height_;
    grey_->name_ = name_ + " (grey)";
    return *grey_;
}

namespace {

// Whether every pixel is fully opaque (a format without alpha always is).
bool opaque(const SDL_Surface& surface) {
    // The mask selects the alpha bits, and one pixel with any of them clear settles the answer.
    // Formats with alpha that are not 4 bytes wide count as not opaque, which merely keeps
    // blending on.
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0) return true;
    if (surface.format->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & alpha) != alpha) return false;
        }
    }
    return true;
}

}  // namespace

SDL_Texture* Texture::deviceTexture(RenderDevice& device) {
    if (device_ && deviceId_ != device.id()) {
        // Uploaded to an earlier device, which freed it.
        device_ = nullptr;
        dirty_ = true;
    }
    if (!device_) {
        // A software device's streaming texture can be read back without a copy (it keeps the pixels).
        const int access = renderTarget_       ? SDL_TEXTUREACCESS_TARGET
                           : device.software() ? SDL_TEXTUREACCESS_STREAMING
                                               : SDL_TEXTUREACCESS_STATIC;
        device_ = SDL_CreateTexture(device.renderer(), device.textureFormat(), access, width_, height_);
        if (!device_) return nullptr;
        deviceId_ = device.id();
        SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
        // A new device texture has no picture yet, so an upload is due even when the CPU pixels
        // have not changed.
        dirty_ = true;
    }
    if (dirty_ && pixels_) {
        if (pixels_->format->format != device.textureFormat()) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels_, device.textureFormat(), 0);
            // Returns with dirty_ still set, so the next call tries the upload again.
            if (!converted) return device_;
            // The converted surface replaces the old one, so later uploads to a device of this
            // format skip the conversion.
            SDL_FreeSurface(pixels_);
            pixels_ = converted;
        }
        SDL_UpdateTexture(device_, nullptr, pixels_->pixels, pixels_->pitch);
        // A picture with no translucent pixel is copied without blending (the same result, SDL's fast path);
        // the draw batch blends it again where a tint makes it translucent.
        SDL_SetTextureBlendMode(device_, opaque(*pixels_) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // New pixels: copies kept of the old ones are never drawn again.
        numberPicture(device_);
        // A GPU's copy cannot be read back cheaply: there the CPU copy stays for grey versions and reads.
        if (device.software()) keepOnlyOnDevice();
    }
    dirty_ = false;
    return device_;
}

}  // namespace host
