#pragma once
// A colour brush on its stand: a tap picks it (the scene raises it, lowers the others and gives the drawing
// board its colour). The picked brush stays raised ("33"); its colour is kept in "30" to "32".
#include <memory>

#include "core/config/Color32.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"

class BrushItem : public BaseItem, public IBrushItem {
  public:
    enum class State : int { Default = 0, Up = 1 };
    enum class AnimState : int { Static = 0, Up = 1, Down = 2 };
    // Units per second.
    static constexpr float MOVE_SPEED = 1.6f;

    State state = State::Default;
    Color32 paintColor;
    AnimState animState = AnimState::Static;
    float originalY = 0.0f;
    float upY = 0.0f;
    float curY = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Only the lift and the lowering: the brush is not dragged.
    void AfterFrameStep() override;
    // Plays "sound_select_paint" and fires "game.change_brush" with the configuration id.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
    // Nothing when unchanged; else it rises or goes down.
    void SetState(int val);

    void SetBrushUp(bool isUp) override { SetState(static_cast<int>(isUp ? State::Up : State::Default)); }
    Color32 PaintColor() const override { return paintColor; }
};
