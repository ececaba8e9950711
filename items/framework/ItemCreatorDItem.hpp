#pragma once
// Makes one random item of its row's createIds on itself, once in its life (a gift box).
#include "items/framework/BaseItem.hpp"

class ItemCreatorDItem : public BaseItem {
  public:
    enum class State : int { State1 = 0, State2 = 1 };

    // State1: not yet created; State2: created (or tried), never again.
    State state = State::State1;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(JsonValue& obj) override;

    void CheckState();
};
