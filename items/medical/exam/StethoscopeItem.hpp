#pragma once
// A stethoscope corded to its case: it sounds only while held against a character's body or a pet, and
// flies back into the case when let go. It saves nothing of its own.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/HadRopeItem.hpp"

class StethoscopeItem : public HadRopeItem {
  public:
    // The character or pet listened to.
    host::Handle<BaseItem> targetItem;

    void ResetState() override;
    void AfterFrameStep() override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    // Picking it up makes no sound: only a body or a pet does.
    void PlayDragSound() override {}
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

    void PutBackPlaceItemImmediately();

  private:
    void Listen(BaseItem* target);
    void ResetTargetItem();
};
