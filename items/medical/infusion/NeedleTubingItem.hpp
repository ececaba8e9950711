#pragma once
// A syringe: held to a character's hand or to a pet while it still holds liquid, it cures the patient and
// empties over 4 s of contact. It is full again after every load.
#include <memory>

#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

class NeedleTubingItem : public BaseItem {
  public:
    float fillAmount = 1.0f;
    // "WaterFill" (fill shader, in the row's bodyColor) and "Pole", the plunger.
    host::Handle<host::SpriteRenderer> waterSprite;
    host::Handle<host::Transform> pole;
    // The patient being injected.
    host::Handle<BaseItem> targetItem;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void SetFillAmount(float val);
    void RecoverNormal();
};
