#pragma once
// The infusion's wristband on its drip line: given to a character it cures the character and drains the
// bag on the stand its holder hangs on; let go anywhere else it flies back. It saves nothing of its own.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/HadRopeItem.hpp"

class InfusionSupportItem;

class InfusionBraceletItem : public HadRopeItem {
  public:
    // Whether a drop of the wristband is resolved at all.
    bool canAttach = true;
    bool attachToCharacter = false;
    // The stand whose bag it drains; only while its holder hangs on that stand.
    host::Handle<InfusionSupportItem> support;

    void AfterFrameStep() override;
    void ResetState() override;
    void TouchUp(TouchEventData& touchEventData) override;
    void CheckColls() override;
    void OnAttachItemComplete(bool updatePosition) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;

    void SetCanAttach(bool val);

  private:
    // The stand the holder hangs on, or null.
    InfusionSupportItem* HolderStand() const;
};
