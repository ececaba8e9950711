#pragma once
// The CT's patient bed: the console's press slides its model into the ring (1 s) or out again. The console
// runs while the bed is in with something on it; it stops as soon as the bed starts moving out.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CTItem;

class CTBedItem : public BaseItem {
  public:
    // Static: out; Running: in. Not saved: after a reload the bed is out.
    enum class State : int { Static = 0, Running = 1 };

    // The model's local x in the ring and out of it (its rest position).
    const float LEFT_X = -1.8f;
    const float RIGHT_X = 0.0f;

    bool isPlayAnim = false;
    float curVal = 0.0f;
    float targetVal = 0.0f;
    float timer = 0.0f;
    State state = State::Static;
    // Looked up when first needed and kept once found.
    host::Handle<CTItem> ct;

    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    // The console's press: a slide in or out, refused with "sound_error" while one runs.
    void ClickButton();

  private:
    void IsCTRunning(bool val);
};
