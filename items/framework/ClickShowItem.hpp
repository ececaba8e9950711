#pragma once
// A tap shows or hides one part of the model, named by the row's scriptParams (a gas stove's flame).
#include "items/framework/BaseItem.hpp"

class ClickShowItem : public BaseItem {
  public:
    enum class State : int { Hide = 0, Show = 1 };

    State state = State::Hide;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PlayQuicklyClickSound() override;
    void PackData(JsonValue& obj) override;

    // --- after the base's
    // A state equal to the current one changes nothing.
    virtual void SetState(State val);

    // With exactly two quick-click sounds: the second after showing, the first after hiding.
    void PlayChangeSound();

  protected:
    // For kinds with a frame step of their own (BaseItem::Steps).
    using BaseItem::BaseItem;
};
