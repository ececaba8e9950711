#pragma once
// The scanner head: the finger moves it within a box beside its rest position (never dragged as an item),
// its pole moves the other way, and the scanner screen's image follows it.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class ScannerDisplayerItem;

class ScannerItem : public BaseItem {
  public:
    host::Handle<host::Transform> pole;
    float originalPoleX = 0.0f;
    // The model's local position at set-up: the head's rest position.
    host::Vec2 originalModelPos;
    // The head's range relative to its rest position.
    const float minX = -1.0f;
    const float maxX = 0.0f;
    const float minY = -0.5f;
    const float maxY = 1.7f;
    // Looked up again at every press.
    host::Handle<ScannerDisplayerItem> displayer;
    // The model's local position; saved as "34" and "39".
    float curX = 0.0f;
    float curY = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Neither calls the base: the head is moved, not dragged, and plays no press sound.
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetModelPosition(float x, float y);
};
