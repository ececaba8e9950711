/*
 * Turns elapsed time into frame steps: onFrame feeds the host's delta time to Advance, which moves
 * curFrame and has ShowFrame put the sprite on the renderer. Play, Stop and the like only change
 * state that the next Advance reads, whereas the jumps show their frame at once. Frames have to be
 * set first, as HasFrames blocks these operations while maxFrame is -1.
 */
#include "core/anim/FrameAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/object.hpp"
#include "host/core/world.hpp"

void FrameAnimation::onCreate() {
    sprite = getComponent<host::SpriteRenderer>();
}

void FrameAnimation::onFrame() {
    Advance(host::time().deltaTime);
}

void FrameAnimation::SetAssets(std::shared_ptr<AtlasData> frames) {
    assets = std::move(frames);
    // Four sprites give 3; an empty list gives -1, the same as no list.
    maxFrame = assets ? static_cast<int>(assets->sprites.size()) - 1 : -1;
}

void FrameAnimation::Play(bool loop) {
    if (!HasFrames()) return;
    curFrame = 0;
    isPlaying = true;
    isLoop = loop;
    isReversed = false;
}

void FrameAnimation::PlayReversed() {
    if (!HasFrames()) return;
    // isLoop and curFrame stay as they are; from frame 0 without looping, the first step ends
    // playback at 0.
    isPlaying = true;
    isReversed = true;
}

void FrameAnimation::Continue() {
    if (HasFrames()) isPlaying = true;
}

void FrameAnimation::Stop() {
    if (HasFrames()) isPlaying = false;
}

void FrameAnimation::JumpToFrame(int val) {
    // Must precede the clamp, whose bounds would be reversed with maxFrame at -1.
    if (!HasFrames()) return;
    curFrame = std::clamp(val, 0, maxFrame);
    ShowFrame();
}

void FrameAnimation::GotoFirstFrame() {
    JumpToFrame(0);
}

void FrameAnimation::GotoLastFrame() {
    JumpToFrame(maxFrame);
}

void FrameAnimation::Advance(float deltaTime) {
    // A non-positive interval would make every frame step endless.
    if (!isPlaying || !HasFrames() || !(interval > 0.0f)) return;
    // With interval 0.2, timer 0.15 and deltaTime 0.3, the sum 0.45 gives 2 steps and leaves about
    // 0.05 for the next call.
    timer += deltaTime;
    // Bounded so that a long stall cannot overflow the count.
    stepNum = static_cast<int>(std::min(std::floor(timer / interval), 1.0e6f));
    for (int i = 0; i < stepNum && isPlaying; ++i) {
        if (!isReversed) {
            ++curFrame;
            // With maxFrame 3, a looping step from 3 reaches 4 and wraps to 0; without looping,
            // reaching 3 stops at once.
            if (isLoop && curFrame > maxFrame) {
                curFrame = 0;
            } else if (!isLoop && curFrame >= maxFrame) {
                curFrame = maxFrame;
                isPlaying = false;
            }
        } else {
            --curFrame;
            if (isLoop && curFrame < 0) {
                curFrame = maxFrame;
            } else if (!isLoop && curFrame <= 0) {
                curFrame = 0;
                isPlaying = false;
            }
        }
        ShowFrame();
        timer -= interval;
    }
}

void FrameAnimation::ShowFrame() {
    if (!sprite) sprite = getComponent<host::SpriteRenderer>();
    host::SpriteRenderer* renderer = sprite.get();
    // The list may have been shortened since the frames were set.
    if (!renderer || curFrame < 0 || curFrame >= static_cast<int>(assets->sprites.size())) return;
    renderer->setSprite(assets->sprites[static_cast<std::size_t>(curFrame)]);
}
