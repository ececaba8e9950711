#pragma once
// What attachment needs of the character: seats and beds ask it to take their pose and to fall asleep.
// The character class implements it and registers it with the world of the first character made; a world
// without it gives a stand-in that leaves the character as it is and never refuses a seat or a bed.
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"

class ICharacterPoses {
  public:
    virtual ~ICharacterPoses() = default;

    // The poses registered with that world, else the stand-in.
    static ICharacterPoses& Of(const host::World& world);
    // Serves the items of that world from now on; null takes the poses away.
    static void Register(host::World& world, ICharacterPoses* poses);

    // The pose of a seat or bed attach type (Sit, LieLeft, LieRight, LieCenter); true when the character
    // has that pose afterwards.
    virtual bool TakePose(BaseItem& character, BaseItem::AttachType pose) = 0;
    // The sleeping face on a character or a baby.
    virtual void ShowSleepFace(BaseItem& item) = 0;
};
