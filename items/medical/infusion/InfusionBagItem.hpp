#pragma once
// An infusion bag: dropped on a stand's hook it replaces the bag hanging there. Its level is saved.
#include <memory>

#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

class InfusionBagItem : public BaseItem {
  public:
    // 1 is full.
    float fillAmount = 1.0f;
    // "WaterFill", drawn with the fill shader in the row's bodyColor.
    host::Handle<host::SpriteRenderer> waterSprite;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void CheckColls() override;
    void PackData(JsonValue& obj) override;

    void MinusFillAmount(float val);

  protected:
    void SetFillAmount(float val);
};
