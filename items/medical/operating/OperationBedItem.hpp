#pragma once
// The operating bed: a tap walks its top through three heights (low, middle, high, middle, low), one
// second a change. A character laid on it brings the overhead screen down on its menu and starts the heart
// monitor; when the last character leaves, the screen goes up, the monitor stops and the one taken off
// smiles.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class OperationDisplayerItem;
class OperationECGItem;

class OperationBedItem : public BaseItem {
  public:
    enum class State : int { Y_1 = 0, Y_2_3 = 1, Y_3 = 2, Y_2_1 = 3 };

    static constexpr float Y_1 = 1.45f;
    static constexpr float Y_2 = 1.75f;
    static constexpr float Y_3 = 2.05f;

    // Saved as "33".
    State state = State::Y_1;
    float curVal = 0.0f;
    float targetVal = 0.0f;
    bool isPlayAnim = false;
    float timer = 0.0f;
    // Looked up on first need and kept; looked up again while the place has none.
    host::Handle<OperationDisplayerItem> displayer;
    host::Handle<OperationECGItem> ecg;

    void ResetState() override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;

    // The top at once at the height of that state.
    void SetState(int val);

  private:
    OperationDisplayerItem* Screen();
    OperationECGItem* Monitor();
    bool HasCharacter() const;
};
