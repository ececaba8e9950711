#pragma once
// A copier with a confirm button: a tap on the button copies the first held item that is one of its
// products; its "Error" light is on while the product limit is reached.
#include "items/framework/BaseItem.hpp"

class CopyingMachineItem : public BaseItem {
  public:
    host::Handle<host::Transform> btnConfrim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void AddCreateItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;

    void CheckState();
    bool CanCopy(BaseItem* item) const;
};
