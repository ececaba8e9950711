#pragma once
// A tissue box: a tap pulls out a tissue (one of the row's createIds) with a pop, up to the row's
// createAmount tissues in the place at once; "Tissue" sticks out of the box while there is one to take.
#include <memory>

#include "items/framework/BaseItem.hpp"

class TissueBoxBItem : public BaseItem {
  public:
    // The tissue sticking out of the box; the model must have it.
    host::Handle<host::Transform> tissue;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // A full box ignores the tap.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    // A tissue gone from the place makes room for a new one.
    void RemoveCreateItem(BaseItem* item) override;

  private:
    void CheckState();
};
