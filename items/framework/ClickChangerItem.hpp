#pragma once
// A tap switches between the model's "Open" and "Close" parts, or plays the model's frame animation
// between them; the item takes the shape of the part it shows.
#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"

class ClickChangerItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };
    // The animation running.
    enum class Anim : int { Static = 0, Open = 1, Close = 2 };

    State state = State::Close;
    host::Handle<host::Transform> open;
    host::Handle<host::Transform> close;
    // On the model; may be absent, and then the parts switch at once.
    host::Handle<FrameAnimation> frameAnim;
    Anim anim = Anim::Static;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PlayQuicklyClickSound() override;
    void PackData(JsonValue& obj) override;

    void SetState(State val);
    // With exactly two quick-click sounds: the first when about to open, the second when about to close.
    void PlayOCSound();
};
