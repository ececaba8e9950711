#pragma once
// Game 5 of the operating-room screen, the halves: two broken pictures, each cut in an upper half ("Tile1A",
// "Tile2A") and a lower one ("Tile1B", "Tile2B"), lie shifted sideways at random. A half dragged sideways
// within 0.1 of its partner snaps onto it, and the pair is whole for good.
#include "items/medical/operating/panels/OperationGameComponent.hpp"

namespace Operation {

class Game5Component final : public OperationGameComponent {
  public:
    // The local x range of each half.
    static constexpr float MIN_1_A_X = -1.33f;
    static constexpr float MAX_1_A_X = 1.37f;
    static constexpr float MIN_1_B_X = -1.8f;
    static constexpr float MAX_1_B_X = 1.8f;
    static constexpr float MIN_2_A_X = -1.42f;
    static constexpr float MAX_2_A_X = 1.24f;
    static constexpr float MIN_2_B_X = -0.9f;
    static constexpr float MAX_2_B_X = 3.3f;
    // A half this close to its partner (strictly) snaps onto it.
    static constexpr float SNAP_DISTANCE = 0.1f;

    host::Handle<host::Transform> tile1A;
    host::Handle<host::Transform> tile1B;
    host::Handle<host::Transform> tile2A;
    host::Handle<host::Transform> tile2B;
    host::Handle<host::Transform> selectTile;
    host::Handle<host::Transform> targetTile;
    bool tile1Complete = false;
    bool tile2Complete = false;
    // The held half's range.
    float minX = 0.0f;
    float maxX = 0.0f;
    float newX = 0.0f;
    float newY = 0.0f;

    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;

  protected:
    void SetUp() override;

  private:
    // One half of a pair: its child's name, where its handle lives, its partner, its range.
    struct Half {
        const char* name;
        host::Handle<host::Transform> Game5Component::*tile;
        host::Handle<host::Transform> Game5Component::*partner;
        bool Game5Component::*complete;
        float minX, maxX;
    };
    static const Half HALVES[4];

    // The pair whose B half the held half belongs to is done: snapped, sparkling, untouchable.
    void CompletePair(host::Transform& held, host::Transform& partner);
};

}  // namespace Operation
