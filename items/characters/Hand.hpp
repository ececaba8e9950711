#pragma once
// An arm: upper and lower arm with their sleeves, the take point, the pose and the swing while carried.
#include <limits>

#include "host/core/handle.hpp"
#include "items/characters/CharacterComponent.hpp"

class BaseItem;

class Hand : public CharacterComponent {
  public:
    enum class Dir : int { Left = 0, Right = 1 };
    enum class State : int { Default = 0, Take = 1, LieLeft = 2, LieRight = 3 };

    Hand(host::Transform* trans, Dir dir);

    Dir dir;
    State state = State::Default;
    host::Handle<host::Transform> takePoint;
    int clothingId = 0;
    int bodyId = 0;
    host::Handle<host::Transform> upperArm;
    host::Handle<host::SpriteRenderer> upperArmSprite;
    host::Handle<host::Transform> upperArmClothing;
    host::Handle<host::SpriteRenderer> upperArmClothingSprite;
    host::Handle<host::Transform> lowerArm;
    host::Handle<host::SpriteRenderer> lowerArmSprite;
    host::Handle<host::Transform> lowerArmClothing;
    host::Handle<host::SpriteRenderer> lowerArmClothingSprite;
    // Pending up and down swing, degrees.
    float upAngle = 0.0f;
    float downAngle = 0.0f;
    float upperAngle = 30.0f;
    // The angle last written to the upper arm (none yet).
    float shownUpperAngle = std::numeric_limits<float>::quiet_NaN();
    float normalUpperAngle = 30.0f;
    float minUpperAngle = 10.0f;
    float maxUpperAngle = 84.0f;
    // An item held out towards the hand, and the item it holds.
    host::Handle<BaseItem> targetItem;
    host::Handle<BaseItem> takeItem;

    // Either row missing, or the rows already shown: nothing.
    void SetBody(const BodyData* upper, const BodyData* lower, Color32 color);
    void SetColor(Color32 color);
    // A hand in Take that holds an item keeps its pose.
    void ChangeState(State val);
    void ChangeToTakeState();
    void SetUpperAngle(float angle);
    void SetTakeItem(BaseItem* item);
    void AddUpPower(float val);
    void AddDownPower(float val);
    void StepSwing(float deltaTime);
    // The sleeves of that top (0: none); an id without a row changes nothing.
    void SetClothing(int id);
    void SetLowerArmClothingVisible(bool val);

  private:
    void SetLowerArm(float angle, float scaleX);
};
