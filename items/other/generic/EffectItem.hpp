#pragma once
// Taps switch the row's effect, hung at the model's child "Efc", on and off.
#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

class EffectItem : public BaseItem {
  public:
    enum class State : int { Hide = 0, Show = 1 };

    // Spawned on first showing; afterwards only its looping is switched.
    SpawnHandle effect;
    State state = State::Hide;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // The current state changes nothing.
    virtual void SetState(int val);
    void ShowEffect();
};
