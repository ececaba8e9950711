/*
 * Switches the lamp and announces its light to the rest of the game. A tap starts the animation;
 * switching off applies the new state at once, while switching on waits for the frame step to see
 * the animation end. Every change of state passes through SetState, which sets the light, fires
 * the event and picks the collider, and Init uses it too for the saved state.
 */
#include "items/medical/operating/OperationLampItem.hpp"

#include <string>
#include <utility>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"

void OperationLampItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        lightTrans = modelTrans->findChild("Light");
        frameAnim = modelTrans->getComponent<FrameAnimation>();
    }
    SetState(archiveData ? archiveData->state : static_cast<int>(State::Close), true);
}

void OperationLampItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim == Anim::Static) return;
    const FrameAnimation* frames = frameAnim.get();
    // Without a FrameAnimation there is nothing to wait for, so the lamp goes on at the next frame
    // step.
    if (frames && frames->isPlaying) return;
    if (anim == Anim::Open) SetState(static_cast<int>(State::Open), false);
    anim = Anim::Static;
}

void OperationLampItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Until the running animation ends, further taps are dropped, in both directions.
    if (anim != Anim::Static) return;
    AudioManager::Instance().PlaySound(AudioConst::LAMP_OPEN_CLOSE, 0);
    FrameAnimation* frames = frameAnim.get();
    if (state == State::Open) {
        if (frames) frames->PlayReversed();
        anim = Anim::Close;
        SetState(static_cast<int>(State::Close), false);
    } else {
        if (frames) frames->Play(false);
        // The state is still Close here, so a save taken while the lamp is opening stores it as
        // off.
        anim = Anim::Open;
    }
}

void OperationLampItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void OperationLampItem::SetState(int val, bool isChangeAnim) {
    // Only the two switch positions exist; any other saved number reads as on, as a lamp that is not off.
    state = val == static_cast<int>(State::Close) ? State::Close : State::Open;
    const bool on = state == State::Open;
    FrameAnimation* frames = frameAnim.get();
    // Only Init asks for the jump to an end frame. After a tap the animation is moving by itself,
    // and a jump would cut the reversed play short.
    if (isChangeAnim && frames) {
        if (on) {
            frames->GotoLastFrame();
        } else {
            frames->GotoFirstFrame();
        }
    }
    if (lightTrans) VelTransform::SetObjectActive(lightTrans, on);
    // The payload has two entries when off and a third, the light value, only when on, so a
    // listener must check the second before reading the third.
    std::vector<EventValue> payload{Index(), on};
    if (on) payload.emplace_back(LightValue());
    GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, std::move(payload)));
    host::Transform* modelTrans = model.get();
    // The collider follows the switch position, so it is taken anew from the matching child at
    // every change.
    ColliderFromChild::Take(coll.get(), modelTrans ? modelTrans->findChild(on ? "Open" : "Close") : nullptr,
                            false);
}

// With no row the value stays 0 and nothing is logged.
float OperationLampItem::LightValue() const {
    float value = 0.0f;
    const ItemData* row = itemData();
    if (row && !ScriptParams::Parse(row->scriptParams, value)) {
        Trace::LogError("operation lamp " + ConfigId() + ": scriptParams \"" + row->scriptParams +
                            "\" is not a light value, it adds none",
                        &object());
    }
    return value;
}
