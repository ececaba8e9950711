/*
 * Runs a door state machine for two kinds of door and starts trips to other places. The call
 * button enters through OCDoor, which changes state and anim together; a floor button enters
 * through the touch handlers, which set changeSceneId and start CloseAndChangeScene.
 * AfterFrameStep advances whichever runs and returns anim to Static. Until then IsBusy turns away
 * further door and floor commands, so animTimer serves one movement at a time. State changes are
 * passed on to the riders' colliders and the call button.
 */
#include "items/other/vehicles/ElevatorItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/vehicles/ElevatorButtonItem.hpp"
#include "items/other/vehicles/PlaceButtons.hpp"
#include "items/other/vehicles/VehicleTrip.hpp"

namespace {

constexpr float MASK_Z = -0.00001f;
constexpr float DEPARTURE_TIME = 1.6f;
constexpr float DOOR_TIME = 1.0f;
constexpr const char* SOUND_DOOR = "sound_elevator_door";
constexpr const char* SOUND_DOOR_OPEN = "sound_elevator_door_open";
constexpr const char* SOUND_DOOR_CLOSE = "sound_elevator_door_close";

void Play(const char* sound) {
    AudioManager::Instance().PlaySound(sound, 0);
}

}  // namespace

void ElevatorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Riders find the elevator again by their place id, not by node lists.
    saveChildNodesData = false;
    host::Transform* modelTrans = model.get();
    if (modelTrans) {
        VelTransform::SetLocalZ(modelTrans->findChild("Mask"), MASK_Z);
        host::Transform* animTrans = modelTrans->findChild("Anim");
        // The "Anim" child alone decides the door kind; LeftDoor and RightDoor are looked up only
        // without it.
        doorType = animTrans ? DoorType::Animation : DoorType::Normal;
        if (animTrans) {
            frameAnim = animTrans->getComponent<FrameAnimation>();
        } else {
            leftDoor = modelTrans->findChild("LeftDoor");
            rightDoor = modelTrans->findChild("RightDoor");
        }
        btnsTrans = modelTrans->findChild("Btns");
        PlaceButtons::Init(btnsTrans.get());
    }
    // Any saved value other than Close is read as Open.
    state = archiveData->state == static_cast<int>(State::Close) ? State::Close : State::Open;
}

void ElevatorItem::ResetState() {
    BaseItem::ResetState();
    FrameAnimation* frames = frameAnim.get();
    // Brings a restored closed elevator in line with its state without animation: doors shut,
    // platform and riders' colliders off, call button on its closed shape.
    if (state == State::Close) {
        if (doorType == DoorType::Animation) {
            if (frames) frames->GotoFirstFrame();
        } else {
            PlaceDoors(closeX);
        }
        SetPlatformColliderEnable(false);
        SetChildsColliderEnabled(false);
        SetBtnState(static_cast<int>(State::Close));
    } else if (doorType == DoorType::Animation && frames) {
        frames->GotoLastFrame();
    }
}

void ElevatorItem::AfterFrameStep() {
    const float dt = object().world().time().deltaTime;
    FrameAnimation* frames = frameAnim.get();
    // An animated door with no FrameAnimation counts as finished, so anim cannot stay stuck in
    // Close or Open.
    const bool doorsDone = doorType == DoorType::Animation ? !frames || !frames->isPlaying : false;
    switch (anim) {
        case Anim::Close:
        case Anim::CloseAndChangeScene:
            animTimer += dt;
            if (doorType == DoorType::Normal)
                PlaceDoors(MathUtil::Lerp(openX, closeX, animTimer / DOOR_TIME));
            if (anim == Anim::CloseAndChangeScene) {
                // Departure goes by the clock for both door kinds. Sliding doors need 1 s, which
                // leaves 0.6 s before the scene changes.
                if (animTimer >= DEPARTURE_TIME) {
                    animTimer = 0.0f;
                    if (changeSceneId > 0)
                        GlobalEventSystem::Fire(
                            BaseEvent(GameEvent::CHANGE_SCENE_BY_ELEVATOR, changeSceneId));
                    anim = Anim::Static;
                }
                // Skips the completion check below, which would set anim to Static when the doors
                // finish, at 1 s for sliding ones, and the trip event would never fire.
                return;
            }
            break;
        case Anim::Open:
            animTimer += dt;
            if (doorType == DoorType::Normal)
                PlaceDoors(MathUtil::Lerp(closeX, openX, animTimer / DOOR_TIME));
            break;
        case Anim::Static:
            return;
    }
    // Animated doors end with their frames, sliding doors with the timer.
    if (doorType == DoorType::Animation ? doorsDone : animTimer >= DOOR_TIME) {
        anim = Anim::Static;
        animTimer = 0.0f;
    }
}

void ElevatorItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // Floor buttons work only with the doors open and at rest.
    if (IsBusy() || state == State::Close) return;
    const int floor = PressedFloor(touchEventData);
    if (floor < 0) return;
    Play(AudioConst::BTN_1);
    changeSceneId = floor;
    SetSelectBtn(floor);
}

