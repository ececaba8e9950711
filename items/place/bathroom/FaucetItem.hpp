#pragma once
// A tap: a tap on it turns the handle and opens or closes it. While open, its outlet fills the cups held
// under it and its stream "Water", sound and running-water effect go on, with or without a cup there.
#include <memory>

#include "items/framework/WaterDispenserItem.hpp"

class FaucetItem : public WaterDispenserItem {
  public:
    enum class State : int { Close = 0, Open = 1 };
    enum class Anim : int { Static = 0, Open = 1, Close = 2 };

    // The open handle's world angle in degrees; the row's scriptParams (an integer) when given. Closed: 0.
    float OPEN_ANGLE = -90.0f;
    State state = State::Close;
    Anim anim = Anim::Static;
    float animTimer = 0.0f;
    float curVal = 0.0f;
    float targetVal = 0.0f;
    // "Faucet": the handle.
    host::Handle<host::Transform> faucet;
    host::Handle<host::Transform> waterTrans;

    // The dispenser's set-up with the outlet shut, then the saved state.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // A tap is never dragged: only the handle's turn.
    void AfterFrameStep() override;
    // The running-water effect belongs to the open tap, not to a drag.
    void PlayDragEffect(float z, int sortType) override;
    // Ignored while the handle turns.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(State val);
    // The dispenser hides the stream when its last cup leaves; an open tap runs on regardless.
    void KeepStreamWithState();
    // The cups filling there stop as the tap closes.
    void EndFilling();
};
