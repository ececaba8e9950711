#pragma once
// A kettle that pours while it is carried: over cups it tilts and fills the nearest one at or left of its
// spout with its own liquid colour, moving on to the next once that one is full.
#include <vector>

#include "items/framework/BaseItem.hpp"

class CupItem;

class KettleItem : public BaseItem {
  public:
    // The tilt while pouring, in degrees.
    static constexpr float POUR_ANGLE = 45.0f;

    // The cups touched while carried that could take liquid when touched.
    std::vector<host::Handle<CupItem>> targetItems;
    // The cup poured into this frame.
    host::Handle<CupItem> targetItem;
    // The nearest eligible cup during the search; -1 for none.
    int selectIndex = -1;
    float minDis = 0.0f;

    void AfterFrameStep() override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    // The nearest cup that is not full and not right of the kettle; sets the tilt to match.
    CupItem* GetTargetItem();
    void RemoveTarget(BaseItem* item);
    // Eases the tilt towards targetAngle the short way round while the base turn is idle.
    void UpdateTilt(float dt);
};
