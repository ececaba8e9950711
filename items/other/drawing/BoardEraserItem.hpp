#pragma once
// An eraser the player drags over a drawing board: it wipes the board white under its box.
#include <memory>
#include <vector>

#include "host/physics/physics_hit.hpp"
#include "items/framework/BaseItem.hpp"

class BoardEraserItem : public BaseItem {
  public:
    // The size of the model's box, 0 without one (then it wipes nothing).
    float width = 0.0f;
    float height = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchMove(TouchEventData& touchEventData) override;

  private:
    std::vector<host::PhysicsHit> hits_;
};
