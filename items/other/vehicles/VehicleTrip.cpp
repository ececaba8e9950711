/*
 * Holds the steps that trips have in common, as free functions and two small counters. The owner
 * calls Start on a Drive or sets the timer of a DepartureWait, then calls Step once a frame with
 * the frame time.
 */
#include "items/other/vehicles/VehicleTrip.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/ui/SceneType.hpp"
#include "core/util/NumberFormat.hpp"

namespace VehicleTrip {

bool IsPlace(int sceneId) {
    // A number for which PlaceIdOf gives 0 is no place.
    return PlaceIdOf(static_cast<SceneType>(sceneId)) != 0;
}

void RefuseDeparture() {
    AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
}

void LockTouch() {
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CAN_TOUCH_UI, false));
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CAN_TOUCH_SCENE, false));
}

void PackNoNodeLists(JsonValue& obj) {
    for (const char* key : {AttributeName::FRONT_NODES, AttributeName::AHEAD_NODES,
                            AttributeName::BEHIND_NODES, AttributeName::BACK_NODES}) {
        obj.Set(key, JsonValue());
    }
}

void PackParked(JsonValue& obj, float x, float y) {
    obj.Set(AttributeName::X, JsonValue(NumberFormat::FormatFixed(x, 5)));
    obj.Set(AttributeName::Y, JsonValue(NumberFormat::FormatFixed(y, 5)));
}

void Drive::Start(float from, float to, float unitsPerSecond) {
    curX = startX = from;
    targetX = to;
    // From 0 to 62 the speed is positive, from 5 to 0 negative. With equal ends it is positive,
    // and the first step arrives.
    speed = to < from ? -unitsPerSecond : unitsPerSecond;
}

bool Drive::Step(float dt) {
    curX += dt * speed;
    // The comparison turns with the direction, so a step that overshoots still counts as arrival
    // and is then set back onto the target.
    const bool arrived = speed < 0.0f ? curX <= targetX : curX >= targetX;
    if (arrived) curX = targetX;
    return arrived;
}

void DepartureWait::Step(float dt, const char* eventName, int sceneId) {
    // A timer at or below 0 means no wait is running. This return makes the event go out once, in
    // the step that crosses zero; 0.2 lasts 0.4 s.
    if (timer <= 0.0f) return;
    timer -= dt * 0.5f;
    if (timer <= 0.0f) GlobalEventSystem::Fire(BaseEvent(eventName, sceneId));
}

}  // namespace VehicleTrip
