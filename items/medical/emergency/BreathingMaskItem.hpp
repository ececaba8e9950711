#pragma once
// A breathing mask that breathes once when a player puts it on a character.
#include "items/framework/BaseItem.hpp"

class BreathingMaskItem : public BaseItem {
  public:
    // The place loader's re-attachments (updatePosition true) are silent.
    void OnAttachItemComplete(bool updatePosition) override;
};
