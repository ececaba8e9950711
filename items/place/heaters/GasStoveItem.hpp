#pragma once
// A gas stove: a tap turns its knob and lights or puts out the burner (the model child named by the row's
// scriptParams), whose sound, the row's drag sound, loops while it burns. It heats nothing.
#include <memory>

#include "items/framework/ClickShowItem.hpp"

class GasStoveItem : public ClickShowItem {
  public:
    // The knob's angles, in degrees.
    static constexpr float CLOSE_ANGLE = 0.0f;
    static constexpr float OPEN_ANGLE = 90.0f;

    // "Button" of the model: the knob.
    host::Handle<host::Transform> button;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    // The knob turn's start and end.
    float curAngleVal = 0.0f;
    float targetAngleVal = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // Ignored while the knob turns.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PlayQuicklyClickSound() override;
    // A lit stove keeps burning, and sounding, when it is put down after a carry.
    void StopDragSound() override;
    void SetState(State val) override;

  private:
    float KnobAngle() const { return state == State::Show ? OPEN_ANGLE : CLOSE_ANGLE; }
};
