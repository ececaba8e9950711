#pragma once
// Game 6 of the operating-room screen, the syringe: dragged onto its target mark (it snaps within 0.1), it
// can be emptied by pushing its plunger down, one unit of finger travel for a full syringe, and each tap on
// it changes the colour of what it holds. Empty, it is done.
#include <array>

#include "host/render/color.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/medical/operating/panels/OperationGameComponent.hpp"

namespace Operation {

class Game6Component final : public OperationGameComponent {
  public:
    // The bounds of the syringe and of its target's random place.
    float MIN_X = -2.37f;
    float MAX_X = -0.24f;
    float MIN_Y = -3.25f;
    float MAX_Y = -1.39f;
    // The syringe this close to its target on both axes (strictly) snaps onto it.
    static constexpr float SNAP_DISTANCE = 0.1f;
    // The plunger's local y is the fill times this plus the bottom (3.955 full, 2.33 empty).
    static constexpr float POLE_TRAVEL = 1.625f;
    static constexpr float POLE_BOTTOM = 2.33f;

    host::Handle<host::Transform> needleTubing;
    host::Handle<host::SpriteRenderer> waterSprite;
    host::Handle<host::Transform> pole;
    host::Handle<host::Transform> target;
    float fillAmount = 1.0f;
    bool isMoveComplete = false;
    bool isMoving = false;
    bool isTouching = false;
    bool isComplete = false;
    int curColorIndex = 0;
    std::array<host::Color32, 6> colors{{{227, 81, 82, 255},
                                         {255, 151, 57, 255},
                                         {197, 176, 255, 255},
                                         {45, 170, 173, 255},
                                         {255, 223, 87, 255},
                                         {82, 220, 180, 255}}};
    float newX = 0.0f;
    float newY = 0.0f;

    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;

  protected:
    void SetUp() override;

  private:
    void ChangeColor();
    void SetFillAmount(float val);
    void MoveSyringe(host::Transform& syringe, const TouchEventData& touch);
    void PushPlunger(host::Transform& syringe, const TouchEventData& touch);
};

}  // namespace Operation
