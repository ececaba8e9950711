/*
 * Slides a model along local x in one second. A tap flips the state at once and starts the
 * movement; the after-frame step carries the model over and returns to Static, which is when the
 * next tap counts. The state thus names the destination, and a save made halfway stores where the
 * door is heading.
 */
#include "items/other/doors/SlidingDoorItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {
constexpr float MASK_Z = -0.00001f;
}  // namespace

void SlidingDoorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // No archive, or any value other than Right, reads as Left.
    state = archiveData && archiveData->state == static_cast<int>(State::Right) ? State::Right : State::Left;
    if (state == State::Right) VelTransform::SetLocalX(model.get(), RIGHT_POSITION);
    VelTransform::SetLocalZ(object().findChild("Mask"), MASK_Z);
}

void SlidingDoorItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (anim != Anim::Static) return;
    anim = state == State::Right ? Anim::MoveLeft : Anim::MoveRight;
    state = state == State::Right ? State::Left : State::Right;
    AudioManager::Instance().PlaySound("sound_sliding_door", 0);
    animTimer = 0.0f;
}

void SlidingDoorItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    animTimer = std::min(animTimer + object().world().time().deltaTime, 1.0f);
    // The timer counts up in both directions and is mirrored for the way left: at 0.25 the model
    // stands at 3.74 * 0.75 = 2.805.
    const float t = anim == Anim::MoveRight ? animTimer : 1.0f - animTimer;
    VelTransform::SetLocalX(model.get(), RIGHT_POSITION * t);
    if (animTimer >= 1.0f) anim = Anim::Static;
}

void SlidingDoorItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
