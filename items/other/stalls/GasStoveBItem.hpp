#pragma once
// A second gas stove: a tap lights or puts out the part named by the row's scriptParams, the burner sound
// (the row's drag sound) loops while it burns and its "Light" pulses between dim and bright, 2 s each way.
#include <memory>

#include "items/framework/ClickShowItem.hpp"

class GasStoveBItem : public ClickShowItem {
  public:
    float animTimer = 0.0f;
    // The light is brightening; a stove saved lit starts by dimming.
    bool isAdd = false;
    host::Handle<host::SpriteRenderer> lightSprite;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PlayQuicklyClickSound() override;
    // A lit stove keeps sounding when it is put down after a carry.
    void StopDragSound() override;
    void SetState(State val) override;
};
