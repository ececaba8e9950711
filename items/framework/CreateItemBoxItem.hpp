#pragma once
// A box that always offers one new item: whenever it holds nothing it makes one of its row's createIds,
// until createAmount of the items it made are in the place at once.
#include "items/framework/BaseItem.hpp"

class CreateItemBoxItem : public BaseItem {
  public:
    void ResetState() override;
    void RemoveCreateItem(BaseItem* item) override;
    void ReleaseAttachItem(BaseItem* item) override;

    // needSort: the new item's depth tree is sorted at once (not while the place is being built).
    void CreateItem(bool needSort);

  protected:
    // For kinds with a frame step of their own (BaseItem::Steps).
    using BaseItem::BaseItem;
};
