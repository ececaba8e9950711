#pragma once
// A cat teaser: its ball swings from side to side while it is held and falls back to rest when let go.
#include "items/framework/BaseItem.hpp"

class CatTeaserItem : public BaseItem {
  public:
    // The ball's end angles (degrees; it rests at rightAngle) and its swing speed (degrees per second).
    float leftAngle = 30.0f;
    float rightAngle = -30.0f;
    float speed = 180.0f;
    host::Handle<host::Transform> ball;
    float ballAngle = -30.0f;
    bool isMoveRight = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
};
