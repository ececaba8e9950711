/*
 * Plays a one-shot animation as a small stage machine. SetPoints has to come before PlayAnim,
 * which checks its needs and resets alpha, stage and position. From then on onAfterFrame works on
 * one stage per frame, until the fade-out ends and the object destroys itself.
 */
#include "core/widgets/MoveAnimAObject.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"

namespace {
constexpr float kArrived = 0.00001f;
}

void MoveAnimAObject::SetAlpha(float alpha) {
    curAlpha = alpha;
    if (host::SpriteRenderer* sprite = spriteRender.get()) sprite->setColor({1.0f, 1.0f, 1.0f, alpha});
}

void MoveAnimAObject::PlayAnim() {
    // The renderer may have been added after this component.
    if (!spriteRender) spriteRender = getComponent<host::SpriteRenderer>();
    if (points.size() < 2 || !spriteRender) return;
    isPlay = true;
    stage = FadeIn;
    // Point 0 is the starting position, so travel heads for point 1 first.
    curPointIndex = 1;
    SetAlpha(0.0f);
    object().setLocalPosition(points[0]);
}

void MoveAnimAObject::DestroySelf() {
    object().destroy();
}

void MoveAnimAObject::onAfterFrame() {
    if (!isPlay) return;
    const float dt = host::time().deltaTime;
    switch (stage) {
        case FadeIn:
            // Alpha changes by 1 per second, so a full fade takes one second.
            SetAlpha(curAlpha + dt);
            if (curAlpha >= 1.0f) stage = Travel;
            break;
        case Travel: {
            const host::Vec2 at = object().localPosition().xy();
            const host::Vec2 target = points[curPointIndex].xy();
            const host::Vec2 way = target - at;
            const float distance = way.length();
            const float reach = speed * dt;
            // Taking the target when the step reaches it prevents overshoot and also catches a
            // distance of 0 before the division. With speed 1 and dt 0.1, a point 0.05 away is
            // reached at once, while one 0.5 away is approached by a fifth of the way.
            const host::Vec2 next = distance <= reach ? target : at + way * (reach / distance);
            // Travel is flat: z becomes 0, and only the first point's z is used, during the
            // fade-in.
            object().setLocalPosition({next.x, next.y, 0.0f});
            // At most one point is passed per frame; what is left of the step is not carried on to
            // the next point.
            if ((target - next).length() < kArrived) {
                ++curPointIndex;
                if (curPointIndex >= points.size()) stage = FadeOut;
            }
            break;
        }
        case FadeOut:
            SetAlpha(curAlpha - dt);
            if (curAlpha <= 0.0f) {
                isPlay = false;
                stage = Done;
                DestroySelf();
            }
            break;
        default:
            break;
    }
}
