#pragma once
// The full-screen video as a frame-loop service: steps the player by frame time, cancels it on a tap and
// draws it over the frame (white background, picture filling the screen). Register it once per world after
// the scene's drawing: world.addSystem(videoScreen(), kVideoScreenOrder).
#include <cstdint>
#include <string>

#include "host/core/world.hpp"
#include "host/video/video_player.hpp"

struct SDL_Texture;

namespace host {
class RenderDevice;
}

namespace host::video {

// Late in the draw phase, so the video covers whatever the scene drew.
constexpr int kVideoScreenOrder = 1000;

class VideoScreen : public FrameSystem {
  public:
    ~VideoScreen() override;

    // See VideoPlayer::play: a missing file is logged and nothing plays.
    bool play(const std::string& name) { return player_.play(name); }
    bool playing() const { return player_.playing(); }
    VideoPlayer& player() { return player_; }

    void frame(World& world) override;
    void draw(World& world) override;
    // Draws the current picture onto the device (what draw() does with the current device).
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
