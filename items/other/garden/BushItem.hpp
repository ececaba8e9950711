#pragma once
// A bush whose front slides aside in one second at a tap to show what hides in it, and back to hide it.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class BushItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Open;
    // Its local x is where the front rests while the bush is open.
    host::Handle<host::Transform> endPoint;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    float startX = 0.0f;
    float endX = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // At once, without a slide; nothing for the current state.
    void SetState(int val);
    // The front and the collider's offset x.
    void SetMaskLocalX(float val);

  private:
    float OpenX() const;
};
