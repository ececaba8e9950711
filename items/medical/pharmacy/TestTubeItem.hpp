#pragma once
// A test tube: a cup that, dragged against a not-full tube to its left, tilts and pours its liquid into it,
// the receiver's colour moving towards the pourer's. Its level and colour are saved as a cup's.
#include <vector>

#include "host/core/handle.hpp"
#include "items/place/cups/CupItem.hpp"

class TestTubeItem : public CupItem {
  public:
    float angleDif = 0.0f;
    // The tubes touched that it may pour into.
    std::vector<host::Handle<TestTubeItem>> targetItems;

    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  protected:
    void LatedUpdateFill() override;

  private:
    void UpdateTilt(float dt);
    // The nearest listed tube not to the right of this one; null for none.
    TestTubeItem* GetTargetItem() const;
    void RemoveTarget(const BaseItem* item);
};
