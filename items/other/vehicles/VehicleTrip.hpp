#pragma once
// What the vehicles between places share: switching touch off as a departure starts, the check that a
// destination is a place at all, the drive along x at a fixed speed, and the wait after which the
// change-scene event goes out.
class JsonValue;

namespace VehicleTrip {

// Places 1 to 6.
bool IsPlace(int sceneId);
// A destination that is no place: the error sound, and touch stays on.
void RefuseDeparture();
// "game.can_touch_ui" and then "game.can_touch_scene", both false, until the new place is ready.
void LockTouch();

// "9" to "12" as JSON null: the vehicle's riders find it again by their place id, not by node lists.
void PackNoNodeLists(JsonValue& obj);
// "2" and "3" as the parked position ("F5" text), so a vehicle saved on the move comes back parked.
void PackParked(JsonValue& obj, float x, float y);

// A drive along world x from a start to a target; the speed's sign follows the direction.
struct Drive {
    float curX = 0.0f;
    float startX = 0.0f;
    float targetX = 0.0f;
    float speed = 0.0f;

    void Start(float from, float to, float unitsPerSecond);
    // One frame; true in the frame it reaches (or passes) the target, which it then stands on.
    bool Step(float dt);
};

// Counts down by half the frame time (a wait of 1 lasts 2 s) and then fires the event with the place.
struct DepartureWait {
    float timer = 0.0f;

    void Step(float dt, const char* eventName, int sceneId);
};

}  // namespace VehicleTrip
