#pragma once
// The mouth a vessel is drunk from: a character's face or a pet's. Cups, drinks and food cups open it while
// they are drunk from and close it when they leave, empty or are let go.
class BaseItem;
class AnimalBItem;

namespace DrinkerMouth {

// Opens or closes the mouth of a character or a pet; any other owner is left alone.
void SetOpen(BaseItem* owner, bool open);
// The owner as a pet, or null.
AnimalBItem* Pet(BaseItem* owner);

}  // namespace DrinkerMouth
