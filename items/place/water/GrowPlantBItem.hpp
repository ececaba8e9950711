#pragma once
// A plant with a small and a grown look; grown, it offers a platform to other items. Its look is saved.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class GrowPlantBItem : public BaseItem {
  public:
    enum class State : int { State1 = 0, State2 = 1 };

    State state = State::State1;
    host::Handle<host::Transform> platform;
    host::Handle<host::Transform> state1;
    host::Handle<host::Transform> state2;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(JsonValue& obj) override;

    bool CanGrowUp() const { return state == State::State1; }
    // The plant itself once grown; null when it was grown already.
    BaseItem* GrowUp();

  private:
    void SetState(int val);
};
