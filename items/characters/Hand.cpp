/*
 * Poses an arm by state and swings its upper part step by step. SetTakeItem asks for Default or
 * Take, and ChangeState sets the lower arm with the limits of the swing or, for lying, fixed
 * angles. AddUpPower and AddDownPower only store degrees. StepSwing then moves upperAngle, through
 * the shared limb swing or towards REACH_ANGLE while targetItem is set, and shows it.
 */
#include "items/characters/Hand.hpp"

#include <algorithm>

#include "core/config/ItemData.hpp"
#include "items/characters/LimbSwing.hpp"
#include "items/framework/BaseItem.hpp"

namespace {
// Degrees of swing per unit of power, and of turn per second.
constexpr float POWER_FACTOR = 20.0f;
constexpr float SWING_SPEED = 180.0f;
constexpr float REACH_ANGLE = 50.0f;
constexpr float REACH_SPEED = 90.0f;
constexpr float SNAP_ANGLE = 0.3f;
constexpr float RETURN_SPEED = 3.0f;
}  // namespace

Hand::Hand(host::Transform* trans, Dir handDir) : CharacterComponent(trans), dir(handDir) {
    upperArm = Find(trans, "UpperArm");
    if (upperArm) upperArm->setLocalRotation(normalUpperAngle);
    SetZ(upperArm.get(), -1.0f);
    upperArmSprite = SpriteOf(upperArm.get());
    upperArmClothing = Find(trans, "UpperArm/Clothing");
    SetZ(upperArmClothing.get(), -2.0f);
    upperArmClothingSprite = SpriteOf(upperArmClothing.get());
    lowerArm = Find(trans, "UpperArm/LowerArm");
    SetZ(lowerArm.get(), -1.0f);
    lowerArmSprite = SpriteOf(lowerArm.get());
    lowerArmClothing = Find(trans, "UpperArm/LowerArm/Clothing");
    SetZ(lowerArmClothing.get(), -2.0f);
    lowerArmClothingSprite = SpriteOf(lowerArmClothing.get());
    takePoint = Find(trans, "UpperArm/LowerArm/TakePoint");
    if (takePoint) takePoint->setLocalRotation(110.0f);
}

void Hand::SetBody(const BodyData* upper, const BodyData* lower, Color32 color) {
    SetLimbBody(bodyId, upperArmSprite.get(), lowerArmSprite.get(), upper, lower, color);
}

void Hand::SetColor(Color32 color) {
    SetLimbColor(upperArmSprite.get(), lowerArmSprite.get(), color);
}

void Hand::SetLowerArm(float angle, float scaleX) {
    host::Transform* arm = lowerArm.get();
    if (!arm) return;
    arm->setLocalRotation(angle);
    arm->setLocalScale({scaleX, 1.0f, 1.0f});
}

void Hand::ChangeState(State val) {
    if (val == state) return;
    // The pose is locked while an item is held, so takeItem has to be cleared before the arm can
    // leave Take.
    if (state == State::Take && takeItem) return;
    const State from = state;
    state = val;
    // True for the arm whose side matches the lying direction: from Default, a left hand in
    // LieLeft turns to 90 with its lower arm at 100, while a right hand goes to 20 with its lower
    // arm at 0.
    const bool outer =
        (val == State::LieLeft && dir == Dir::Left) || (val == State::LieRight && dir == Dir::Right);
    if (from == State::Default) {
        if (val == State::Take) {
            ChangeToTakeState();
        } else if (outer) {
            SetUpperAngle(90.0f);
            SetLowerArm(100.0f, 1.0f);
        } else {
            SetUpperAngle(20.0f);
            if (lowerArm) lowerArm->setLocalRotation(0.0f);
        }
        return;
    }
    if (val == State::Take) {
        ChangeToTakeState();
    } else if (val == State::Default) {
        SetLowerArm(0.0f, 1.0f);
        normalUpperAngle = 30.0f;
        minUpperAngle = 20.0f;
        maxUpperAngle = 84.0f;
    }
}

void Hand::ChangeToTakeState() {
    // The negative x scale mirrors the lower arm; returning to Default sets it back to 1.
    SetLowerArm(80.0f, -1.0f);
    normalUpperAngle = 30.0f;
    minUpperAngle = 20.0f;
    maxUpperAngle = 60.0f;
}

void Hand::SetUpperAngle(float angle) {
    upperAngle = angle;
    ShowUpperAngle(*this, upperArm);
}

void Hand::SetTakeItem(BaseItem* item) {
    // Stored before the state change: with null, ChangeState then finds no held item and lets the
    // arm leave Take.
    takeItem = item;
    const ItemData* row = item ? item->itemData() : nullptr;
    const bool upright = row && row->holdType == static_cast<std::uint8_t>(ItemData::HOLD_TYPE::Upright);
    ChangeState(!item || upright ? State::Default : State::Take);
}

void Hand::AddUpPower(float val) {
    // Up power first wears off a pending down swing, unscaled: downAngle 5 and val 2 leave 3 and
    // no up swing, while downAngle 1 drops to 0 and upAngle gains the full 40.
    if (downAngle > 0.0f) downAngle -= val;
    if (downAngle <= 0.0f) {
        downAngle = 0.0f;
        upAngle += POWER_FACTOR * val;
    }
}

void Hand::AddDownPower(float val) {
    upAngle = 0.0f;
    downAngle += POWER_FACTOR * val;
}

void Hand::StepSwing(float deltaTime) {
    if (state != State::Default && state != State::Take) return;
    if (targetItem) {
        if (upperAngle != REACH_ANGLE) {
            const float step = REACH_SPEED * deltaTime;
            // The clamp lands exactly on REACH_ANGLE, so the test above then stops the movement:
            // from 45, a 0.1 s frame steps 9 degrees and ends at 50, not 54.
            upperAngle = upperAngle < REACH_ANGLE ? std::min(REACH_ANGLE, upperAngle + step)
                                                  : std::max(REACH_ANGLE, upperAngle - step);
        }
    } else {
        StepLimbSwing(*this, LimbSwingRates{SWING_SPEED, RETURN_SPEED, SNAP_ANGLE, false}, deltaTime);
    }
    ShowUpperAngle(*this, upperArm);
}
