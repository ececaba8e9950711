#pragma once
// The eye-test machine's box: a character sits in it and eye-test cards are dropped into it. It tells its
// parent machine what came and went.
#include "items/framework/BaseItem.hpp"

class EyeMachineItem;

class EyeMachineBoxItem : public BaseItem {
  public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    // Empties the box: every child, the last first, falls to the ground below it.
    void ReleaseEyeTestTool();

  private:
    // The parent when it is an eye-test machine, else none (the box then tells nobody).
    EyeMachineItem* Machine() const;
};
