#pragma once
// The tourist boat: it bobs on the water, and a tap sends it 19 units out to the left or back to its
// berth, 38 s a trip, facing the way it sails. Where it is (origin or end) is saved; it comes back to its
// berth's spot on reload and then moves to the end when that is where it was.
#include <memory>

#include "items/framework/BaseItem.hpp"

class TouristBoatItem : public BaseItem {
  public:
    enum class Point : int { Origin = 0, End = 1 };

    float MOVE_DIST = 19.0f;
    Point point = Point::Origin;
    bool isMoving = false;
    float moveSpeed = 0.5f;
    float startX = 0.0f;
    float endX = 0.0f;
    float curX = 0.0f;
    float floatTimer = 0.0f;
    float floatRange = 0.1f;
    float originalModelY = 0.0f;
    // The berth: in the world, and under the boat's parent.
    float originalX = 0.0f;
    float originalY = 0.0f;
    float originalPlaceX = 0.0f;
    float originalPlaceY = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    // The boat and its water line at world x.
    void PutAtX(float x);
};
