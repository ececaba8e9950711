#pragma once
// A television whose screen animation ("Light") a tap freezes on the frame it shows and the next tap lets
// run again; the frozen frame is kept.
#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class TVBItem : public BaseItem {
  public:
    // 0: the screen animation runs; n > 0: frozen on frame n - 1.
    int state = 0;
    host::Handle<FrameAnimation> frameAnim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void SetState(int val);

  private:
    bool HasAnimation() const;
};
