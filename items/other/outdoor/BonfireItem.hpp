#pragma once
// A bonfire lit and put out by a tap; while it burns it adds its row's light value (scriptParams) to the
// place light and loops its crackle. Its state is saved.
#include <memory>

#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

class BonfireItem : public BaseItem {
  public:
    enum class State : int { Hide = 0, Show = 1 };

    // The fire, spawned the first time it is lit.
    SpawnHandle effect;
    State state = State::Hide;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PlayClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Nothing for the current state.
    virtual void SetState(int val);
    void ShowEffect();

  private:
    host::Transform* EfcPoint() const;
};
