#pragma once
// The cat house's door: a tap slides it open or shut in 1 s and opens or closes the box behind it. The
// door never follows a drag: its model only slides.
#include "items/framework/BaseItem.hpp"

class CatMachineItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };
    enum class Anim : int { Static = 0, Open = 1, Close = 2 };

    // The model's local x when open.
    static constexpr float OPEN_POSITION = 1.42f;

    State state = State::Close;
    Anim anim = Anim::Static;
    float animTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: only the slide.
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
};
