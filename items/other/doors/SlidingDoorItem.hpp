#pragma once
// A door that slides its model between two places on a tap; it never falls, so its after-frame step
// replaces the base one.
#include "items/framework/BaseItem.hpp"

class SlidingDoorItem : public BaseItem {
  public:
    // The model's local x when the door stands at Right.
    static constexpr float RIGHT_POSITION = 3.74f;
    enum class State : int { Left = 0, Right = 1 };
    enum class Anim : int { Static = 0, MoveRight = 1, MoveLeft = 2 };

    State state = State::Left;
    Anim anim = Anim::Static;
    float animTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
};
