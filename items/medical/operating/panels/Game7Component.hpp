#pragma once
// Game 7 of the operating-room screen, the splinters: five to seven of the wounds ("Wound1" ...) show a
// splinter each, never two in one. A splinter pulled out along its wound far enough pops out, and its
// wound sparkles; let go early, it slides back in.
#include "items/medical/operating/panels/OperationGameComponent.hpp"

namespace Operation {

class NeedleObject;

class Game7Component final : public OperationGameComponent {
  public:
    static constexpr int MIN_NEEDLES = 5;
    // Excluded: five to seven splinters.
    static constexpr int MAX_NEEDLES = 8;
    // The panel's children besides its wounds: "BtnBack", the splinter template and the skin.
    static constexpr int OTHER_CHILDREN = 3;
    // Where a splinter sits on its wound, just in front of it.
    static constexpr host::Vec3 NEEDLE_AT{0.0f, 0.437f, -0.00001f};

    // The hidden splinter template, "Needle".
    host::Handle<host::Transform> needleDemo;
    host::Handle<NeedleObject> touchNeedle;
    // The finger's last move.
    float difX = 0.0f;
    float difY = 0.0f;

    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    // A splinter is out: the sparkle at its wound's world point.
    void Complete(host::Vec3 pos);

  protected:
    void SetUp() override;

  private:
    void ResetTouchNeedle();
    void PlaceNeedle(host::Transform& wound, const host::Transform& demo);
};

}  // namespace Operation
