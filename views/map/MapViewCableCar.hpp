#pragma once
// A cable car gliding to and fro along its rope on the town map: it waits 2 to 4 s at each end, its pole
// swings while it moves, and the cabin hangs below the pole's tip. Carried by the layout; no code attaches
// it.
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"

class MapViewCableCar final : public host::Copyable<MapViewCableCar> {
  public:
    // Degrees per second of the pole's swing, and its largest angle.
    static constexpr float SWING_SPEED = 10.0f;
    static constexpr float SWING_MAX = 8.0f;
    static constexpr int MIN_WAIT = 2;
    static constexpr int MAX_WAIT = 4;
    // Where the cabin hangs below the pole's tip, in the map's UI units (unturned by the pole's swing).
    static constexpr host::Vec2 BODY_OFFSET{-0.45f, -108.0f};

    float minX = 1440.0f;
    float maxX = 2420.0f;
    float defaultY = 0.0f;
    bool moveLeft = false;
    float curX = 0.0f;
    float speed = 50.0f;
    bool isDown = false;
    float angle = 0.0f;
    float waitTimer = 0.0f;
    host::Handle<host::Transform> pole;
    host::Handle<host::Transform> polePoint;
    host::Handle<host::Transform> body;

    MapViewCableCar() : Copyable(host::Calls::Frame) {}

  protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void remapAfterCopy(const host::CopyMap& map) override;

  private:
    void Swing(float deltaTime);
    void HangBody();
};
