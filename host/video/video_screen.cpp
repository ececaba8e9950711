/*
 * Turns the player's current picture into a streaming texture and copies its visible crop over the
 * whole screen. In each world frame a new touch cancels the clip, otherwise the clip advances; the
 * draw that follows uploads pixels only when the player's decoded count has changed. The texture
 * is kept together with the id of the device that made it, because the two can have different
 * lifetimes.
 */
#include "host/video/video_screen.hpp"

#include <SDL2/SDL.h>

#include "host/render/render_device.hpp"

namespace host::video {

VideoScreen::~VideoScreen() {
    releaseTexture();
}

void VideoScreen::frame(World& world) {
    if (!player_.playing()) return;
    // Only a touch that has just begun cancels; a finger still held from earlier leaves the clip
    // running.
    for (const Touch& touch : world.input().touches()) {
        if (touch.phase == TouchPhase::Began) {
            player_.tap();
            return;
        }
    }
    player_.step(world.time().deltaTime);
}

void VideoScreen::drawOn(RenderDevice& device) {
    // The clip can end in frame or through player(), so its texture is let go at the next draw.
    if (!player_.playing()) {
        releaseTexture();
        return;
    }
    SDL_Renderer* renderer = device.renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    Color32 white = VideoPlayer::kBackground.toColor32();
    SDL_SetRenderDrawColor(renderer, white.r, white.g, white.b, white.a);
    SDL_RenderClear(renderer);
    int width = player_.pictureWidth();
    int height = player_.pictureHeight();
    // A texture from a closed device, or of another clip's size, is remade.
    if (texture_ && (textureDevice_ != device.id() || textureWidth_ != width || textureHeight_ != height)) {
        releaseTexture();
    }
    if (!texture_) {
        texture_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture_) return;
        textureDevice_ = device.id();
        textureWidth_ = width;
        textureHeight_ = height;
        // No decoded count is negative, so a fresh texture is filled below even when the picture
        // has not changed.
        uploadedPicture_ = -1;
    }
    if (uploadedPicture_ != player_.picturesDecoded()) {
        // The rows have no padding, so the pitch is three bytes per pixel: 1920 for a picture 640
        // wide.
        SDL_UpdateTexture(texture_, nullptr, player_.picture().data(), width * 3);
        uploadedPicture_ = player_.picturesDecoded();
    }
    CropRect crop = player_.crop(device.width(), device.height());
    SDL_Rect source{crop.x, crop.y, crop.width, crop.height};
    SDL_RenderCopy(renderer, texture_, &source, nullptr);
}

void VideoScreen::releaseTexture() {
    // A texture of a device that has closed was freed with it.
    RenderDevice* device = RenderDevice::current();
    if (texture_ && device && device->id() == textureDevice_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureDevice_ = 0;
}

VideoScreen& videoScreen() {
    static VideoScreen screen;
    return screen;
}

}  // namespace host::video
