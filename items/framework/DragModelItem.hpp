#pragma once
// Shows another picture while carried: the sprite and offset of the model's "DragModel" part.
#include <memory>

#include "items/framework/BaseItem.hpp"

class DragModelItem : public BaseItem {
  public:
    // The model's own picture and place, taken at the first Init.
    std::shared_ptr<host::Sprite> originalSprite;
    host::Vec3 originalPosition;
    bool hasOriginal = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
};
