#pragma once
// A part dragged up and down between the two heights of the row's scriptParams ("min,max"); no drag of
// the item itself.
#include "items/framework/BaseItem.hpp"

class TouchMoveItem : public BaseItem {
  public:
    float MAX_MODEL_Y = 0.0f;
    float MIN_MODEL_Y = 0.0f;
    // The finger's world y at the last event.
    float lastTouchY = 0.0f;
    // The model's local y.
    float modelY = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void SetModelY(float val);

  private:
    float Clamp(float val) const;
};
