#pragma once
// A basketball hoop: a ball put in from above drops through the net, which sways once.
#include <memory>

#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class BasketballHoopItem : public BaseItem {
  public:
    host::Handle<host::Transform> dropPoint;
    host::Handle<host::Transform> checkPoint;
    host::Handle<FrameAnimation> anim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // Only from above "DropPoint", then the hoop's place types.
    bool CanPlaceItem(BaseItem* item) override;
};
