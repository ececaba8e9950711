#pragma once
// A roller blind: the finger drags its model up and down between the heights of the markers "MinY" and
// "MaxY"; the blind itself is never carried away.
#include "items/framework/BaseItem.hpp"

class CurtainBItem : public BaseItem {
  public:
    // The finger's world y at the last event.
    float lastTouchY = 0.0f;
    // Local y of the item's children "MinY" and "MaxY".
    float minY = 0.0f;
    float maxY = 0.0f;
    // The model's local y; 0 with isSetCurY false means: as built.
    float curY = 0.0f;
    // The blind was moved by the finger, so curY is a height even when it is 0.
    bool isSetCurY = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetCurY(float y);
};
