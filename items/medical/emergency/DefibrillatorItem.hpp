#pragma once
// The defibrillator's corded paddles: while they touch a character's body it shakes, the paddles hum and
// spark and the monitor comes alive; let go they fly back to the machine.
#include "host/core/handle.hpp"
#include "items/framework/HadRopeItem.hpp"

class CharacterItem;

class DefibrillatorItem : public HadRopeItem {
  public:
    // The character being shocked.
    host::Handle<CharacterItem> targetItem;

    void ResetState() override;
    void AfterFrameStep() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    // The pick-up is silent and without effect: the paddles hum and spark only on a body.
    void PlayDragSound() override {}
    void PlayDragEffect(float, int) override {}
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void StopTargetItemShake(bool stopDisplayer);
};
