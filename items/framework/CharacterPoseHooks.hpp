#pragma once
// What attachment needs of the character: seats and beds ask it to take their pose and to fall asleep.
// The character fills these when its class is registered; kept apart so the item framework builds and
// runs without it. Empty hooks leave the character as it is and never refuse it a seat or a bed.
#include <functional>

#include "items/framework/BaseItem.hpp"

class CharacterPoseHooks {
  public:
    CharacterPoseHooks() = delete;

    // CharacterItem::ChangeAnimation with the pose of a seat or bed attach type (Sit, LieLeft, LieRight,
    // LieCenter); true when the character has that pose afterwards.
    static inline std::function<bool(BaseItem* character, BaseItem::AttachType pose)> takePose;
    // ChangeFaceAnimation(Sleep) on a character or a baby.
    static inline std::function<void(BaseItem* item)> showSleepFace;
};
