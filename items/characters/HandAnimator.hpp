#pragma once
// Kept for the character's table of parts; the hand swings by itself (Hand::StepSwing), so nothing makes one.
class HandAnimator {
  public:
    HandAnimator() = default;
};
