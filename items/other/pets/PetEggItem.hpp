#pragma once
// A pet egg: hatched by an incubator into a random one of its row's change ids, which takes the egg's place
// (in its holder, or dropped where the egg was).
#include "items/framework/BaseItem.hpp"

class PetEggItem : public BaseItem {
  public:
    // Nothing without change ids or when the place cannot make the pet.
    void CreatePet();
};
