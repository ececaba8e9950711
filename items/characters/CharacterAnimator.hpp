#pragma once
// The character's five poses over its four limbs, and the swing power a drag gives them.
class Hand;
class Leg;

class CharacterAnimator {
  public:
    enum class AnimName : int { Idle = 0, Sit = 1, LieLeft = 2, LieRight = 3, LieCenter = 4 };

    // The limbs belong to the character that owns this animator; any may be absent.
    CharacterAnimator(Hand* leftHand, Hand* rightHand, Leg* leftLeg, Leg* rightLeg);

    Hand* leftHand;
    Hand* rightHand;
    Leg* leftLeg;
    Leg* rightLeg;
    AnimName animName = AnimName::Idle;

    void ChangeAnimation(AnimName val);
    // dir 0: moving down, 1: moving left, 2: moving right. Only the Idle pose swings.
    void AddPower(int dir, float val);
};
