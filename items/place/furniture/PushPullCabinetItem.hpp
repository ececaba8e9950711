#pragma once
// A cabinet with two sliding doors, each standing in the left or the right half: a tap on a door slides it
// to the other half. With the doors in different halves the cabinet is closed; with both in one half the
// other half is open, and its shelves and contents can be reached. The doors' places are saved.
#include <memory>

#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class PushPullCabinetItem : public BaseItem {
  public:
    enum class State : int { Left = 0, Right = 1 };
    enum class Anim : int {
        Static = 0,
        LeftDoorMoveLeft = 1,
        LeftDoorMoveRight = 2,
        RightDoorMoveLeft = 3,
        RightDoorMoveRight = 4,
    };

    // Units per second.
    static constexpr float DOOR_SPEED = 3.0f;

    // "Front/LeftDoor" and "Front/RightDoor", on the layer a press is tested against.
    host::Handle<host::Transform> leftDoor;
    host::Handle<host::Transform> rightDoor;
    // The doors' local x as the model is built: the two places a door stands in.
    float leftX = 0.0f;
    float rightX = 0.0f;
    State leftDoorState = State::Left;
    State rightDoorState = State::Right;
    Anim anim = Anim::Static;
    // The moving door's x.
    float curX = 0.0f;
    // The model's own box as built: the closed cabinet's shape.
    host::Vec2 closeCollOffset;
    host::Vec2 closeCollSize;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void PlayClickSound() override;
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;

  private:
    bool IsClosed() const { return leftDoorState != rightDoorState; }
    void UpdatePlatformState();
    void SetLeftDoorState(State val) { leftDoorState = val; }
    void SetRightDoorState(State val) { rightDoorState = val; }

    ItemButtons doors;
};
