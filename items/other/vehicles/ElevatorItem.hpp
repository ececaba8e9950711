#pragma once
// The elevator: doors that a call button opens and closes, and floor buttons named by place number. A
// floor button pressed and released on the elevator closes the doors and, 1.6 s later, takes everything
// inside to that place; what is inside carries the elevator's rider place id.
#include <memory>

#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"

class ElevatorButtonItem;

class ElevatorItem : public BaseItem, public IVehicleItem {
  public:
    // Two sliding doors, or one frame-animated door ("Anim": first frame closed, last open).
    enum class DoorType : int { Normal = 0, Animation = 1 };
    enum class Anim : int { Static = 0, Close = 1, Open = 2, CloseAndChangeScene = 3 };
    enum class State : int { Open = 0, Close = 1 };

    DoorType doorType = DoorType::Animation;
    // Local x of the right door; the left door mirrors it.
    float openX = 2.8f;
    float closeX = 1.02f;
    int changeSceneId = 0;
    host::Handle<host::Transform> leftDoor;
    host::Handle<host::Transform> rightDoor;
    host::Handle<host::Transform> btnsTrans;
    Anim anim = Anim::Static;
    State state = State::Open;
    float animTimer = 0.0f;
    host::Handle<ElevatorButtonItem> btnItem;
    host::Handle<FrameAnimation> frameAnim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    // Replaces the base step: the elevator only runs its doors.
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void TouchUpOnSameItem(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void SetChildItemLayer(BaseItem* item, int layer, int mapId) override;
    void PackData(JsonValue& obj) override;

    // Brought here by the elevator: the doors stand open at once.
    void PlayArrival() override { SetState(State::Open); }

    // The call button's press: opens closed doors, closes open ones.
    void OCDoor(bool needAudio);
    void OpenDoor();
    void CloseDoor();
    // At once, without sound or animation.
    void SetState(State val);
    void SetBtnState(int val);

  private:
    void SetSelectBtn(int id);
    void PlaceDoors(float rightX);
    // The floor button under the finger, -1 for none.
    int PressedFloor(const TouchEventData& touchEventData) const;
    ElevatorButtonItem* CallButton();
    bool IsBusy() const { return anim != Anim::Static; }
};
