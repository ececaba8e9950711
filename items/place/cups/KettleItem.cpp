/*
 * Keeps a list of touched cups and, while dragged, picks one per frame to pour into. The trigger
 * callbacks fill and shrink the list and start or stop the pouring sound; GetTargetItem chooses
 * the cup and sets targetAngle, which UpdateTilt eases towards. A cup that becomes full leaves the
 * list, so the next search finds another.
 */
#include "items/place/cups/KettleItem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"
#include "items/place/cups/CupItem.hpp"

namespace {
// Multiplied by the frame time to give the lerp factor: a frame of 0.02 s uses 0.2.
constexpr float TILT_SPEED = 10.0f;
// Closer than this the tilt snaps to its target.
constexpr float TILT_SNAP = 0.4f;
}  // namespace

void KettleItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    auto* cup = dynamic_cast<CupItem*>(collData.item.get());
    if (!cup || !cup->CanAdd()) return;
    const host::Handle<CupItem> handle(cup);
    // A cup is listed once, so the count below reaches 1 only for the first cup and the looping
    // sound is not started again for further ones.
    if (std::find(targetItems.begin(), targetItems.end(), handle) != targetItems.end()) return;
    targetItems.push_back(handle);
    if (targetItems.size() == 1)
        AudioManager::Instance().PlayAudio(AudioConst::FRUIT_MACHINE, true, GetAudioPlayer(true));
}

void KettleItem::OnItemTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemTriggerExit(collData);
    RemoveTarget(collData.item.get());
}

void KettleItem::RemoveTarget(BaseItem* item) {
    auto* cup = dynamic_cast<CupItem*>(item);
    if (!cup) return;
    std::erase(targetItems, host::Handle<CupItem>(cup));
    // The sound goes on and the tilt stays while other cups are listed.
    if (!targetItems.empty()) return;
    targetAngle = 0.0f;
    RemoveAudioPlayer();
}

CupItem* KettleItem::GetTargetItem() {
    if (targetItems.empty()) {
        targetAngle = 0.0f;
        return nullptr;
    }
    selectIndex = -1;
    minDis = std::numeric_limits<float>::max();
    const host::Vec3 spout = GetPosition();
    for (std::size_t i = 0; i < targetItems.size(); ++i) {
        CupItem* cup = targetItems[i].get();
        // Cups that are gone or full are passed over but stay in the list.
        if (!cup || cup->isFull()) continue;
        const host::Vec3 at = cup->GetPosition();
        if (at.x > spout.x) continue;
        const float d = std::hypot(at.x - spout.x, at.y - spout.y);
        // With the kettle at x = 0 and cups level with it at -0.5, -0.3 and 0.2, the last is
        // skipped and -0.3 wins. On a tie the cup listed first is kept.
        if (d < minDis) {
            selectIndex = static_cast<int>(i);
            minDis = d;
        }
    }
    if (selectIndex == -1) {
        targetAngle = 0.0f;
        return nullptr;
    }
    targetAngle = POUR_ANGLE;
    return targetItems[static_cast<std::size_t>(selectIndex)].get();
}

void KettleItem::UpdateTilt(float dt) {
    // While the base's own turn runs, this must not write the rotation as well.
    if (rotateAnimType != RotateAnimType::Static || curAngle == targetAngle) return;
    // Easing alone only creeps closer; the snap makes both angles equal, so the test above ends
    // the work. At 44.7 of 45 degrees the gap of 0.3 snaps.
    if (std::fabs(MathUtil::DeltaAngle(curAngle, targetAngle)) < TILT_SNAP) {
        curAngle = targetAngle;
    } else {
        curAngle = MathUtil::LerpAngle(curAngle, targetAngle, TILT_SPEED * dt);
    }
    SetLocalRotation(0.0f, 0.0f, curAngle);
}

void KettleItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    // Runs before the search, so a target angle chosen in this frame is first eased towards in the
    // next.
    UpdateTilt(dt);
    if (!isDrag) return;
    CupItem* cup = GetTargetItem();
    targetItem = cup;
    if (!cup) return;
    // The liquid goes in before the colour, because UpdateMixColor weighs against the level that
    // includes it.
    cup->AddFill(CupItem::FILL_SPEED * dt);
    cup->UpdateMixColor(GetBodyColor());
    if (cup->fillAmount >= 1.0f) RemoveTarget(cup);
}

void KettleItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    targetItems.clear();
    RemoveAudioPlayer();
}
