/*
 * Slides two doors between two places and keeps the cabinet's box, shelves and contents in step
 * with them. A tap picks a door, flips its stored state at once and has UpdatePlatformState refit
 * the colliders, while AfterFrameStep only moves the door towards its new place. The stored
 * states, not the doors' positions, decide what is open, and they are what is saved.
 */
#include "items/place/furniture/PushPullCabinetItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {
constexpr int LEFT_DOOR = 0;
constexpr int RIGHT_DOOR = 1;

float LocalX(const host::Transform* trans) {
    return trans ? trans->localPosition().x : 0.0f;
}
}  // namespace

void PushPullCabinetItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // The built box has to be read before UpdatePlatformState can put an open shape on it;
    // otherwise there would be no closed shape to go back to.
    if (const host::BoxCollider* box = coll.get()) {
        closeCollOffset = box->offset();
        closeCollSize = box->size();
    }
    host::Transform* modelTrans = model.get();
    leftDoor = modelTrans ? modelTrans->find("Front/LeftDoor") : nullptr;
    rightDoor = modelTrans ? modelTrans->find("Front/RightDoor") : nullptr;
    doors.Init({leftDoor.get(), rightDoor.get()});
    // Both places are read before a restored state moves a door, since each door's built x is also
    // the place the other one slides to.
    leftX = LocalX(leftDoor.get());
    rightX = LocalX(rightDoor.get());
    if (archiveData) {
        // Only the number of the opposite half moves a door from where it was built: a saved 7
        // would leave the left door left and the right door right.
        SetLeftDoorState(archiveData->intParam1 == static_cast<int>(State::Right) ? State::Right
                                                                                  : State::Left);
        SetRightDoorState(archiveData->intParam2 == static_cast<int>(State::Left) ? State::Left
                                                                                  : State::Right);
    }
    if (leftDoorState == State::Right) VelTransform::SetLocalX(leftDoor.get(), rightX);
    if (rightDoorState == State::Left) VelTransform::SetLocalX(rightDoor.get(), leftX);
    // An item made at run time gets no reset: it takes its shape from the start.
    UpdatePlatformState();
}

void PushPullCabinetItem::ResetState() {
    BaseItem::ResetState();
    // The box and colliders are fitted again after the base reset, since the doors' states are
    // known only to this class.
    UpdatePlatformState();
}

void PushPullCabinetItem::UpdatePlatformState() {
    // A cabinet without platforms keeps its box and its contents' colliders untouched, whatever
    // its doors do.
    if (platforms.empty()) return;
    host::BoxCollider* box = coll.get();
    const bool closed = IsClosed();
    if (closed) {
        if (box) {
            box->setOffset(closeCollOffset);
            box->setSize(closeCollSize);
        }
    } else {
        const host::Transform* modelTrans = model.get();
        // Reached only with both doors in the same half, so the left door alone tells which half
        // that is.
        const char* shape = leftDoorState == State::Left ? "LeftColl" : "RightColl";
        ColliderFromChild::Take(box, modelTrans ? modelTrans->findChild(shape) : nullptr, false);
    }
    SetPlatformColliderEnable(!closed);
    SetChildsColliderEnabled(!closed);
}

// The doors' own sound plays instead.
void PushPullCabinetItem::PlayClickSound() {}

void PushPullCabinetItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // One door moves at a time, as anim and curX hold a single slide: a tap during it does nothing
    // more than the base call.
    if (anim != Anim::Static) return;
    const host::Object* hit = ItemButtons::HitAt(object().world(), touchEventData.curPos, doors.Layer());
    if (!hit) return;
    const int door = doors.IndexOf(hit);
    if (door == LEFT_DOOR) {
        const bool toLeft = leftDoorState == State::Right;
        anim = toLeft ? Anim::LeftDoorMoveLeft : Anim::LeftDoorMoveRight;
        // The slide starts from the place the door is leaving. With leftX at -0.75 and rightX at
        // 0.75, a move to the left runs from 0.75 to -0.75 and takes half a second at 3 units per
        // second.
        curX = toLeft ? rightX : leftX;
        SetLeftDoorState(toLeft ? State::Left : State::Right);
        // The state has already flipped, so shelves and contents become reachable, or stop being
        // so, at the tap and not when the door arrives.
        UpdatePlatformState();
    } else if (door == RIGHT_DOOR) {
        const bool toLeft = rightDoorState == State::Right;
        anim = toLeft ? Anim::RightDoorMoveLeft : Anim::RightDoorMoveRight;
        curX = toLeft ? rightX : leftX;
        SetRightDoorState(toLeft ? State::Left : State::Right);
        UpdatePlatformState();
    }
    const ItemData* row = itemData();
    if (row && row->clickSound && !row->clickSound->empty()) {
        AudioManager::Instance().PlaySound(row->clickSound->front(), 0);
    }
}

void PushPullCabinetItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    const bool leftDoorMoves = anim == Anim::LeftDoorMoveLeft || anim == Anim::LeftDoorMoveRight;
    const bool toLeft = anim == Anim::LeftDoorMoveLeft || anim == Anim::RightDoorMoveLeft;
    const float target = toLeft ? leftX : rightX;
    curX = MathUtil::MoveTowards(curX, target, DOOR_SPEED * object().world().time().deltaTime);
    // The exact comparison relies on MoveTowards returning the target itself once it is within one
    // step. The last position is still written below, so the door ends exactly in its place.
    if (curX == target) anim = Anim::Static;
    VelTransform::SetLocalX((leftDoorMoves ? leftDoor : rightDoor).get(), curX);
}

bool PushPullCabinetItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                     bool updatePosition) {
    // An item the base refuses keeps its colliders as they were.
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Put away behind the doors: out of reach until a half opens.
    if (!platforms.empty() && IsClosed()) item->SetAllCollidersEnabled(false);
    return true;
}

void PushPullCabinetItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Left is saved as 0 and Right as 1: the cabinet as built gives 0 and 1, and both doors in the
    // right half give 1 and 1.
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(static_cast<int>(leftDoorState)));
    obj.Set(AttributeName::INT_PARAM_2, JsonValue(static_cast<int>(rightDoorState)));
}
