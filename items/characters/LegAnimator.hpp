#pragma once
// Kept for the character's table of parts; the leg swings by itself (Leg::StepSwing), so nothing makes one.
class LegAnimator {
  public:
    LegAnimator() = default;
};
