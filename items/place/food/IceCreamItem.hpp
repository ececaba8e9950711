#pragma once
// An ice-cream cone: carried to an ice-cream machine while empty it fills with a scoop, which then gives
// the cone its shape; nothing can be put on a full cone.
#include <memory>

#include "items/framework/BaseItem.hpp"

class IceCreamItem : public BaseItem {
  public:
    enum class State : int { Empty = 0, Full = 1 };

    State state = State::Empty;
    // "IceCream" of the model: the scoop, with a box of its own.
    host::Handle<host::Transform> iceCream;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    bool CanPlaceItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;

    // An unchanged state leaves the cone as it is, so a cone loaded empty keeps its model's look.
    void SetState(int val);
};
