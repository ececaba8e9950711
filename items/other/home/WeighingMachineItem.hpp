#pragma once
// A scale: its four-digit display shows the weight of what stands on it.
#include <utility>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class WeighingMachineItem : public BaseItem {
  public:
    // What one unit of an item's weight shows.
    static constexpr float WEIGHT_SCALE = 13.9f;

    int weight = 0;
    // The model's child "Num" with the digit children "0" to "3".
    host::Handle<host::Transform> numTrans;
    host::Handle<SpriteAssets> spriteAssets;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    void SetNumber(int num);
    int ShownNumber() const { return numRenders.Shown(); }

  private:
    DigitDisplay numRenders;
    // What each item standing on the scale added, taken away again as it was added: an item whose collider
    // changed meanwhile leaves no remainder.
    std::vector<std::pair<host::Handle<BaseItem>, int>> added;
};
