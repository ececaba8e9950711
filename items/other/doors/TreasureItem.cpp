/*
 * Switches a chest from closed to open. SetState trades the chest's own collider for those of its
 * platforms and leaves the lid to its callers: Init jumps it to the last frame, OpenStatue plays
 * it.
 */
#include "items/other/doors/TreasureItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"

namespace {
constexpr float DOOR_Z = -0.00002f;
}  // namespace

void TreasureItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* mask = frontMask.get();
    door = mask ? mask->findChild("Door") : nullptr;
    VelTransform::SetLocalZ(door.get(), DOOR_Z);
    if (archiveData) SetState(archiveData->state);
    // Tested after the saved state is applied, so a chest loaded open shows its lid raised without
    // replaying the movement.
    if (state != State::Open) return;
    if (FrameAnimation* frames = DoorAnim()) frames->GotoLastFrame();
}

FrameAnimation* TreasureItem::DoorAnim() const {
    host::Transform* lid = door.get();
    return lid ? lid->getComponent<FrameAnimation>() : nullptr;
}

void TreasureItem::SetState(int val) {
    const State next = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    if (next == state) return;
    state = next;
    // Only opening touches the colliders; any saved value other than Open has already been read as
    // Close.
    if (state != State::Open) return;
    SetColliderEnabled(false);
    SetPlatformColliderEnable(true);
}

void TreasureItem::OpenStatue() {
    SetState(static_cast<int>(State::Open));
    if (FrameAnimation* frames = DoorAnim()) frames->Play(false);
}

void TreasureItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
