/*
 * Rolls a shutter between two heights read from marker children and keeps light, colliders and
 * state in step with it. State changes go through SetState: a reset calls it with the shutter
 * placed at once, a tap calls it with the shutter left to the after-frame step. Light and
 * colliders therefore switch as the movement starts, not when it ends. The light is announced as a
 * global event.
 */
#include "items/other/doors/RollingDoorItem.hpp"

#include <algorithm>
#include <vector>

#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/GameConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
// The shutter moves at half a unit of its way per second.
constexpr float ANIM_SPEED = 0.5f;
}  // namespace

void RollingDoorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    door = modelTrans ? modelTrans->findChild("Door") : nullptr;
    open = modelTrans ? modelTrans->findChild("Open") : nullptr;
    close = modelTrans ? modelTrans->findChild("Close") : nullptr;
    // A missing marker leaves its height at 0.
    if (open) openY = open->localPosition().y;
    if (close) closeY = close->localPosition().y;
    const ItemData* row = itemData();
    // An empty text passes without a warning and means no light; only a text that does not parse
    // is reported.
    if (row && !row->scriptParams.empty() && !ScriptParams::Parse(row->scriptParams, lightVal)) {
        Trace::LogWarning("rolling door " + ConfigId() + ": scriptParams \"" + row->scriptParams +
                              "\" is not a light value, it lets in none",
                          &object());
    }
}

void RollingDoorItem::ResetState() {
    BaseItem::ResetState();
    SetState(archiveData ? archiveData->state : static_cast<int>(State::Open), true);
}

// The height and the light come before the early return on purpose: a saved Open equals the
// starting state, yet the shutter must still be placed and its light announced. Colliders are
// touched only on a real change.
void RollingDoorItem::SetState(int val, bool updateDoorPos) {
    // Any number other than Close counts as Open, so a stray 7 in a save gives an open shutter.
    const State next = val == static_cast<int>(State::Close) ? State::Close : State::Open;
    if (updateDoorPos) VelTransform::SetLocalY(door.get(), next == State::Close ? closeY : openY);
    IsLightOn(next == State::Open);
    if (next == state) return;
    state = next;
    const bool isOpen = state == State::Open;
    ColliderFromChild::Take(coll.get(), (isOpen ? open : close).get(), true);
    SetPlatformColliderEnable(isOpen);
    SetChildsColliderEnabled(isOpen);
}

void RollingDoorItem::IsLightOn(bool val) {
    if (lightVal <= 0.0f) return;
    // A shutter carried in the storage box lights no place.
    const bool inStorageBox = archiveData && archiveData->layer == GameConst::LAYER_STORAGE_BOX;
    // The payload has two forms: index, true and the light value when lit, or just index and false
    // when dark.
    std::vector<EventValue> payload{Index(), val && !inStorageBox};
    if (val && !inStorageBox) payload.emplace_back(lightVal);
    GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, std::move(payload)));
}

void RollingDoorItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (anim != Anim::None) return;
    const bool goingUp = state == State::Close;
    anim = goingUp ? Anim::Up : Anim::Down;
    // Taps are accepted only at rest, so the movement can start from a fixed end instead of the
    // shutter's present height.
    curY = goingUp ? closeY : openY;
    targetY = goingUp ? openY : closeY;
    animTimer = 0.0f;
    // False leaves the shutter where it stands; true would jump it to its target before the first
    // step of the movement.
    SetState(static_cast<int>(goingUp ? State::Open : State::Close), false);
    // The sound named for closing goes with the shutter rolling up, the one named for opening with it
    // coming down.
    PlayAudio(goingUp ? "sound_rolling_door_close" : "sound_rolling_door_open", false);
}

void RollingDoorItem::AfterFrameStep() {
    if (anim == Anim::None) return;
    animTimer = std::min(animTimer + ANIM_SPEED * object().world().time().deltaTime, 1.0f);
    // curY stays the starting height for the whole movement and is not updated here. From 0 to 3,
    // a timer of 0.5, reached after one second, puts the shutter at 1.5.
    VelTransform::SetLocalY(door.get(), curY + (targetY - curY) * animTimer);
    if (animTimer < 1.0f) return;
    anim = Anim::None;
    RemoveAudioPlayer();
}

bool RollingDoorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                 bool updatePosition) {
    // A refused item leaves here with its colliders untouched.
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Behind the lowered shutter: out of reach until it goes up.
    if (state == State::Close) item->SetAllCollidersEnabled(false);
    return true;
}

void RollingDoorItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
