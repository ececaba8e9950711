#pragma once
// A tap plays the model's frame animation forward (A to B) or back (B to A), and the item takes the shape
// of the model's "State1" or "State2" part (a cash register's drawer).
#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"

class ClickAnimChangerItem : public BaseItem {
  public:
    enum class State : int { A = 0, B = 1 };

    // On the model; may be absent, and then taps change nothing.
    host::Handle<FrameAnimation> frameAnim;
    State state = State::A;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PlayQuicklyClickSound() override;
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // --- after the base's
    // A state equal to the current one changes nothing.
    virtual void SetState(State val);

  protected:
    // For kinds with a frame step of their own (BaseItem::Steps).
    using BaseItem::BaseItem;
};
