#pragma once
// Plays the sprites of an atlas one after another on the sprite renderer of its own object, forward or
// backward, looping or once. With no sprites every operation does nothing.
#include <memory>

#include "core/anim/AtlasData.hpp"
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"

class FrameAnimation : public host::Copyable<FrameAnimation> {
  public:
    FrameAnimation() : Copyable(host::Calls::Frame) {}
    FrameAnimation(const FrameAnimation&) = default;

    host::Handle<host::SpriteRenderer> sprite;
    int curFrame = 0;
    // Number of sprites - 1, fixed when the frames are set; -1 without sprites.
    int maxFrame = -1;
    bool isReversed = false;
    float timer = 0.0f;
    std::shared_ptr<AtlasData> assets;
    float interval = 0.2f;
    bool isLoop = false;
    bool isPlaying = false;
    int stepNum = 0;

    // Sets the frames and fixes `maxFrame` from their count.
    void SetAssets(std::shared_ptr<AtlasData> frames);

    // From frame 0 forward; the first step shows frame 1.
    void Play(bool loop);
    // Backwards from the current frame.
    void PlayReversed();
    void Continue();
    void Stop();
    void IsLoop(bool val) { isLoop = val; }
    // Clamped to [0, maxFrame]; shown at once.
    void JumpToFrame(int val);
    void GotoFirstFrame();
    void GotoLastFrame();

    // One frame step of `deltaTime` seconds: a frame per elapsed interval, the remainder kept in `timer`.
    void Advance(float deltaTime);

  protected:
    void onCreate() override;
    void onFrame() override;
    void remapAfterCopy(const host::CopyMap& map) override { map.remap(sprite); }

  private:
    bool HasFrames() const { return maxFrame >= 0 && assets; }
    void ShowFrame();
};
