#pragma once
// The baby's garment: folded (an icon) while it lies around, unfolded (the garment itself) while held, on a
// hanger or on the clothing machine. Dropped on a baby's body it dresses the baby and goes.
#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class BabyClothingItem : public BaseItem {
  public:
    enum class State : int { Fold = 0, Unfold = 1 };

    State state = State::Fold;
    // The model's child "Body", whose child "Sprite" shows the unfolded garment.
    host::Handle<host::Transform> body;
    // The model's child "Icon", the folded look.
    host::Handle<host::Transform> icon;
    // The folded icons, named by tops id.
    host::Handle<SpriteAssets> spriteAssets;
    bool isInitBody = false;
    // Nothing sets it: saved as 0.
    int topsIconId = 0;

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

    void SetState(int val);
    // The unfolded garment drawn from the sheet, once; a garment the sheet lacks unfolds to nothing.
    void InitBody();
    void SetFoldSprite(int id);
    // Shown; unfolded on a hanger or the clothing machine, folded anywhere else.
    void CheckState();

  private:
    // The first baby whose body zone the garment touches, in contact order, dressed in it.
    bool DressBaby();
};
