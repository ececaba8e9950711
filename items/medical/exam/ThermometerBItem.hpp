#pragma once
// A liquid thermometer: a tap wobbles its column up and down for 2 s. The column's height is saved.
#include <memory>

#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

class ThermometerBItem : public BaseItem {
  public:
    enum class Anim : int { Static = 0, Change = 1 };

    float fillAmount = 0.0f;
    // The sprite of "WaterFill", drawn with the fill shader.
    host::Handle<host::SpriteRenderer> waterSprite;
    Anim anim = Anim::Static;
    float changeTimer = 0.0f;
    float animTimer = 0.0f;
    bool isAdd = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  protected:
    void SetFillAmount(float val);

  private:
    void NewChange();
};
