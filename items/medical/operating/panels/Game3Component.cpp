/*
 * Lets the finger drag a cotton ball that wipes wounds away by lowering their sprites' alpha.
 * TouchDown decides whether the ball is held; each TouchMove then looks for a wound under the
 * ball, fades it by the distance the finger travelled, and moves the ball. The wound's alpha is
 * the only record of progress: at zero or below it counts as gone. One looping audio player is
 * shared by the moves and dropped when rubbing stops, the finger lifts or the game is cleaned up.
 */
#include "items/medical/operating/panels/Game3Component.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/panels/WoundSlots.hpp"

namespace Operation {

namespace {

// The four places of a wound: x and y ranges, both ends included.
constexpr WoundSlot SLOTS[] = {
    {-1.6f, -0.8f, 0.7f, 3.0f},
    {1.0f, 1.7f, 0.7f, 3.0f},
    {-1.6f, -0.8f, -1.8f, 0.3f},
    {1.0f, 1.7f, -1.8f, 0.3f},
};

// The finger's travel over a wound, divided by this, is how much paler it gets.
constexpr float WIPE_DIVISOR = 10.0f;

}  // namespace

void Game3Component::SetUp() {
    cottonBall = object().findChild("CottonBall");
    // Pointers to the named handles let one loop fill them all; entry i of both arrays belongs to
    // the same wound.
    const std::array<host::Handle<host::Transform>*, WOUND_COUNT> wounds{&wound1, &wound2, &wound3, &wound4};
    const std::array<host::Handle<host::SpriteRenderer>*, WOUND_COUNT> sprites{&wound1Sprite, &wound2Sprite,
                                                                               &wound3Sprite, &wound4Sprite};
    host::Random& random = object().world().random();
    std::vector<int> slots{0, 1, 2, 3};
    for (int i = 0; i < WOUND_COUNT; ++i) {
        const std::string name = "Wound" + std::to_string(i + 1);
        host::Transform* wound = object().findChild(name);
        *wounds[i] = wound;
        // Skipping comes before the draw, so a missing wound uses up no place, and its sprite
        // handle stays empty.
        if (!wound) {
            Trace::LogError("手术游戏3 缺少伤口 " + name, &object());
            continue;
        }
        // Only the ball's own cast finds the wounds, never the finger's.
        wound->setLayer(LayerConst::ITEM_CHECK_AREA);
        *sprites[i] = wound->getComponent<host::SpriteRenderer>();
        const int index = random.range(0, static_cast<int>(slots.size()));
        const int slot = slots[static_cast<std::size_t>(index)];
        // Removing the drawn place keeps two wounds from landing in the same one.
        slots.erase(slots.begin() + index);
        PlaceWound(*wound, GetWoundPosition(slot), random);
    }
}

void Game3Component::TouchDown(TouchEventData& touch) {
    isTouchCottonBall = false;
    touchWound = {};
    host::Object* hit = BeginPress(touch);
    if (hit && hit == cottonBall.get()) {
        isTouchCottonBall = true;
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    }
    StoreTouchPoint(touch);
}

void Game3Component::TouchMove(TouchEventData& touch) {
    host::Transform* ball = cottonBall.get();
    if (isTouchCottonBall && ball) {
        // Looked up afresh on every move, so a wound the ball has left is not faded any further.
        touchWound = {};
        const host::Vec3 ballAt = ball->position();
        // The cast is made from where the ball stands before this move is applied, not from the
        // finger.
        host::SpriteRenderer* rubbed =
            WoundSprite(PressedAt({ballAt.x, ballAt.y}, LayerConst::ITEM_CHECK_AREA));
        if (rubbed && rubbed->alpha() > 0.0f) {
            touchWound = rubbed;
            PlayWipeSound();
        } else {
            // Over nothing, or over a wound wiped already.
            RemoveAudioPlayer();
        }
        if (host::SpriteRenderer* wound = touchWound.get()) {
            const host::Vec2 travel = touch.curPos - lastTouchPoint;
            // A travel of (0.3, 0.4) has length 0.5 and gives 0.05, so an alpha of 1.0 drops to
            // 0.95. Direction does not matter: rubbing back and forth adds up.
            moveDis = std::sqrt(travel.x * travel.x + travel.y * travel.y) / WIPE_DIVISOR;
            const float alpha = wound->alpha() - moveDis;
            wound->setAlpha(alpha);
            // Once alpha is zero or less, the test above rejects this wound on later moves, so its
            // sparkle plays once.
            if (alpha <= 0.0f) {
                PlayCompleteEfc(wound->object().position());
                touchWound = {};
                RemoveAudioPlayer();
            }
        }
        // The move is asked for relative to the ball's parent because it is added to a local
        // position, whose bounds are local too.
        const host::Vec2 move = FingerMove(touch, ball->parent());
        const host::Vec3 at = ball->localPosition();
        newX = std::clamp(at.x + move.x, MIN_X, MAX_X);
        newY = std::clamp(at.y + move.y, MIN_Y, MAX_Y);
        ball->setLocalPosition({newX, newY, at.z});
    }
    // Stored after the work, since the travel above is measured from the previous point; it runs
    // even when no ball is held.
    StoreTouchPoint(touch);
}

void Game3Component::TouchUp(TouchEventData& touch) {
    OperationGameComponent::TouchUp(touch);
    RemoveAudioPlayer();
}

void Game3Component::CleanUp() {
    OperationGameComponent::CleanUp();
    RemoveAudioPlayer();
}

host::Vec2 Game3Component::GetWoundPosition(int index) {
    return RandomPointIn(SLOTS, index, object().world().random());
}

host::SpriteRenderer* Game3Component::WoundSprite(const host::Object* hit) const {
    // Without this, an empty press would equal the null of a missing wound's handle.
    if (!hit) return nullptr;
    if (hit == wound1.get()) return wound1Sprite.get();
    if (hit == wound2.get()) return wound2Sprite.get();
    if (hit == wound3.get()) return wound3Sprite.get();
    if (hit == wound4.get()) return wound4Sprite.get();
    return nullptr;
}

void Game3Component::PlayWipeSound() {
    // TouchMove calls this on every rubbing move; the player already held keeps the loop from
    // being started again.
    if (audioPlayer) return;
    audioPlayer = AudioManager::Instance().CreateAudioPlayer(&object(), true);
    if (audioPlayer) AudioManager::Instance().PlayAudio(AudioConst::WIPE_1, true, audioPlayer);
}

void Game3Component::RemoveAudioPlayer() {
    // Having nothing to remove is normal here: moves over empty ground, TouchUp and CleanUp all
    // call this without checking first.
    if (!audioPlayer) return;
    AudioManager::Instance().RemoveAudio(audioPlayer);
    audioPlayer.reset();
}

}  // namespace Operation
