#pragma once
// A popcorn cup: fills when it is dragged to popcorn while empty; a full cup is eaten with its popcorn.
#include "items/framework/BaseItem.hpp"

class PopcornCupItem : public BaseItem {
  public:
    enum class State : int { Empty = 0, Full = 1 };

    State state = State::Empty;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    bool CanEat() override;
    bool CanPlaceItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;
    // "Popcorn" shows while the cup is not empty.
    void SetState(int val);
};
