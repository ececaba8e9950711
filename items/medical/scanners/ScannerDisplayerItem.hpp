#pragma once
// The scanner screen: its image follows the scanner head (scaled and mirrored) and is lit while a patient
// lies on the vibrating platform, dark otherwise.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class ScannerDisplayerItem : public BaseItem {
  public:
    // The image.
    host::Handle<host::Transform> displayer;
    host::Vec2 originalPos;
    // The image's offset from its rest position; saved as "34" and "39".
    float curX = 0.0f;
    float curY = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(JsonValue& obj) override;

    // Lit (white) or dark (opaque black).
    void IsShowDisplayer(bool val);
    // The head's offset from its own rest position.
    void SetRelativePosition(float x, float y);

  private:
    void PlaceImage();
};
