#pragma once
// The model shows the sprite its row names in scriptParams, from the model's own sprite list.
#include "items/framework/BaseItem.hpp"

class SpriteIdItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
};
