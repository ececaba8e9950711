#pragma once
// The hospital bed: flat (a character lies on it) or raised (a character sits on it), switched by its button
// "BtnConfirm", which also moves the occupant. The bed drives the vital-signs monitor named by its row's
// scriptParams: on while anything lies or sits on it.
#include <memory>

#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class BodyDataItem;

class SitLieBeDItem : public BaseItem {
  public:
    enum class State : int { Lie = 0, Sit = 1 };

    static constexpr float DIF_Y = 0.25f;

    // Saved as "33".
    State state = State::Lie;
    host::Handle<host::Transform> btnConfirm;
    // btnConfirm, on the button layer.
    ItemButtons buttons;
    bool isChanging = false;
    // The bed's halves "Front" and "Back": the first frame flat, the last raised.
    host::Handle<FrameAnimation> frontAnim;
    host::Handle<FrameAnimation> backAnim;
    // The occupant moved by the change running, else none.
    host::Handle<BaseItem> character;
    // Kept once found.
    host::Handle<BodyDataItem> bodyDataDisplayer;
    host::Handle<host::Transform> sitPoint;
    host::Handle<host::Transform> liePoint;
    float curY = 0.0f;
    float targetY = 0.0f;
    float timer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the bed never moves as an item.
    void AfterFrameStep() override;
    bool CanSit() override;
    bool CanLie() override;
    void TouchDown(TouchEventData& touchEventData) override;
    // The change sounds are played by the button.
    void PlayQuicklyClickSound() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetBedState(State val);
    void CheckDisplayerState();
    void PlayChangeSound();
    // Re-attaches the occupant in its new pose and starts its glide to targetY.
    void MoveCharacter(BaseItem* occupant, AttachType attachType, float toY);
};
