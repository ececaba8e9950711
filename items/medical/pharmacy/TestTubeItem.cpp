/*
 * Tilts the tube towards targetAngle and moves liquid into the nearest suitable tube it touches.
 * The trigger callbacks keep targetItems and set the angle, and LatedUpdateFill uses both each
 * frame, falling back to the cup's own step when there is nobody to pour into. Tubes leave the
 * list when contact ends, when they are full or when the finger lifts.
 */
#include "items/medical/pharmacy/TestTubeItem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ColliderData.hpp"

namespace {
constexpr float POUR_TILT = 45.0f;
// Of the level per second, out of the pourer and into the receiver.
constexpr float POUR_SPEED = 0.5f;
// In degrees. The easing covers a share of what is left, so without a snap it would only creep
// closer.
constexpr float TILT_SNAP = 0.4f;
// Of the remaining angle per second.
constexpr float TILT_SPEED = 10.0f;
}  // namespace

void TestTubeItem::UpdateTilt(float dt) {
    if (rotateAnimType != RotateAnimType::Static || curAngle == targetAngle) return;
    angleDif = std::fabs(curAngle - targetAngle);
    // Going from 350 to 0 gives 350, which is really 10 the other way round.
    if (angleDif > 180.0f) angleDif = std::fabs(angleDif - 360.0f);
    if (angleDif < TILT_SNAP) {
        curAngle = targetAngle;
    } else {
        // The shorter way about the circle.
        float delta = std::fmod(targetAngle - curAngle + 540.0f, 360.0f) - 180.0f;
        // For 350 to 0 the delta is fmod(190, 360) - 180 = 10, so the angle rises. The cap at 1
        // stops a frame longer than 0.1 s from overshooting.
        curAngle += delta * std::min(1.0f, TILT_SPEED * dt);
    }
    VelTransform::SetLocalRotationZ(&object(), curAngle);
}

void TestTubeItem::LatedUpdateFill() {
    const float dt = object().world().time().deltaTime;
    // Runs before the target check, so a tube with nobody to pour into can still turn upright.
    UpdateTilt(dt);
    TestTubeItem* target = fillAmount > 0.0f ? GetTargetItem() : nullptr;
    if (!target) {
        CupItem::LatedUpdateFill();
        return;
    }
    MinusFill(POUR_SPEED * dt);
    target->AddFill(POUR_SPEED * dt);
    if (waterSprite) {
        const host::Color32 c = waterSprite->color32();
        target->UpdateMixColor(Color32{c.r, c.g, c.b, c.a});
    }
    if (target->isFull()) RemoveTarget(target);
    if (fillAmount <= 0.0f) {
        targetAngle = 0.0f;
        SetFillAmount(0.0f);
    }
}

TestTubeItem* TestTubeItem::GetTargetItem() const {
    const host::Vec3 own = GetPosition();
    TestTubeItem* nearest = nullptr;
    float minDis = std::numeric_limits<float>::max();
    for (const host::Handle<TestTubeItem>& tube : targetItems) {
        if (!tube) continue;
        const host::Vec3 at = tube->GetPosition();
        // A tube on the right stays listed and is looked at again next frame, so it can become the
        // target once this one is dragged past it.
        if (at.x > own.x) continue;
        const float tempDis = (at - own).xy().length();
        if (tempDis < minDis) {
            minDis = tempDis;
            nearest = tube.get();
        }
    }
    return nearest;
}

void TestTubeItem::OnItemTriggerEnter(const ColliderData& collData) {
    CupItem::OnItemTriggerEnter(collData);
    auto* tube = dynamic_cast<TestTubeItem*>(collData.item.get());
    if (!tube || tube == this || tube->ScriptType() != ItemScriptTypeConst::TEST_TUBE || tube->isFull() ||
        fillAmount <= 0.0f)
        return;
    targetAngle = POUR_TILT;
    if (std::ranges::none_of(targetItems, [tube](const auto& listed) { return listed.get() == tube; }))
        targetItems.emplace_back(tube);
}

void TestTubeItem::OnItemTriggerExit(const ColliderData& collData) {
    CupItem::OnItemTriggerExit(collData);
    RemoveTarget(collData.item.get());
}

void TestTubeItem::RemoveTarget(const BaseItem* item) {
    if (!dynamic_cast<const TestTubeItem*>(item)) return;
    // Handles whose tube is gone are dropped too, or they would keep the list from emptying and
    // the tube from turning back.
    std::erase_if(targetItems, [item](const auto& listed) { return listed.get() == item || !listed; });
    if (targetItems.empty()) targetAngle = 0.0f;
}

void TestTubeItem::TouchUp(TouchEventData& touchEventData) {
    CupItem::TouchUp(touchEventData);
    targetItems.clear();
}
