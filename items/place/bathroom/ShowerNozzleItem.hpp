#pragma once
// A shower head: a tap turns its handle "Switch" over a second and turns the spray on or off; while on,
// the row's drag effect sprays from "Efc" and the water sound loops.
#include <memory>

#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

class ShowerNozzleItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    // Handle angles in degrees.
    static constexpr float OPEN_ANGLE = 90.0f;
    static constexpr float CLOSE_ANGLE = 0.0f;

    State state = State::Close;
    // The spray, made the first time it runs.
    SpawnHandle bubbleEfc;
    host::Handle<host::Transform> switchTrans;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    float curAnimVal = 0.0f;
    float targetAnimVal = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // Ignored while the handle turns.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(State val, bool updateRotate);
    void PlayBubbleEffect();
};
