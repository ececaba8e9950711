/*
 * Finds out by cast what kind of owner drinks and passes the open or closed state to that kind's
 * own mouth; a null owner matches neither cast, so nothing happens.
 */
#include "items/place/pet/DrinkerMouth.hpp"

#include "items/characters/CharacterItem.hpp"
#include "items/place/pet/AnimalBItem.hpp"

namespace DrinkerMouth {

void SetOpen(BaseItem* owner, bool open) {
    if (auto* character = dynamic_cast<CharacterItem*>(owner)) {
        character->SetMouthState(open ? Face::MouthState::Open : Face::MouthState::Normal);
    } else if (AnimalBItem* pet = Pet(owner)) {
        pet->SetMouthState(open ? AnimalBItem::MouthState::Open : AnimalBItem::MouthState::Normal);
    }
}

AnimalBItem* Pet(BaseItem* owner) {
    return dynamic_cast<AnimalBItem*>(owner);
}

}  // namespace DrinkerMouth
