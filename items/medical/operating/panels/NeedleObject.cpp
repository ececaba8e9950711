/*
 * Moves a splinter along its wound's local y axis and plays its exit. AddProgress follows the
 * finger while it is held and onFrame slides it back once let go; both go through SetY, which
 * keeps position, percent and swelling in step. Reaching targetY starts PlayDestoryAnim, and from
 * then on PlayAnim runs the splinter until the panel is told.
 */
#include "items/medical/operating/panels/NeedleObject.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "items/medical/operating/panels/Game7Component.hpp"

namespace Operation {

void NeedleObject::onCreate() {
    sprite = object().getComponent<host::SpriteRenderer>();
    host::Transform* wound = object().parent();
    host::Transform* swell = wound ? wound->findChild("Point") : nullptr;
    point = swell;
    if (host::Transform* shown = swell ? swell->findChild("Sprite") : nullptr)
        pointSprite = shown->getComponent<host::SpriteRenderer>();
    curY = startY = object().localPosition().y;
    targetY = startY + totalY;
}

void NeedleObject::AddProgress(float valX, float valY) {
    if (!isTouch) return;
    const host::Vec3 at = object().position();
    // The move is applied in world space and read back as local y, so a turned wound converts it
    // by itself. SetY then drops the sideways part by putting x back to 0.
    object().setPosition({at.x + valX, at.y + valY, at.z});
    curY = object().localPosition().y;
    if (curY >= targetY) {
        // Lets go by itself, so further moves of the same finger are ignored.
        isTouch = false;
        curY = targetY;
        PlayDestoryAnim();
        AudioManager::Instance().PlaySound(AudioConst::EMBED, 0);
    } else if (curY <= startY) {
        curY = startY;
    }
    SetY(curY);
}

void NeedleObject::PlayDestoryAnim() {
    if (isDestory) return;
    isDestory = true;
    isPlayAnim = true;
    animTimer = 0.0f;
    animStage = 0;
    if (auto* coll = object().getComponent<host::BoxCollider>()) {
        // Off at once: the collider itself goes only at the end of the frame.
        coll->setEnabled(false);
        coll->destroy();
    }
}

void NeedleObject::onFrame() {
    const float dt = object().world().time().deltaTime;
    // A popped splinter must not slide back, hence the isDestory test. The max stops it at rest,
    // which even a full pull of 0.2 reaches in 0.1 s.
    if (!isTouch && !isDestory && curY != startY) SetY(std::max(startY, curY - SLIDE_BACK_SPEED * dt));
    if (isPlayAnim) PlayAnim(dt);
}

void NeedleObject::PlayAnim(float dt) {
    if (animStage == 0) {
        animTimer += SWELL_SHRINK_SPEED * dt;
        const float t = std::min(animTimer, 1.0f);
        // Takes over from the full pull without a jump: 3 at t = 0, 2 at t = 0.5, 1 at the end.
        SetSwell(1.0f + SWELL_GROWTH * (1.0f - t));
        if (animTimer >= 1.0f) {
            animStage = 1;
            animTimer = 0.0f;
        }
        return;
    }
    animTimer += dt;
    const float alpha = std::max(0.0f, 1.0f - animTimer);
    for (host::SpriteRenderer* faded : {sprite.get(), pointSprite.get()}) {
        if (faded) faded->setColor({1.0f, 1.0f, 1.0f, alpha});
    }
    if (animTimer < 1.0f) return;
    isPlayAnim = false;
    object().setActive(false);
    Game7Component* panel = component.get();
    host::Transform* swell = point.get();
    // The swelling belongs to the wound, not to the splinter, so hiding the splinter leaves its
    // position readable.
    if (panel && swell) panel->Complete(swell->position());
}

void NeedleObject::SetY(float val) {
    curY = val;
    object().setLocalPosition({0.0f, curY, object().localPosition().z});
    // Pulled 0.1 out of 0.2, percent is 0.5 and the swelling is 2 high.
    percent = (curY - startY) / totalY;
    SetSwell(percent * SWELL_GROWTH + 1.0f);
}

void NeedleObject::SetSwell(float scaleY) {
    host::Transform* swell = point.get();
    if (!swell) return;
    const host::Vec3 scale = swell->localScale();
    swell->setLocalScale({scale.x, scaleY, scale.z});
}

}  // namespace Operation
