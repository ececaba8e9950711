#pragma once
// The box cast of the tools that work at a character's head from a distance (the dryers, the dye): the
// front-most head zone of a character in the box.
#include <vector>

#include "host/physics/physics_hit.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/ToolBoxCast.hpp"

class BaseItem;

class HeadCast {
  public:
    HeadCast(host::Vec2 offset, host::Vec2 size);

    // The head zone ("Head", zone type Head, owned by a character) nearest the front in the box about the
    // tool, or null.
    ItemComponentTrigger* Find(const BaseItem& tool);

  private:
    ToolBoxCast cast_;
    // Kept between frames so a cast allocates nothing once it is large enough.
    std::vector<host::PhysicsHit> hits_;
};
