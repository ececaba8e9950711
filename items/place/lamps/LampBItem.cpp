/*
 * Runs a lamp through three states and keeps its light child, the animation and the place's light
 * in step. Init and QuicklyTouch both go through SetState, which stores the state and, for a
 * powered lamp outside the storage box, prepares the animation and calls LampLight::Announce.
 * HadEletric announces again when the power changes, and AfterFrameStep darkens a lamp that enters
 * the box.
 */
#include "items/place/lamps/LampBItem.hpp"

#include "core/anim/FrameAnimation.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/lamps/LampLight.hpp"

void LampBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) lightTrans = modelTrans->findChild("Light");
    if (host::Transform* light = lightTrans.get()) lightAnim = light->getComponent<FrameAnimation>();
    // Set before SetState, which reads it to decide whether to announce.
    inStorageBox = LampLight::InStorageBox(*this);
    // A lamp saved lit in the storage box comes out of it dark.
    SetState(archiveData && !inStorageBox ? archiveData->state : static_cast<int>(State::Close));
}

void LampBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // GoesOutInBox updates inStorageBox and fires the off-event itself where one is due, so the
    // state is written directly.
    if (LampLight::GoesOutInBox(*this, inStorageBox, IsLit(), lightTrans && hadEletric, lightTrans.get()))
        state = State::Close;
}

void LampBItem::PlayClickSound() {}

void LampBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    switch (state) {
        case State::Close:
            LampLight::PlaySwitchSound(*this, 0, 1);
            SetState(static_cast<int>(State::Open));
            break;
        case State::Open:
            // Entry 0 again, but asked for from a list of at least two; a single-entry list gives
            // the default sound here.
            LampLight::PlaySwitchSound(*this, 0, 2);
            SetState(static_cast<int>(State::PlayAnim));
            break;
        case State::PlayAnim:
            LampLight::PlaySwitchSound(*this, 1, 2);
            SetState(static_cast<int>(State::Close));
            break;
    }
}

void LampBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void LampBItem::SetState(int val) {
    // A saved number outside the three reads as off.
    state = val == static_cast<int>(State::Open)       ? State::Open
            : val == static_cast<int>(State::PlayAnim) ? State::PlayAnim
                                                       : State::Close;
    if (!lightTrans || !hadEletric || inStorageBox) return;
    if (IsLit()) InitAnimState();
    LampLight::Announce(*this, lightTrans.get(), IsLit());
}

void LampBItem::HadEletric(bool val) {
    if (val == hadEletric) return;
    hadEletric = val;
    // The state stays as it is, so a lit lamp that loses power lights again when the power
    // returns.
    if (!IsLit() || !lightTrans || inStorageBox) return;
    if (hadEletric) InitAnimState();
    LampLight::Announce(*this, lightTrans.get(), hadEletric);
}

void LampBItem::InitAnimState() {
    FrameAnimation* anim = lightAnim.get();
    if (!anim) return;
    if (state == State::Open) {
        anim->Stop();
        anim->GotoFirstFrame();
    } else {
        anim->Play(true);
    }
}
