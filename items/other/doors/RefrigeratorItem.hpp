#pragma once
// A fridge with two doors: a tap on a closed door opens it, a tap on either door closes the open one. Open,
// the shelf behind that door takes things and the fridge's own collider shrinks to the other half.
#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"

class RefrigeratorItem : public BaseItem {
  public:
    enum class State : int { Close = 0, LeftOpen = 1, RightOpen = 2 };

    State state = State::Close;
    // Tap targets, on the layer the finger's point query reaches.
    host::Handle<host::Transform> leftDoor;
    host::Handle<host::Transform> rightDoor;
    host::Handle<host::Transform> animTrans;
    // The opening doors.
    host::Handle<FrameAnimation> leftAnim;
    host::Handle<FrameAnimation> rightAnim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(int val);
    void UpdateState();
    void CloseDoor();
    // Shows one door's animation, hides the other's; the shown one is returned.
    FrameAnimation* ShowDoor(bool left);
};
