#pragma once
// A paint brush the player drags over a drawing board: it paints where the finger is, in its row's colour.
#include <vector>

#include "host/core/handle.hpp"
#include "host/physics/physics_hit.hpp"
#include "items/framework/BaseItem.hpp"

class PaintBoardItem;

class PaintBrushItem : public BaseItem {
  public:
    // The board this stroke paints on.
    host::Handle<PaintBoardItem> targetBoard;

    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    // Goes on painting its board, or starts a stroke on the board under the finger (with two, the last
    // hit; only that one is pressed, so no other board waits for a release that never comes).
    void CheckPaintBoard(TouchEventData& touch);

  private:
    std::vector<host::PhysicsHit> hits_;
};
