/*
 * Opens SDL's window and renderer, allows one device at a time and reads drawn pixels back, also
 * for PNG screenshots. create() starts video, then the window, then the renderer, and registers
 * the device in gCurrent only once all of them exist. The destructor releases the renderer and
 * window but leaves video running for the next device.
 */
#include "host/render/render_device.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "host/log.hpp"
#include "host/render/texture.hpp"

namespace host {
namespace {

RenderDevice* gCurrent = nullptr;
// Starts at 1, so the 0 held by an unfinished device never equals an id given out here.
std::uint64_t gNextId = 1;

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Video stays initialised for the rest of the run once started: SDL's shutdown unloads helper libraries
// that keep their allocations (a leak report per window otherwise), and a game opens its window once.
// Only a change between headless and windowed restarts it.
enum class VideoMode { None, Headless, Windowed };
VideoMode gVideo = VideoMode::None;

// Headless runs try the dummy driver first: it offers a window surface without loading EGL, whose
// libraries leak on unload; the offscreen driver is the fallback.
bool initVideo(bool headless) {
    const VideoMode wanted = headless ? VideoMode::Headless : VideoMode::Windowed;
    if (gVideo == wanted) return true;
    if (gVideo != VideoMode::None) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Cleared before the attempt, so that after a failed start the next call tries again instead
    // of relying on the old mode.
    gVideo = VideoMode::None;
    if (!headless) {
        // Drops the driver name that an earlier headless start may have left in the hint.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    } else {
        bool started = false;
        for (const char* driver : {"dummy", "offscreen"}) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            // The comparison binds tighter than the assignment, so started is true when the init
            // call returned 0.
            if ((started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)) break;
        }
        if (!started) return false;
    }
    gVideo = wanted;
    return true;
}

}  // namespace

// Formats with an unused fourth byte map to the alpha format of the same layout. SDL's RGB888 is
// laid out as XRGB, so the default case is its match; formats not listed get ARGB8888 as well.
std::uint32_t textureFormatFor(std::uint32_t targetFormat) {
    switch (targetFormat) {
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_ABGR8888;
        case SDL_PIXELFORMAT_RGBX8888:
        case SDL_PIXELFORMAT_RGBA8888:
            return SDL_PIXELFORMAT_RGBA8888;
        case SDL_PIXELFORMAT_BGRX8888:
        case SDL_PIXELFORMAT_BGRA8888:
            return SDL_PIXELFORMAT_BGRA8888;
        default:
            return SDL_PIXELFORMAT_ARGB8888;
    }
}

Result<std::unique_ptr<RenderDevice>> RenderDevice::create(const WindowOptions& options) {
    if (gCurrent) return Result<std::unique_ptr<RenderDevice>>::failure("a render device is already open");
    // Touches are read as finger events; the mouse stands for finger 0 by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!initVideo(options.headless)) {
        return Result<std::unique_ptr<RenderDevice>>::failure(sdlError("video init failed"));
    }
    // From here on an early return destroys the half-built device. That works because the
    // destructor skips null handles, software_ is still false and gCurrent does not point to it
    // yet.
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->headless_ = options.headless;

    Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) windowFlags |= SDL_WINDOW_HIDDEN;
    if (options.resizable) windowFlags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen && !options.headless) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    device->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, windowFlags);
    if (!device->window_) {
        std::string error = sdlError("window creation failed");
        return Result<std::unique_ptr<RenderDevice>>::failure(error);
    }
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
    // Headless runs leave renderer_ null here and go straight to the software renderer, which is
    // also the fallback when no accelerated one can be created.
    if (!options.headless) {
        device->renderer_ = SDL_CreateRenderer(device->window_, -1, rendererFlags | SDL_RENDERER_ACCELERATED);
    }
    if (!device->renderer_) {
        device->renderer_ = SDL_CreateRenderer(device->window_, -1, rendererFlags | SDL_RENDERER_SOFTWARE);
    }
    if (!device->renderer_) {
        // The message is taken first because later SDL calls may replace it. Nulling window_
        // afterwards keeps the destructor from destroying the window twice.
        std::string error = sdlError("renderer creation failed");
        SDL_DestroyWindow(device->window_);
        device->window_ = nullptr;
        return Result<std::unique_ptr<RenderDevice>>::failure(error);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device->renderer_, &info);
    // Read from the renderer instead of the options, since a windowed run may have ended up on the
    // software fallback.
    device->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    device->textureFormat_ = textureFormatFor(SDL_GetWindowPixelFormat(device->window_));
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    device->id_ = gNextId++;
    gCurrent = device.get();
    logInfo(std::string("render device: ") + SDL_GetCurrentVideoDriver() + " / " + info.name + ", " +
            std::to_string(device->width()) + "x" + std::to_string(device->height()));
    return Result<std::unique_ptr<RenderDevice>>(std::move(device));
}

RenderDevice::~RenderDevice() {
    // Has to run while the renderer still exists, because destroying a renderer also frees its
    // textures.
    if (software_) Texture::takeBackPixels(*this);
    if (gCurrent == this) gCurrent = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

RenderDevice* RenderDevice::current() {
    return gCurrent;
}

// While a texture is the render target, SDL reports that texture's size here, not the window's.
int RenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// SDL treats the back buffer as invalid afterwards, so a frame has to be read back before it is
// presented.
void RenderDevice::present() {
    SDL_RenderPresent(renderer_);
}

Result<Bytes> RenderDevice::readPixelsRgb24(int x, int y, int w, int h, bool bottomRowFirst) const {
    if (w <= 0 || h <= 0) return Result<Bytes>::failure("empty read-back area");
    // Rows are packed without padding: a width of 5 gives 15 bytes per row.
    const int pitch = w * 3;
    Bytes pixels(static_cast<size_t>(pitch) * h);
    SDL_Rect area{x, y, w, h};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24, pixels.data(), pitch) != 0) {
        return Result<Bytes>::failure(sdlError("pixel read-back failed"));
    }
    if (bottomRowFirst) {
        Bytes row(pitch);
        // Swaps rows from both ends inwards. With h 5, rows 0 and 4 and then 1 and 3 change
        // places, and row 2 stays.
        for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
            std::memcpy(row.data(), &pixels[static_cast<size_t>(top) * pitch], pitch);
            std::memcpy(&pixels[static_cast<size_t>(top) * pitch],
                        &pixels[static_cast<size_t>(bottom) * pitch], pitch);
            std::memcpy(&pixels[static_cast<size_t>(bottom) * pitch], row.data(), pitch);
        }
    }
    return pixels;
}

Status RenderDevice::saveScreenshot(const std::string& path) const {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Size and read-back both follow the current target, so the window must be selected before
    // either. The previous target is put back before the result is checked, so a failed read does
    // not leave the target changed.
    SDL_SetRenderTarget(renderer_, nullptr);
    const int w = width(), h = height();
    Result<Bytes> pixels = readPixelsRgb24(0, 0, w, h, false);
    SDL_SetRenderTarget(renderer_, previous);
    if (!pixels) return Status::failure(pixels.error());
    // The surface borrows the pixel memory without copying it, so pixels must stay alive until the
    // surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.value().data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) return Status::failure(sdlError("screenshot surface failed"));
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return Status::failure(sdlError(("screenshot not written to " + path).c_str()));
    return {};
}

}  // namespace host
