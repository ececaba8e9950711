/*
 * Translates a pose into states for the hands and legs, and a drag direction into swing power for
 * them. A pose change reads one table row and passes it to both sides; swing power goes to each
 * side separately. Absent limbs are skipped throughout.
 */
#include "items/characters/CharacterAnimator.hpp"

#include "items/characters/Hand.hpp"
#include "items/characters/Leg.hpp"

namespace {

struct PoseRow {
    Leg::State legs;
    Hand::State hands;
};

// By AnimName.
constexpr PoseRow POSES[] = {
    {Leg::State::Default, Hand::State::Default}, {Leg::State::Sit, Hand::State::Default},
    {Leg::State::LieLeft, Hand::State::LieLeft}, {Leg::State::LieRight, Hand::State::LieRight},
    {Leg::State::Default, Hand::State::Default},
};

void Down(Hand* hand, float val) {
    if (hand) hand->AddDownPower(val);
}
void Up(Hand* hand, float val) {
    if (hand) hand->AddUpPower(val);
}
void Down(Leg* leg, float val) {
    if (leg) leg->AddDownPower(val);
}
void Up(Leg* leg, float val) {
    if (leg) leg->AddUpPower(val);
}

}  // namespace

CharacterAnimator::CharacterAnimator(Hand* left, Hand* right, Leg* leftL, Leg* rightL)
    : leftHand(left), rightHand(right), leftLeg(leftL), rightLeg(rightL) {}

void CharacterAnimator::ChangeAnimation(AnimName val) {
    // A new animator already counts as Idle, so asking for Idle first sends nothing to the limbs.
    if (val == animName) return;
    animName = val;
    // The enum value is the row index, so the table must keep the order and length of AnimName:
    // LieRight, 3, reads the fourth row.
    const PoseRow& pose = POSES[static_cast<int>(val)];
    if (leftLeg) leftLeg->ChangeState(pose.legs);
    if (rightLeg) rightLeg->ChangeState(pose.legs);
    if (leftHand) leftHand->ChangeState(pose.hands);
    if (rightHand) rightHand->ChangeState(pose.hands);
}

void CharacterAnimator::AddPower(int dir, float val) {
    if (animName != AnimName::Idle) return;
    switch (dir) {
        // Only the hands react here; the sideways cases move the legs too, with the two sides
        // getting opposite power.
        case 0:
            Up(leftHand, val);
            Up(rightHand, val);
            break;
        case 1:
            Down(leftHand, val);
            Up(rightHand, val);
            Down(leftLeg, val);
            Up(rightLeg, val);
            break;
        case 2:
            Up(leftHand, val);
            Down(rightHand, val);
            Up(leftLeg, val);
            Down(rightLeg, val);
            break;
        default:
            break;
    }
}
