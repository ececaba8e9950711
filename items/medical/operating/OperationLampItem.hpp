#pragma once
// The operating room's lamp: a tap runs its switch animation, and the light it casts on the place is
// announced through "game.open_close_lamp" (on only once the animation has ended, off at once).
#include <memory>

#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"

class OperationLampItem : public BaseItem {
  public:
    enum class Anim : int { Static = 0, Close = 1, Open = 2 };
    enum class State : int { Close = 0, Open = 1 };

    Anim anim = Anim::Static;
    State state = State::Close;
    // Either may be missing: the lamp then still switches, announces and saves its state.
    host::Handle<host::Transform> lightTrans;
    host::Handle<FrameAnimation> frameAnim;

    // The saved state applied with its animation frame, so a lit lamp announces its light as the place is
    // built.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(int val, bool isChangeAnim);
    // The light value of the row; a text that is no number gives none and is logged.
    float LightValue() const;
};
