#pragma once
// The garment: a top or a pair of trousers. Folded it shows an icon; lifted (with nothing on it) or hung on
// a hanger or the clothing machine it unfolds into a flat display of the clothes. Dropped on a character it
// dresses it: a top is worn (and lives on as the character's hidden child), trousers are applied and the
// garment goes.
#include "core/anim/SpriteAssets.hpp"
#include "items/framework/BaseItem.hpp"

class ClothingItem : public BaseItem {
  public:
    enum class State : int { Fold = 0, Unfold = 1 };

    State state = State::Fold;
    // The model child "Body": the unfolded display, named like the character's clothing parts.
    host::Handle<host::Transform> body;
    int topsIconId = 0;
    bool isInitBody = false;
    host::Handle<SpriteAssets> spriteAssets;
    // The model child "Icon": the folded look.
    host::Handle<host::Transform> icon;

    // --- overrides, in the base's table order
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ContactEnter(const host::Contact& collision) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void ResetState() override;
    void TouchUp(TouchEventData& touchEventData) override;
    void CheckColls() override;
    bool CanPlaceOnItem(BaseItem* item) override;
    bool CanAttatchItem() override;
    bool CanPlaceItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;

    void SetState(State val);
    // The display's sprites, drawn once, on the first unfold.
    void InitBody();
    // The print on the top (below 1: none).
    void SetIcon(int id);
    // The folded icon of that garment id, standing on the item's origin.
    void SetFoldSprite(int id);
    // Hidden while worn or packed; else unfolded on a hanger or the clothing machine, folded anywhere else.
    void CheckState();
    // An empty name clears the sprite.
    void ChangeSprite(host::SpriteRenderer* spriteRender, const std::string& name, float x, float y);
    // The item's row says it is a top.
    bool IsTops() const;

  private:
    bool HasChildItems() const;
    // The character whose zone of that type is in contact, tried in contact order; the first that takes
    // the garment ends the search.
    bool DressCharacter();
};
