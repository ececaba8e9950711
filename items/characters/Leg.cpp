/*
 * Runs one leg of a character: finds its nodes and sprites, poses both joints for a state, and
 * tracks the seats within reach. ChangeState sets the pose once per change. In Default the leg can
 * also swing: AddUpPower and AddDownPower store pending degrees, which StepSwing spends over time
 * before easing the leg back to rest. Found and lost seats move the leg between ReadyToSit and
 * Default, while Sit comes from a direct ChangeState call.
 */
#include "items/characters/Leg.hpp"

#include <algorithm>

#include "host/physics/box_collider.hpp"
#include "items/characters/LimbSwing.hpp"
#include "items/framework/BaseItem.hpp"

namespace {
constexpr float POWER_FACTOR = 20.0f;
constexpr float SWING_SPEED = 240.0f;
constexpr float SNAP_ANGLE = 0.3f;
constexpr float RETURN_SPEED = 5.0f;
}  // namespace

Leg::Leg(host::Transform* trans, Dir legDir) : CharacterComponent(trans), dir(legDir) {
    upperLeg = Find(trans, "UpperLeg");
    SetZ(upperLeg.get(), -8.0f);
    upperLegSprite = SpriteOf(upperLeg.get());
    upperLegClothing = Find(trans, "UpperLeg/Clothing");
    SetZ(upperLegClothing.get(), -1.0f);
    upperLegClothingSprite = SpriteOf(upperLegClothing.get());
    lowerLeg = Find(trans, "UpperLeg/LowerLeg");
    SetZ(lowerLeg.get(), 3.0f);
    lowerLegSprite = SpriteOf(lowerLeg.get());
    lowerLegClothing = Find(trans, "UpperLeg/LowerLeg/Clothing");
    SetZ(lowerLegClothing.get(), -2.0f);
    lowerLegClothingSprite = SpriteOf(lowerLegClothing.get());
    attachPoint = Find(trans, "UpperLeg/LowerLeg/AttachPoint");
    shoes = Find(trans, "UpperLeg/LowerLeg/Shoe");
    SetZ(shoes.get(), -1.0f);
    shoesSprite = SpriteOf(shoes.get());
}

void Leg::SetBody(const BodyData* upper, const BodyData* lower, Color32 color) {
    SetLimbBody(bodyId, upperLegSprite.get(), lowerLegSprite.get(), upper, lower, color);
}

void Leg::SetColor(Color32 color) {
    SetLimbColor(upperLegSprite.get(), lowerLegSprite.get(), color);
}

// upperAngle is set first because ShowUpperAngle compares it with the angle last written and skips
// an equal one.
void Leg::Pose(float upper, float lower, float lowerScaleX, bool keepScale) {
    upperAngle = upper;
    ShowUpperAngle(*this, upperLeg);
    host::Transform* low = lowerLeg.get();
    if (!low) return;
    low->setLocalRotation(lower);
    if (!keepScale) low->setLocalScale({lowerScaleX, 1.0f, 1.0f});
}

void Leg::ChangeState(State val) {
    if (val == state) return;
    state = val;
    const bool outer =
        (val == State::LieLeft && dir == Dir::Left) || (val == State::LieRight && dir == Dir::Right);
    switch (val) {
        case State::Default:
            upAngle = 0.0f;
            Pose(0.0f, 0.0f, 1.0f, false);
            break;
        // Both share one pose, so moving between them changes only the state: PruneTargets can end
        // ReadyToSit but leaves Sit alone.
        case State::ReadyToSit:
        case State::Sit:
            Pose(30.0f, -20.0f, 1.0f, false);
            break;
        case State::LieLeft:
        case State::LieRight:
            if (outer)
                Pose(20.0f, -30.0f, 1.0f, true);
            else
                Pose(-20.0f, 30.0f, -1.0f, false);
            break;
    }
}

void Leg::PruneTargets() {
    std::erase_if(targetList, [](const host::Handle<BaseItem>& seat) { return !seat; });
    if (targetList.empty() && state == State::ReadyToSit) ChangeState(State::Default);
}

void Leg::AddTargetItem(BaseItem* item) {
    if (!item) return;
    if (std::find(targetList.begin(), targetList.end(), host::Handle<BaseItem>(item)) == targetList.end()) {
        targetList.emplace_back(item);
    }
    PruneTargets();
    if (!targetList.empty() && state != State::Sit) ChangeState(State::ReadyToSit);
}

void Leg::RemoveTargetItem(BaseItem* item) {
    std::erase(targetList, host::Handle<BaseItem>(item));
    PruneTargets();
}

BaseItem* Leg::FirstTarget() const {
    // Seats can die between prunes, so dead handles are skipped here rather than removed.
    for (const host::Handle<BaseItem>& seat : targetList) {
        if (BaseItem* live = seat.get()) return live;
    }
    return nullptr;
}

void Leg::SetTrigerEnabled(bool val) {
    host::BoxCollider* coll = transform ? transform->getComponent<host::BoxCollider>() : nullptr;
    if (coll) coll->setTrigger(val);
    if (!val) {
        // With the list empty, PruneTargets takes a ReadyToSit leg back to Default.
        targetList.clear();
        PruneTargets();
    }
}

void Leg::AddUpPower(float val) {
    if (state != State::Default) return;
    // A pending downswing has to go, since StepLimbSwing serves it first and would hold up the
    // rise.
    downAngle = 0.0f;
    upAngle += POWER_FACTOR * val;
}

void Leg::AddDownPower(float val) {
    if (state != State::Default) return;
    upAngle = 0.0f;
    downAngle += POWER_FACTOR * val;
}

void Leg::StepSwing(float deltaTime) {
    if (state != State::Default) return;
    // From rest, AddUpPower(0.5) stores 10 degrees. At 0.02 s a frame the leg rises 4.8, 4.8, then
    // the last 0.4; after that each frame covers a tenth of the way back, until within 0.3 degrees
    // of rest.
    StepLimbSwing(*this, LimbSwingRates{SWING_SPEED, RETURN_SPEED, SNAP_ANGLE, true}, deltaTime);
    ShowUpperAngle(*this, upperLeg);
}
