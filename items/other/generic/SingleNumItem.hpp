#pragma once
// One digit on the model's child "Num" that counts up on every press, 9 wrapping to 0.
#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

class SingleNumItem : public BaseItem {
  public:
    host::Handle<host::SpriteRenderer> numSprite;
    // The digit sprites "0" to "9", on the model.
    host::Handle<SpriteAssets> spriteAssets;
    int curNum = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // A number of 10 or more shows 0.
    void SetNumber(int num);
};
