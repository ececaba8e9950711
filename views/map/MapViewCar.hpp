#pragma once
// One car on a town-map lane: it drives at 70 to 139 units per second, turns its tyres as it goes and asks
// its manager to remove it once it has left the road.
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class MapViewCarManager;

class MapViewCar final : public host::Component {
  public:
    float minX = -3350.0f;
    float maxX = 4200.0f;
    // The bottom lane's height; the top lane's is maxY.
    float minY = 556.0f;
    float maxY = 606.0f;
    bool moveRight = false;
    bool isTop = false;
    float curX = 0.0f;
    float curY = 0.0f;
    float speed = 0.0f;
    float angle = 0.0f;
    host::Handle<host::Transform> parent;
    host::Handle<MapViewCarManager> manager;
    host::Handle<host::Transform> leftTyre;
    host::Handle<host::Transform> rightTyre;

    MapViewCar() : host::Component(host::Calls::Frame) {}

    // Top lane: from the left end rightwards; bottom lane: from the right end leftwards; or anywhere
    // along the road when `isRandomPosition`.
    void InitCar(MapViewCarManager* carManager, bool isTop, bool isRandomPosition, host::Transform* lane);
    // Both tyres: -angle on the top lane, +angle on the bottom lane; nothing without "LeftTyre".
    void SetTyreRotate(float tyreAngle);

  protected:
    void onStart() override;
    void onFrame() override;
};
