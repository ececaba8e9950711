#pragma once
// A toothbrush: held to the mouth of a character or the pet it opens that mouth and brushes with its drag
// effect and drag sound, which run only while brushing; off the mouth, or let go, the mouth closes.
#include <memory>

#include "items/framework/BaseItem.hpp"

class ItemComponentTrigger;

class ToothBrushItem : public BaseItem {
  public:
    // The character or pet being brushed, and its mouth.
    host::Handle<BaseItem> targetItem;
    host::Handle<ItemComponentTrigger> targetTrigger;

    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    // Picking the brush up starts neither: brushing does.
    void PlayDragEffect(float z, int sortType) override;
    void PlayDragSound() override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void ResetTarget();
};
