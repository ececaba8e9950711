/*
 * Runs a door in two steps: a tap starts the mask's animation and notes its direction in anim, and
 * the frame step applies the new state once playback has ended. Loading, resetting and finished
 * animations all go through SetState, which brings the collider shape, the mask and the contents
 * in line with state. Without a frame animation the tap calls SetState at once and anim stays
 * Static.
 */
#include "items/framework/ContainerItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/TouchEventData.hpp"

void ContainerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // The archived number may match neither enum value; the SetState call at the end of Init turns
    // anything but 1 into Close.
    if (archiveData) state = static_cast<State>(archiveData->state);
    host::Transform* mask = frontMask.get();
    frameAnim = mask ? mask->getComponent<FrameAnimation>() : nullptr;
    host::Transform* modelTrans = model.get();
    open = modelTrans ? modelTrans->findChild("Open") : nullptr;
    close = modelTrans ? modelTrans->findChild("Close") : nullptr;
    // An item made at run time (created or changed) gets no reset: it shows its state from the start.
    SetState(static_cast<int>(state));
}

void ContainerItem::ResetState() {
    BaseItem::ResetState();
    SetState(static_cast<int>(state));
}

void ContainerItem::SetState(int val) {
    state = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    const bool isOpen = state == State::Open;
    if (isOpen) {
        SetOpenColl();
    } else {
        SetCloseColl();
    }
    if (FrameAnimation* frames = frameAnim.get()) {
        if (isOpen) {
            frames->GotoLastFrame();
        } else {
            frames->GotoFirstFrame();
        }
    } else {
        // Without a door animation the front mask is the closed door.
        VelTransform::SetObjectActive(frontMask.get(), !isOpen);
    }
    SetPlatformColliderEnable(isOpen);
    SetChildsColliderEnabled(isOpen);
}

void ContainerItem::SetOpenColl() {
    // The child's local position is left out of the offset. If either collider is missing, the
    // item keeps the shape it had.
    ColliderFromChild::Take(coll.get(), open.get(), false);
}

void ContainerItem::SetCloseColl() {
    ColliderFromChild::Take(coll.get(), close.get(), false);
}

bool ContainerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                               bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Put away behind a closed door: out of reach until it opens.
    if (state == State::Close) item->SetAllCollidersEnabled(false);
    return true;
}

// The door sounds are the open and close sounds; a press plays nothing.
void ContainerItem::PlayClickSound() {}

void ContainerItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Taps are ignored while the door moves, so state below is still the side the movement starts
    // from and a running animation is never reversed midway.
    if (anim != Anim::Static) return;
    FrameAnimation* frames = frameAnim.get();
    if (state == State::Open) {
        if (frames) {
            anim = Anim::Close;
            frames->PlayReversed();
        } else {
            SetState(static_cast<int>(State::Close));
        }
        PlayOCSound(false);
    } else {
        if (frames) {
            anim = Anim::Open;
            frames->Play(false);
        } else {
            SetState(static_cast<int>(State::Open));
        }
        PlayOCSound(true);
    }
}

void ContainerItem::PlayOCSound(bool isOpen) {
    const ItemData* row = itemData();
    if (!row || !row->clickSound || row->clickSound->size() < 2) return;
    AudioManager::Instance().PlaySound((*row->clickSound)[isOpen ? 0 : 1], 0);
}

void ContainerItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    const FrameAnimation* frames = frameAnim.get();
    // A frame animation that has gone counts as finished, so the door cannot stay stuck between
    // its two states.
    if (frames && frames->isPlaying) return;
    // The state (colliders, contents) changes only once the door has finished moving.
    const State reached = anim == Anim::Open ? State::Open : State::Close;
    anim = Anim::Static;
    SetState(static_cast<int>(reached));
}

void ContainerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Only an open door is written, as 1. While the opening animation runs state is still Close,
    // so data packed then describes a closed door.
    if (state != State::Close) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
