#pragma once
// A toilet: a tap lifts or lowers its lid (the model's "Open" and "Close" looks); with the lid up it
// swallows dropped items as a bin does, squashing its model.
#include <memory>

#include "items/place/bathroom/TrashcanItem.hpp"

class ClosestoolItem : public TrashcanItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;

    // The bin's set-up, then the saved lid.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Only the squash, on the model.
    void AfterFrameStep() override;
    // Nothing goes in with the lid down.
    bool CanDestroyItem(BaseItem* item) override;
    // The lid's own sound, no click sound.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(State val);
};
