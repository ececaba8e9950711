/*
 * Toggles an item between open and closed on a tap, either at once by showing one of two model
 * parts or through a frame animation. With an animation, QuicklyTouch only records the direction
 * in anim and starts playback; AfterFrameStep waits for the end and then calls SetState. Until
 * then state keeps its old value, and that is what PackData saves.
 */
#include "items/framework/ClickChangerItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/TouchEventData.hpp"

void ClickChangerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    state = archiveData && archiveData->state == 1 ? State::Open : State::Close;
    host::Transform* modelTrans = model.get();
    frameAnim = modelTrans ? modelTrans->getComponent<FrameAnimation>() : nullptr;
    open = modelTrans ? modelTrans->findChild("Open") : nullptr;
    close = modelTrans ? modelTrans->findChild("Close") : nullptr;
    // SetState has no early exit for an equal state, so this brings collider and picture into line
    // with the loaded value. It needs the three handles above filled first.
    SetState(state);
}

void ClickChangerItem::SetState(State val) {
    state = val;
    const bool isOpen = state == State::Open;
    // The part's collider sits in the part's space; the item's in the model's.
    ColliderFromChild::Take(coll.get(), isOpen ? open.get() : close.get(), true);
    if (FrameAnimation* frames = frameAnim.get()) {
        if (isOpen) {
            frames->GotoLastFrame();
        } else {
            frames->GotoFirstFrame();
        }
        // With an animation the frames alone show the state; the two parts keep their active
        // flags.
        return;
    }
    VelTransform::SetObjectActive(open.get(), isOpen);
    VelTransform::SetObjectActive(close.get(), !isOpen);
}

void ClickChangerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim == Anim::Static) return;
    const FrameAnimation* frames = frameAnim.get();
    if (!frames || frames->isPlaying) return;
    // After a tap on a closed item anim is Open, so state becomes Open here, and with anim back at
    // Static taps count again.
    const State reached = anim == Anim::Open ? State::Open : State::Close;
    anim = Anim::Static;
    SetState(reached);
}

void ClickChangerItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (anim != Anim::Static) return;
    // Comes before any state change, because the sound is picked by the state being left.
    PlayOCSound();
    FrameAnimation* frames = frameAnim.get();
    if (state == State::Open) {
        if (!frames) {
            SetState(State::Close);
            return;
        }
        anim = Anim::Close;
        frames->PlayReversed();
    } else {
        if (!frames) {
            SetState(State::Open);
            return;
        }
        anim = Anim::Open;
        frames->Play(false);
    }
}

void ClickChangerItem::PlayOCSound() {
    const ItemData* row = itemData();
    if (!row || !row->quicklyClickSound || row->quicklyClickSound->size() != 2) return;
    Trace::Qebo("123");
    AudioManager::Instance().PlaySound((*row->quicklyClickSound)[state == State::Close ? 0 : 1], 0);
}

// The tap plays the open and close sounds itself.
void ClickChangerItem::PlayQuicklyClickSound() {}

void ClickChangerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Close is left out of the data; Init reads any value but 1 as Close.
    if (state == State::Open) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
