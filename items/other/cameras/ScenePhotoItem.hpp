#pragma once
// A place photo: the row's scriptParams "a,b" show the model's sprite "scene_<a>_photo_<b>".
#include "items/framework/BaseItem.hpp"

class ScenePhotoItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;

    // A bad scriptParams or a model without sprite assets logs and keeps the model's sprite.
    void InitSprite();
};
