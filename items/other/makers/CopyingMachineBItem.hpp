#pragma once
// A copier worked by tapping it anywhere: it copies the first held item that is one of its products; its
// "On" light shows while it can still make copies, "Off" once the product limit is reached.
#include "items/framework/BaseItem.hpp"

class CopyingMachineBItem : public BaseItem {
  public:
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void AddCreateItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;

    void CheckState();
    bool CanCopy(BaseItem* item) const;
};
