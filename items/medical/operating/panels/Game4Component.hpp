#pragma once
// Game 4 of the operating-room screen, the jigsaw: the tiles ("Tile1" ...) lie scattered at random; a tile
// dragged within 0.1 of its box ("Tile1Box" ...) snaps into it for good.
#include <vector>

#include "items/medical/operating/panels/OperationGameComponent.hpp"

namespace Operation {

class Game4Component : public OperationGameComponent {
  public:
    // The tiles' local bounds; a jigsaw of another size sets its own in Init.
    float MIN_X = -1.5f;
    float MAX_X = 1.43f;
    float MIN_Y = -2.3f;
    float MAX_Y = 3.1f;
    // A tile this close to its box on both axes (strictly) snaps into it.
    static constexpr float SNAP_DISTANCE = 0.1f;

    host::Handle<host::Transform> touchTile;
    host::Handle<host::Transform> targetTileBox;
    std::vector<host::Handle<host::Transform>> completeTiles;
    float newX = 0.0f;
    float newY = 0.0f;

    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;

  protected:
    // Runs first at set-up; empty here.
    virtual void Init() {}
    void SetUp() override;

  private:
    bool IsComplete(const host::Transform* tile) const;
};

}  // namespace Operation
