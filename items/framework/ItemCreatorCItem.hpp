#pragma once
// Keeps one item of a remembered kind on itself (a fruit basket): when the place is loaded and its item
// is gone, it makes a new one. Whatever the player puts on it becomes the kind it keeps.
#include <string>

#include "items/framework/BaseItem.hpp"

class ItemCreatorCItem : public BaseItem {
  public:
    // The configuration id of the kept kind; empty: nothing to keep yet.
    std::string createId;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;

    void CheckState();
};
