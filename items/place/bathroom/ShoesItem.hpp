#pragma once
// A pair of shoes: dropped on a character's feet it is worn (the character drops the pair it wore) and
// the shoes item goes; a character that refuses them leaves them to the ordinary drop. Its "Body" shows
// the pair of its shoes row.
#include <memory>
#include <string>

#include "items/framework/BaseItem.hpp"

class CharacterItem;

class ShoesItem : public BaseItem {
  public:
    // "Body" of the model, with "Left/Sprite" and "Right/Sprite".
    host::Handle<host::Transform> body;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The first character's leg that takes the shoes, else the ordinary drop.
    void CheckColls() override;
    // Draws the shoes row's pair; without a row the model's sprites stay.
    void InitBody();

  private:
    static void ChangeSprite(host::SpriteRenderer* renderer, const std::string& name, float x, float y);
    // The character whose leg zone this contact is, when its origin is low enough to be standing on it.
    CharacterItem* Wearer(const ColliderData& entry) const;
};
