#pragma once
// A roller shutter: a tap rolls it up or down over 2 s. While it is up it lets the light of its row's
// scriptParams into the place through "game.open_close_lamp"; down, its platforms and what stands on them
// cannot be touched. It never falls, so its after-frame step replaces the base one.
#include "items/framework/BaseItem.hpp"

class RollingDoorItem : public BaseItem {
  public:
    enum class State : int { Open = 0, Close = 1 };
    enum class Anim : int { None = 0, Down = 1, Up = 2 };

    State state = State::Open;
    Anim anim = Anim::None;
    float animTimer = 0.0f;
    float openY = 0.0f;
    float closeY = 0.0f;
    float curY = 0.0f;
    float targetY = 0.0f;
    // The light the open shutter lets in; 0 lets in none.
    float lightVal = 0.0f;
    // "Open" and "Close" under "Model": the shutter's heights and the item's shape in each state.
    host::Handle<host::Transform> open;
    host::Handle<host::Transform> close;
    // The moving shutter.
    host::Handle<host::Transform> door;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // Announces the saved state's light, also when it is unchanged, so the place keeps it in step.
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(int val, bool updateDoorPos);
    void IsLightOn(bool val);
};
