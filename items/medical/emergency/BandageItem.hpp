#pragma once
// A bandage: dragged over a character's head, hand or leg it takes that part's shape, and dropped there it
// wraps the part (one bandage a part; head and face count as one).
#include <memory>
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class ItemComponentTrigger;

class BandageItem : public BaseItem {
  public:
    enum class State : int { Normal = 0, Head = 1, LeftHand = 2, RightHand = 3, LeftLeg = 4, RightLeg = 5 };

    // The shape shown; it follows from where the bandage hangs, so it is not saved.
    State state = State::Normal;
    // The body zones touched during the drag, in contact order.
    std::vector<host::Handle<ItemComponentTrigger>> triggers;
    // The zone the bandage is aimed at.
    host::Handle<ItemComponentTrigger> target;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The ordinary head, face, body and hand drops never take a bandage: it wraps through its own drop.
    bool CanPlaceInHead() override { return false; }
    bool CanPlaceInFace() override { return false; }
    bool CanPlaceInBody() override { return false; }
    bool CanPlaceInHand() override { return false; }
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    bool ScriptCheckCollsStart() override;
    void OnAttachItemComplete(bool updatePosition) override;
    void UpdateFrontDepth() override;

  private:
    void CheckState();
    void SetState(State val);
};