void ElevatorItem::TouchUpOnSameItem(TouchEventData& touchEventData) {
    BaseItem::TouchUpOnSameItem(touchEventData);
    if (IsBusy() || state == State::Close) return;
    // The floor is read again at release and replaces the one from TouchDown: pressing 2 and
    // sliding to 6 before letting go leads to 6.
    const int floor = PressedFloor(touchEventData);
    if (floor < 0) return;
    changeSceneId = floor;
    SetSelectBtn(floor);
    // Checked before touch goes off: a button that names no place would leave the town untouchable.
    if (!VehicleTrip::IsPlace(floor)) {
        VehicleTrip::RefuseDeparture();
        return;
    }
    VehicleTrip::LockTouch();
    // Only anim changes here; state stays Open during the trip, so a save made meanwhile records
    // open doors.
    anim = Anim::CloseAndChangeScene;
    animTimer = 0.0f;
    if (doorType == DoorType::Animation) {
        FrameAnimation* frames = frameAnim.get();
        // Frame 0 is the closed door, so a door already there makes no closing sound.
        if (frames && frames->curFrame != 0) Play(SOUND_DOOR_CLOSE);
        if (frames) frames->PlayReversed();
    } else {
        Play(SOUND_DOOR);
    }
}

void ElevatorItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // Once a trip has begun the chosen floor button keeps its mark; otherwise -1, the value for no
    // floor, is selected.
    if (!IsBusy()) SetSelectBtn(-1);
}

bool ElevatorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                              bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // CloseDoor switched off only the riders present at the time, so one attached behind closed
    // doors is switched off here.
    if (state == State::Close) item->SetAllCollidersEnabled(false);
    return true;
}

void ElevatorItem::SetChildItemLayer(BaseItem* item, int layer, int /*mapId*/) {
    // The requested map id is ignored: whatever rides in the elevator gets the elevator's own.
    BaseItem::SetChildItemLayer(item, layer, GameConst::MAP_ELEVATOR);
}

void ElevatorItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
    VehicleTrip::PackNoNodeLists(obj);
}

void ElevatorItem::OCDoor(bool needAudio) {
    if (IsBusy()) return;
    if (needAudio) Play(AudioConst::BTN_1);
    if (state == State::Close) {
        OpenDoor();
    } else {
        CloseDoor();
    }
}

void ElevatorItem::CloseDoor() {
    // Repeats OCDoor's checks because this method is public and can be called directly.
    if (IsBusy() || state != State::Open) return;
    if (doorType == DoorType::Animation) {
        if (FrameAnimation* frames = frameAnim.get()) frames->PlayReversed();
        Play(SOUND_DOOR_CLOSE);
    } else {
        Play(SOUND_DOOR);
        animTimer = 0.0f;
    }
    anim = Anim::Close;
    // The state flips when the movement starts, not when it ends. Riders and platform stop taking
    // touches at once, and a save made while the doors still slide records them as closed.
    state = State::Close;
    SetPlatformColliderEnable(false);
    SetChildsColliderEnabled(false);
    SetBtnState(static_cast<int>(State::Close));
}

void ElevatorItem::OpenDoor() {
    if (IsBusy() || state != State::Close) return;
    if (doorType == DoorType::Animation) {
        if (FrameAnimation* frames = frameAnim.get()) frames->Play(false);
        Play(SOUND_DOOR_OPEN);
    } else {
        Play(SOUND_DOOR);
        animTimer = 0.0f;
    }
    // Set after the sound and frames have started; from here AfterFrameStep owns the movement, and
    // OCDoor is ignored until it ends.
    anim = Anim::Open;
    state = State::Open;
    SetPlatformColliderEnable(true);
    SetChildsColliderEnabled(true);
    SetBtnState(static_cast<int>(State::Open));
}

void ElevatorItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (doorType == DoorType::Normal) PlaceDoors(state == State::Close ? closeX : openX);
    SetBtnState(static_cast<int>(state));
    SetChildsColliderEnabled(state == State::Open);
}

void ElevatorItem::SetBtnState(int val) {
    // A place without a call button is allowed; the elevator then works without one.
    if (ElevatorButtonItem* button = CallButton()) button->SetState(val);
}

void ElevatorItem::SetSelectBtn(int id) {
    PlaceButtons::Select(btnsTrans.get(), id);
}

void ElevatorItem::PlaceDoors(float rightX) {
    // One value places both doors: 1.02 puts them at -1.02 and 1.02, closed, and 2.8 at -2.8 and
    // 2.8, open.
    VelTransform::SetLocalX(leftDoor.get(), -rightX);
    VelTransform::SetLocalX(rightDoor.get(), rightX);
}

int ElevatorItem::PressedFloor(const TouchEventData& touchEventData) const {
    return PlaceButtons::PlaceAt(object().world(), touchEventData.curPos, btnsTrans.get());
}

ElevatorButtonItem* ElevatorItem::CallButton() {
    // Searched for only while the handle is unset, so a button that appears later is still found.
    if (!btnItem) {
        btnItem = dynamic_cast<ElevatorButtonItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::ELEVATOR_BUTTON));
    }
    return btnItem.get();
}
