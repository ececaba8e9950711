/*
 * Draws a frame by ordering the live cameras and, for each, gathering the sprites and lines it can
 * see, sorting them by depth and sending them through one shared batch. A camera's drawing is
 * flushed before its overlay runs, so the overlay lands on top. The camera and item vectors are
 * scratch space, cleared before each use so that their storage is reused. The statistics restart
 * with render and are added to as the cameras are drawn.
 */
#include "host/render/scene_renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/render_device.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/sprite_shading.hpp"

namespace host {
namespace {

// A null world means no filter, so every component passes; otherwise worlds are compared by
// address.
bool inWorld(const Component& component, const World* world) {
    return !world || &component.object().world() == world;
}

}  // namespace

SceneRenderer::SceneRenderer(RenderDevice& device)
    : device_(device), batch_(device.renderer(), device.software()) {
    items_.reserve(1024);
}

void SceneRenderer::render(const World* world) {
    stats_ = {};
    // render does not reset the batch's counters, so the frame's share is the difference: 120
    // before and 150 after means 30 submits.
    const int submitsBefore = batch_.submits(), copiesBefore = batch_.rectangleCopies();
    cameras_.clear();
    for (const Camera* camera : Camera::all()) {
        if (camera->activeAndEnabled() && !camera->destroying() && inWorld(*camera, world))
            cameras_.push_back(camera);
    }
    // Cameras with a target texture go first, so that their pictures are ready when a window
    // camera shows them: one with a target and depth 5 is drawn before a window camera of depth 0.
    // Within a group a higher depth is drawn later and lands on top.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        const bool aTarget = a->targetTexture() != nullptr, bTarget = b->targetTexture() != nullptr;
        if (aTarget != bTarget) return aTarget;
        if (a->depth() != b->depth()) return a->depth() < b->depth();
        return a->serial() < b->serial();
    });
    SDL_Renderer* sdl = device_.renderer();
    // The target is reset first so that the clear reaches the window. With no live camera the
    // frame is simply black.
    SDL_SetRenderTarget(sdl, nullptr);
    // The window starts black; cameras that clear nothing draw over it.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const Camera* camera : cameras_) drawCamera(*camera, world);
    SDL_SetRenderTarget(sdl, nullptr);
    stats_.cameras = static_cast<int>(cameras_.size());
    stats_.submits = batch_.submits() - submitsBefore;
    stats_.copies = batch_.rectangleCopies() - copiesBefore;
}

void SceneRenderer::renderCamera(const Camera& camera, const World* world) {
    drawCamera(camera, world);
    // Leaves the window as the target, so that later drawing does not end up in the camera's
    // texture.
    SDL_SetRenderTarget(device_.renderer(), nullptr);
}

void SceneRenderer::drawCamera(const Camera& camera, const World* world) {
    SDL_Renderer* sdl = device_.renderer();
    SDL_Texture* target = nullptr;
    if (const auto& texture = camera.targetTexture()) {
        target = texture->deviceTexture(device_);
        // Skips the camera altogether: a null target means the window to SDL, so going on would
        // paint this camera's picture over it.
        if (!target) return;
    }
    SDL_SetRenderTarget(sdl, target);
    if (camera.clear() == CameraClear::SolidColor) {
        const Color32 bg = camera.backgroundColor().toColor32();
        SDL_SetRenderDrawColor(sdl, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderClear(sdl);
    }

    const int width = camera.pixelWidth(), height = camera.pixelHeight();
    const Vec3 eye = camera.object().position();
    const float halfHeight = camera.orthographicSize();
    // The size is half the view's height in world units, and the width follows from the pixel
    // aspect: size 5 at 1600 x 900 gives a half width of about 8.89. A height of 0 is raised to 1
    // to avoid dividing by zero.
    const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const ViewArea view{{eye.x - halfWidth, eye.y - halfHeight}, {eye.x + halfWidth, eye.y + halfHeight}};

    items_.clear();
    for (const SpriteRenderer* sprite : SpriteRenderer::all()) {
        if (!sprite->visible() || !inWorld(*sprite, world)) continue;
        const Object& object = sprite->object();
        const float z = object.position().z;
        if (!camera.drawsLayer(object.layer()) || !camera.seesDepth(z)) continue;
        // Only what the camera sees is sorted and drawn.
        if (spriteOutside(*sprite, view)) continue;
        // The pointer loses its type here, and the flag tells the draw loop which type to cast it
        // back to, so the two must agree.
        items_.push_back({z, sprite->serial(), sprite, false});
    }
    for (const LineRenderer* line : LineRenderer::all()) {
        if (!line->visible() || !inWorld(*line, world)) continue;
        const auto points = line->worldPoints();
        // A line is sorted by the middle of its two ends: z 2 and z 4 sort as 3. It is not tested
        // against the view here, as drawLineRenderer does that itself.
        const float z = (points[0].z + points[1].z) * 0.5f;
        if (!camera.drawsLayer(line->object().layer()) || !camera.seesDepth(z)) continue;
        items_.push_back({z, line->serial(), line, true});
    }
    // Far first, so nearer (smaller z) lands on top; ties keep creation order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });

    batch_.setView(camera.worldToPixels());
    for (const Item& item : items_) {
        if (item.line) {
            drawLineRenderer(*static_cast<const LineRenderer*>(item.renderer), batch_, view);
        } else {
            drawSpriteRenderer(*static_cast<const SpriteRenderer*>(item.renderer), batch_, device_, view);
        }
    }
    batch_.flush();
    stats_.drawn += static_cast<int>(items_.size());

    if (camera.overlay()) {
        OverlayContext context{batch_, device_, camera, width, height};
        batch_.setView(context.pixelView());
        camera.overlay()(context);
        // The batch is shared by the cameras, so a clip rectangle set by the overlay must not
        // carry over to the next one.
        batch_.setClipRect(nullptr);
    }
}

}  // namespace host
