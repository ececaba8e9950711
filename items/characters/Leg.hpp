#pragma once
// A leg: upper and lower leg with trouser leg and shoe, the pose, the swing while carried and the seats the
// leg's trigger zone finds under a carried character.
#include <limits>
#include <vector>

#include "host/core/handle.hpp"
#include "items/characters/CharacterComponent.hpp"

class BaseItem;

class Leg : public CharacterComponent {
  public:
    enum class Dir : int { Left = 0, Right = 1 };
    enum class State : int { Default = 0, ReadyToSit = 1, Sit = 2, LieLeft = 3, LieRight = 4 };

    Leg(host::Transform* trans, Dir dir);

    Dir dir;
    State state = State::Default;
    // Seats under the carried character, in the order they were found.
    std::vector<host::Handle<BaseItem>> targetList;
    bool isHideShoes = false;
    int clothingId = 0;
    int shoesId = 0;
    int bodyId = 0;
    host::Handle<host::Transform> upperLeg;
    host::Handle<host::SpriteRenderer> upperLegSprite;
    host::Handle<host::Transform> upperLegClothing;
    host::Handle<host::SpriteRenderer> upperLegClothingSprite;
    host::Handle<host::Transform> lowerLeg;
    host::Handle<host::SpriteRenderer> lowerLegSprite;
    host::Handle<host::Transform> lowerLegClothing;
    host::Handle<host::SpriteRenderer> lowerLegClothingSprite;
    host::Handle<host::Transform> shoes;
    host::Handle<host::SpriteRenderer> shoesSprite;
    host::Handle<host::Transform> attachPoint;
    float upAngle = 0.0f;
    float downAngle = 0.0f;
    float upperAngle = 0.0f;
    // The angle last written to the upper leg (none yet).
    float shownUpperAngle = std::numeric_limits<float>::quiet_NaN();
    float normalUpperAngle = 0.0f;
    float minUpperAngle = -30.0f;
    float maxUpperAngle = 30.0f;

    void SetBody(const BodyData* upper, const BodyData* lower, Color32 color);
    void SetColor(Color32 color);
    void ChangeState(State val);
    void AddTargetItem(BaseItem* item);
    void RemoveTargetItem(BaseItem* item);
    // The first seat still there; null when none is.
    BaseItem* FirstTarget() const;
    // The leg's zone is a trigger only while the character is carried; switching it off forgets the seats,
    // whose exits the zone no longer reports.
    void SetTrigerEnabled(bool val);
    void AddUpPower(float val);
    void AddDownPower(float val);
    void StepSwing(float deltaTime);
    // The trouser leg of those trousers and the shoe of those shoes (0: none); an id without a row changes
    // nothing.
    void SetClothing(int id);
    void SetShoes(int id);
    void SetLowerLegClothingVisible(bool val);
    void SetShoesVisible(bool val);
    void IsHideShoes(bool val);

  private:
    void Pose(float upper, float lower, float lowerScaleX, bool keepScale);
    // Drops seats that are gone, then leaves ReadyToSit when none is left.
    void PruneTargets();
};
