#pragma once
// The lipstick: held at a character's mouth for half a second it gives the mouth of its row's
// scriptParams.
#include <memory>

#include "items/characters/CharacterItem.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

class LipstickItem : public BaseItem {
  public:
    host::Handle<CharacterItem> targetItem;
    // The mouth zone touched.
    host::Handle<ItemComponentTrigger> targetTrigger;
    float stayTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void ResetTarget();
};
