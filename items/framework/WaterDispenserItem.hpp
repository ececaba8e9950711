#pragma once
// A tap that fills cups: its "WaterOutlet" part is a trigger zone that cups report themselves to while
// they stand under it, and its stream "Water" runs while at least one cup is there.
#include <vector>

#include "items/framework/BaseItem.hpp"

class WaterDispenserItem : public BaseItem {
  public:
    host::Handle<host::Transform> waterOutlet;
    // The stream.
    host::Handle<host::Transform> water;
    host::Handle<host::SpriteRenderer> waterSprite;
    // The cups under the outlet, each once.
    std::vector<host::Handle<BaseItem>> targetItems;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;

    void AddTargetItem(BaseItem* item);
    void RemoveTargetItem(BaseItem* item);
    // The stream runs exactly while a cup is under the outlet.
    void UpdateWaterState();

  protected:
    // For kinds with a frame step of their own (BaseItem::Steps).
    using BaseItem::BaseItem;
};
