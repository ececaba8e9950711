#pragma once
// Modelling clay: a tap switches it between two shapes; on its stand it takes a third. Its state is saved.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class PlasticineItem : public BaseItem {
  public:
    enum class State : int { State1 = 0, State2 = 1 };

    State state = State::State1;
    bool isPutInBox = false;
    host::Handle<host::Transform> placeState;
    host::Handle<host::Transform> state1;
    host::Handle<host::Transform> state2;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnAttachItemComplete(bool updatePosition) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Shows the look for where it is and its state; the collider takes that look's box.
    void CheckState();
};
