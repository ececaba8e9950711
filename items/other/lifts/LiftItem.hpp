#pragma once
// A spring lift: a tap raises it a step (two steps up, then back down), its springs stretching as it
// goes. Its position is kept as its state ("33", when raised).
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class LiftItem : public BaseItem {
  public:
    static constexpr float HEIGHT_0 = 0.0f;
    static constexpr float HEIGHT_1 = 0.3f;
    static constexpr float HEIGHT_2 = 0.6f;
    static constexpr float SCALE_0 = 1.0f;
    static constexpr float SCALE_1 = 1.1f;
    static constexpr float SCALE_2 = 1.2f;

    enum class Anim : int { Static = 0, MoveToHeight1 = 1, MoveToHeight2 = 2, MoveToHeight0 = 3 };
    enum class State : int { Height0 = 0, Height1 = 1, Height2 = 2 };

    host::Handle<host::Transform> lift;
    host::Handle<host::Transform> spring1;
    host::Handle<host::Transform> spring2;
    float curY = 0.0f;
    float curScale = 1.0f;
    Anim anim = Anim::Static;
    // Takes the new position on arrival.
    State state = State::Height0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Only the move: the lift runs none of the base item's animations.
    void AfterFrameStep() override;
    // Ignored while moving.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
    // The lift and the first platform on it.
    void SetLiftY(float y);
    void SetSpringScaleY(float val);
};
