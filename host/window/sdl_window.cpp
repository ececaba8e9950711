/*
 * Connects SDL to the game world: open creates the device and scene renderer and registers the
 * window as a frame system, whose input and draw then run as phases of the world's frame. Input
 * drains SDL's event queue into touches, keys and focus changes, with FingerMap turning SDL's
 * finger ids and the mouse into small touch ids. Draw shows the scene or the full-screen video,
 * presents it and, unless headless, paces the frame. Close takes apart what open set up and does
 * nothing when no device exists.
 */
#include "host/window/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "host/core/capture.hpp"
#include "host/device.hpp"
#include "host/log.hpp"
#include "host/video/video_screen.hpp"

namespace host {
namespace {

// Runs after every other system's draw phase, so the frame holds everything.
constexpr int kSystemOrder = 1000;

std::optional<Key> arrowKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlWindow::SdlWindow(WindowOptions options) : options_(std::move(options)) {}

SdlWindow::~SdlWindow() {
    close();
}

// Nothing is registered until the device exists, so after a failed create the window still counts
// as closed and open can be tried again.
Status SdlWindow::open(World& world, int width, int height) {
    if (device_) return Status::failure("window already open");
    // Size overrides go into a copy, so a later open starts from the configured options again.
    WindowOptions options = options_;
    if (width > 0) options.width = width;
    if (height > 0) options.height = height;
    auto device = RenderDevice::create(options);
    if (!device) return Status::failure(device.error());
    device_ = std::move(device).value();
    renderer_ = std::make_unique<SceneRenderer>(*device_);
    world_ = &world;
    updateScreenSize();
    world.addSystem(*this, kSystemOrder);
    capture::setScreenshotHandler([this](const std::string& path) {
        // An accelerated target may lose its pixels on present; drawing the frame again restores them.
        if (!device_->software()) renderer_->render(world_);
        return device_->saveScreenshot(path);
    });
    return {};
}

void SdlWindow::close() {
    if (!device_) return;
    // The screenshot hook and the system entry go first, since both lead to the renderer and
    // device; the renderer then goes before the device it was built on.
    capture::setScreenshotHandler(nullptr);
    if (world_) world_->removeSystem(*this);
    world_ = nullptr;
    renderer_.reset();
    device_.reset();
}

void SdlWindow::updateScreenSize() {
    device::setScreenSize(device_->width(), device_->height());
}

// On an 800 by 600 device, a finger at (0.25, 0.25) becomes (200, 450).
Vec2 SdlWindow::fingerToPixels(float x, float y) const {
    // Finger positions are fractions of the window from its top-left corner; touches count from the lower
    // left.
    return {x * device_->width(), (1.0f - y) * device_->height()};
}

// Mouse events count in window units, which can differ from device pixels on a high-density
// display, so the ratio of the two sizes scales them. With a 400 by 300 window on an 800 by 600
// device, (100, 50) becomes (200, 500).
Vec2 SdlWindow::mouseToPixels(int x, int y) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(device_->window(), &windowW, &windowH);
    // The lower bound of 1 keeps a zero window size from becoming the divisor.
    const float sx = static_cast<float>(device_->width()) / std::max(windowW, 1);
    const float sy = static_cast<float>(device_->height()) / std::max(windowH, 1);
    return {x * sx, device_->height() - y * sy};
}

void SdlWindow::handleEvent(World& world, const SDL_Event& event) {
    Input& input = world.input();
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The ids are freed along with the cancel, so a late up event for one of these
                // fingers finds no id and is ignored.
                fingers_.releaseAll([&](int id) { input.cancel(id); });
                world.setFocus(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                world.setFocus(true);
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && device_) {
                updateScreenSize();
            }
            break;
        case SDL_FINGERDOWN:
            if (device_) {
                // With all twelve ids taken a further finger gets -1, and its motion and up events
                // are then ignored too.
                const int id = fingers_.press(event.tfinger.fingerId);
                if (id >= 0) input.press(id, fingerToPixels(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (device_) {
                const int id = fingers_.find(event.tfinger.fingerId);
                if (id >= 0) input.move(id, fingerToPixels(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (device_) {
                const int id = fingers_.release(event.tfinger.fingerId);
                if (id >= 0) input.release(id, fingerToPixels(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; let through, it would press a second
            // id for the same finger.
            if (device_ && event.button.which != SDL_TOUCH_MOUSEID &&
                event.button.button == SDL_BUTTON_LEFT) {
                const int id = fingers_.press(FingerMap::kMouseKey);
                if (id >= 0) input.press(id, mouseToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (device_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                // The mouse key is held only between a left press and its release, so plain
                // hovering finds no id here.
                const int id = fingers_.find(FingerMap::kMouseKey);
                if (id >= 0) input.move(id, mouseToPixels(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (device_ && event.button.which != SDL_TOUCH_MOUSEID &&
                event.button.button == SDL_BUTTON_LEFT) {
                const int id = fingers_.release(FingerMap::kMouseKey);
                if (id >= 0) input.release(id, mouseToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = arrowKey(event.key.keysym.sym)) input.setKey(*key, event.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

void SdlWindow::input(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(world, event);
}

void SdlWindow::draw(World& world) {
    // The full-screen video covers the whole screen while it plays: the scene under it is not drawn.
    if (!video::videoScreen().playing()) renderer_->render(&world);
    // Called even when no video plays, because that is when it releases the last clip's texture.
    video::videoScreen().drawOn(*device_);
    device_->present();
    if (!options_.headless) pace();
}

// Waits until a running due time instead of sleeping a fixed span, so time spent on drawing
// shortens the wait.
void SdlWindow::pace() {
    const int target = device::targetFrameRate();
    // A target of 30 gives 30, a target of 120 gives 60, and zero or less means the cap.
    const int fps = target > 0 ? std::min(target, kFrameCap) : kFrameCap;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(fps);
    std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame, or one more than a period late, restarts the schedule from now; otherwise a
    // long stall would be followed by a burst of frames without any wait.
    if (nextFrameTicks_ == 0 || now > nextFrameTicks_ + period) nextFrameTicks_ = now;
    if (now < nextFrameTicks_) {
        // Whole milliseconds only: 5,500 ticks left at 1,000,000 per second wait 5 ms. The due
        // time still advances by a full period, so the cut fraction does not add up.
        SDL_Delay(static_cast<Uint32>((nextFrameTicks_ - now) * 1000 / frequency));
    }
    nextFrameTicks_ += period;
}

void installSdlWindow(const WindowOptions& options) {
    setWindowBackend(std::make_unique<SdlWindow>(options));
}

void showErrorBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        logWarning(std::string("no message box: ") + SDL_GetError());
}

}  // namespace host
