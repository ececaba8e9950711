/*
 * Runs a syringe through two stages: it is dragged to a mark, then emptied by its plunger.
 * TouchDown picks the action from what was pressed and from the stage flags, and TouchMove passes
 * the drag to MoveSyringe or PushPlunger. The snap in MoveSyringe sets isMoveComplete, after which
 * a press on the syringe changes the colour instead of moving it. An empty fill sets isComplete,
 * which ends both plunger and colour presses. SetFillAmount keeps the liquid and the plunger in
 * step.
 */
#include "items/medical/operating/panels/Game6Component.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "items/framework/LiquidFill.hpp"
#include "items/framework/TouchEventData.hpp"

namespace Operation {

void Game6Component::SetUp() {
    host::Transform* syringe = object().findChild("NeedleTubing");
    needleTubing = syringe;
    if (syringe) {
        if (host::Transform* water = syringe->findChild("WaterFill")) {
            waterSprite = water->getComponent<host::SpriteRenderer>();
            // Starts the liquid at the current fillAmount, which is full by default.
            LiquidFill::Init(waterSprite.get(), fillAmount);
        }
        pole = syringe->findChild("Pole");
    }
    host::Transform* mark = object().findChild("Target");
    target = mark;
    // Gathered after the lookups so that each missing piece is named. Without the syringe three
    // names are logged, as its water and pole are searched for inside it.
    const std::pair<bool, const char*> pieces[] = {{syringe != nullptr, "NeedleTubing"},
                                                   {static_cast<bool>(waterSprite), "WaterFill"},
                                                   {static_cast<bool>(pole), "Pole"},
                                                   {mark != nullptr, "Target"}};
    for (const auto& [found, name] : pieces) {
        if (!found) Trace::LogError(std::string("手术游戏6 缺少 ") + name, &object());
    }
    if (!mark) return;
    host::Random& random = object().world().random();
    const float x = random.range(MIN_X, MAX_X);
    const float y = random.range(MIN_Y, MAX_Y);
    mark->setLocalPosition({x, y, mark->localPosition().z});
}

void Game6Component::TouchDown(TouchEventData& touch) {
    // Each press starts with no drag; the flags set below last until the next press, or until the
    // snap or the empty syringe clears them.
    isMoving = false;
    isTouching = false;
    host::Object* hit = BeginPress(touch);
    if (hit && hit == needleTubing.get()) {
        if (!isMoveComplete) {
            isMoving = true;
        } else if (!isComplete) {
            AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
            ChangeColor();
        }
    } else if (hit && hit == pole.get() && !isComplete) {
        isTouching = true;
    }
    StoreTouchPoint(touch);
}

void Game6Component::TouchMove(TouchEventData& touch) {
    if (host::Transform* syringe = needleTubing.get()) {
        if (isMoving)
            MoveSyringe(*syringe, touch);
        else if (isTouching)
            PushPlunger(*syringe, touch);
    }
    StoreTouchPoint(touch);
}

void Game6Component::MoveSyringe(host::Transform& syringe, const TouchEventData& touch) {
    const host::Vec2 move = FingerMove(touch, syringe.parent());
    const host::Vec3 at = syringe.localPosition();
    newX = std::clamp(at.x + move.x, MIN_X, MAX_X);
    newY = std::clamp(at.y + move.y, MIN_Y, MAX_Y);
    host::Transform* mark = target.get();
    const host::Vec3 markAt = mark ? mark->localPosition() : host::Vec3{};
    // Without a mark the syringe can still be dragged but never snaps. A gap of exactly 0.1 on
    // either axis also counts as too far.
    if (!mark || std::abs(newX - markAt.x) >= SNAP_DISTANCE || std::abs(newY - markAt.y) >= SNAP_DISTANCE) {
        syringe.setLocalPosition({newX, newY, at.z});
        return;
    }
    // Copies the mark's x and y and keeps the syringe's own depth.
    syringe.setLocalPosition({markAt.x, markAt.y, at.z});
    if (host::Transform* plunger = pole.get()) {
        // The plunger's collider is switched on at the snap; TouchDown's plunger branch tests
        // isComplete but not isMoveComplete.
        if (auto* coll = plunger->getComponent<host::BoxCollider>()) coll->setEnabled(true);
    }
    isMoveComplete = true;
    // Ends the drag under a finger that is still down, so the syringe stays on its mark.
    isMoving = false;
    AudioManager::Instance().PlaySound(AudioConst::EMBED, 0);
}

void Game6Component::PushPlunger(host::Transform& syringe, const TouchEventData& touch) {
    // Only a push down counts: a unit of the finger's travel empties a full syringe.
    const float dy = touch.curPos.y - lastTouchPoint.y;
    // Upward or level moves return here, so the fill never rises again.
    if (dy >= 0.0f) return;
    // A move of -0.25 takes a full syringe to 0.75 and the plunger to 0.75 * 1.625 + 2.33 =
    // 3.54875.
    SetFillAmount(fillAmount + dy);
    // The clamp in SetFillAmount makes an overshoot exactly 0, so the last push falls through to
    // the finish, once.
    if (fillAmount > 0.0f) return;
    isTouching = false;
    isComplete = true;
    PlayCompleteEfc(syringe.position());
}

void Game6Component::ChangeColor() {
    // Steps through the colours and wraps: the first tap shows index 1, and index 5 is followed by
    // 0.
    curColorIndex = (curColorIndex + 1) % static_cast<int>(colors.size());
    if (host::SpriteRenderer* water = waterSprite.get())
        water->setColor32(colors[static_cast<std::size_t>(curColorIndex)]);
}

void Game6Component::SetFillAmount(float val) {
    // Clamped before use, so neither the liquid nor the plunger goes past its end. A missing
    // plunger is skipped and the fill still changes.
    fillAmount = std::clamp(val, 0.0f, 1.0f);
    LiquidFill::SetFill(waterSprite.get(), fillAmount);
    if (host::Transform* plunger = pole.get()) plunger->setLocalY(fillAmount * POLE_TRAVEL + POLE_BOTTOM);
}

}  // namespace Operation
