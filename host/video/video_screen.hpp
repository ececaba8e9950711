#pragma once
// The full-screen video as a frame-loop service: steps the player by frame time and cancels it on a tap
// (register once per world: world.addSystem(videoScreen())). The window draws it over the scene, between
// drawing the scene and presenting the frame, with drawOn (white background, picture filling the screen).
#include <cstdint>
#include <string>

#include "host/core/world.hpp"
#include "host/video/video_player.hpp"

struct SDL_Texture;

namespace host {
class RenderDevice;
}

namespace host::video {

class VideoScreen : public FrameSystem {
  public:
    ~VideoScreen() override;

    // See VideoPlayer::play: a missing file is logged and nothing plays.
    bool play(const std::string& name) { return player_.play(name); }
    bool playing() const { return player_.playing(); }
    VideoPlayer& player() { return player_; }

    void frame(World& world) override;
    // Draws the current picture over the device's frame; nothing while no video plays.
    void drawOn(RenderDevice& device);

  private:
    void releaseTexture();

    VideoPlayer player_;
    // A streaming texture of the picture's size, rewritten in place for each new picture.
    SDL_Texture* texture_ = nullptr;
    std::uint64_t textureDevice_ = 0;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int uploadedPicture_ = -1;
};

VideoScreen& videoScreen();

}  // namespace host::video
