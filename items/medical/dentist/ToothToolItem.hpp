#pragma once
// A corded dental tool: held in a character's mouth it opens the mouth and works on the dentist's screen;
// taken out it closes the mouth; let go it flies back onto its holder.
#include "host/core/handle.hpp"
#include "items/framework/HadRopeItem.hpp"

class CharacterItem;
class ToothMachineDisplayerItem;

class ToothToolItem : public HadRopeItem {
  public:
    // The screen, looked up on first need and kept.
    host::Handle<ToothMachineDisplayerItem> displayer;
    // The character whose mouth the tool is in.
    host::Handle<CharacterItem> targetItem;

    void ResetState() override;
    void AfterFrameStep() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    // Silent while dragged: the screen plays the tool's sound while it works.
    void PlayDragSound() override {}
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    ToothMachineDisplayerItem* Displayer();
    void ResetTarget(bool stopDisplayer);
};
