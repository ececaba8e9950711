#pragma once
// The dryers' second box cast, made only when no head is in reach: the front-most pet whose model lies in
// the box about the dryer.
#include <vector>

#include "host/physics/physics_hit.hpp"
#include "items/framework/ToolBoxCast.hpp"

class BaseItem;
class AnimalBItem;

class PetCast {
  public:
    PetCast(host::Vec2 offset, host::Vec2 size);

    // The pet whose model collider is hit nearest the front, with that collider; null when none is.
    AnimalBItem* Find(const BaseItem& tool, host::BoxCollider*& modelCollider);

  private:
    ToolBoxCast cast_;
    // Kept between frames so a cast allocates nothing once it is large enough.
    std::vector<host::PhysicsHit> hits_;
};
