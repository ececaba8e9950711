/*
 * Turns the blades by integrating a speed that ramps up or down each frame. The state only says
 * which way the speed is heading, so the blades keep turning for a while after the fan is switched
 * off. State and blade angle are saved, but speed is not: a fan saved while running spins up again
 * from rest.
 */
#include "items/other/home/FanItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"

void FanItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    fan = modelTrans ? modelTrans->find("Fan") : nullptr;
    // A saved Rotate also restarts the hum here, through the same path as a tap.
    SetState(archiveData ? archiveData->state : 0);
    angle = archiveData ? static_cast<float>(archiveData->intParam1) : 0.0f;
    if (angle != 0.0f && fan) fan->setRotation(angle);
}

void FanItem::SetState(int val) {
    const State target = val == static_cast<int>(State::Rotate) ? State::Rotate : State::Static;
    if (target == state) return;
    state = target;
    const ItemData* row = itemData();
    if (state == State::Rotate) {
        // Only a fan configured with "1" hums; others turn silently.
        if (row && row->scriptParams == "1")
            AudioManager::Instance().PlayAudio("sound_fan_1", true, GetAudioPlayer(true));
    } else {
        // Runs for silent fans too; the sound ends at once while the blades are still slowing
        // down.
        RemoveAudioPlayer();
    }
}

void FanItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    SetState(static_cast<int>(state == State::Rotate ? State::Static : State::Rotate));
}

void FanItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (state == State::Rotate) {
        // From rest to 360 takes two seconds: after 0.5 s the speed is 90. The clamp keeps a long
        // frame from overshooting.
        speed = std::min(speed + ACCELERATION * dt, MAX_SPEED);
    } else if (speed > 0.0f) {
        speed = std::max(speed - ACCELERATION * dt, 0.0f);
    }
    if (speed <= 0.0f) return;
    angle -= speed * dt;
    if (host::Transform* blades = fan.get()) blades->setRotation(angle);
}

void FanItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (state != State::Static) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
    const host::Transform* blades = fan.get();
    // Whole degrees only, as the cast drops the fraction; without blades the last computed angle
    // is kept.
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(static_cast<int>(blades ? blades->rotation() : angle)));
}
