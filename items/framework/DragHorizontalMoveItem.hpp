#pragma once
// Slides sideways under the finger between two world x limits (a curtain, a drawer front): only the
// finger's horizontal movement counts, and an overshoot past a limit is not caught up.
#include "items/framework/BaseItem.hpp"

class DragHorizontalMoveItem : public BaseItem {
  public:
    // Touched at least once since it was loaded.
    bool isInited = false;
    // World x limits, from the row's scriptParams "min,max".
    float minX = 0.0f;
    float maxX = 0.0f;
    // The finger's world x at the last touch event.
    float lastTouchX = 0.0f;
    // The row gives usable limits; without them the item does not slide.
    bool hasLimits = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
};
