/*
 * Decides which dropped items the bin takes, tells where they fly to, and plays the squash that
 * follows. PlayDestroyShakeAnim only arms the animation by resetting the timer; AfterFrameStep
 * then advances it through StepSquash until it returns to Static.
 */
#include "items/place/bathroom/TrashcanItem.hpp"

#include <cmath>

#include "host/core/world.hpp"

namespace {
constexpr float SQUASH_TIME = 0.1f;
constexpr float SQUASH_WIDE = 1.1f;
constexpr float SQUASH_LOW = 0.9f;
// How far below the opening a dropped item may be and still go in.
constexpr float MOUTH_MARGIN = 0.5f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void TrashcanItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* point = modelTrans ? modelTrans->findChild("DestroyPoint") : nullptr;
    destoryPoint = point ? host::Handle<host::Transform>(point) : host::Handle<host::Transform>();
}

host::Transform* TrashcanItem::GetDestroyPoint() {
    if (host::Transform* point = destoryPoint.get()) return point;
    return BaseItem::GetDestroyPoint();
}

bool TrashcanItem::CanDestroyItem(BaseItem* item) {
    if (!item) return false;
    // Only height is tested, and there is no upper limit: with the point at y 2.0, an item at 1.5
    // is taken and one at 1.4 is not.
    return item->object().position().y >= GetDestroyPoint()->position().y - MOUTH_MARGIN;
}

void TrashcanItem::PlayDestroyShakeAnim() {
    BaseItem::PlayDestroyShakeAnim();
    anim = Anim::Shake;
    animTimer = 0.0f;
}

void TrashcanItem::AfterFrameStep() {
    StepSquash(&object());
}

void TrashcanItem::StepSquash(host::Transform* target) {
    if (anim != Anim::Shake) return;
    animTimer += object().world().time().deltaTime;
    float sx = 1.0f;
    float sy = 1.0f;
    // The first 0.1 s widens and flattens, the second 0.1 s undoes it: at 0.05 s and again at 0.15
    // s the scale is 1.05 by 0.95.
    if (animTimer <= SQUASH_TIME) {
        const float t = animTimer / SQUASH_TIME;
        sx = Lerp(1.0f, SQUASH_WIDE, t);
        sy = Lerp(1.0f, SQUASH_LOW, t);
    } else if (animTimer <= 2.0f * SQUASH_TIME) {
        const float t = (animTimer - SQUASH_TIME) / SQUASH_TIME;
        sx = Lerp(SQUASH_WIDE, 1.0f, t);
        sy = Lerp(SQUASH_LOW, 1.0f, t);
    } else {
        // sx and sy are still 1 here, so this last frame restores the resting size exactly,
        // however far the timer overshot.
        anim = Anim::Static;
    }
    if (!target) return;
    // The squash keeps the way the target faces: its mirrored scale is its facing.
    const host::Vec3 scale = target->localScale();
    // x and y are set outright, not multiplied, so the target's resting size is taken as 1: a
    // mirrored target goes from -1 to -1.1 and back.
    target->setLocalScale({std::copysign(sx, scale.x), sy, scale.z});
}
