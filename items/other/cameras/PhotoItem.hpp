#pragma once
// A stock photo: shows the model's sprite "photo_<n>" (n drawn from 1 to 4 when new); n is saved as "33".
#include "items/framework/BaseItem.hpp"

class PhotoItem : public BaseItem {
  public:
    int photoId = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(JsonValue& obj) override;

    void InitPhoto();
};
