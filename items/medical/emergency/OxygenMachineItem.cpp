/*
 * A tap flips the state at once and starts a half-second knob turn; the frame step then moves the
 * knob, the reading and the needles, each on its own timer. SetState does the work of a change:
 * opening draws a first reading and needle speeds and starts the effect, closing zeroes the
 * reading and stops the effect. The saved state goes through it too when the item is set up.
 */
#include "items/medical/emergency/OxygenMachineItem.hpp"

#include <algorithm>

#include "core/anim/SpriteAssets.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {
// The knob turns in 0.5 s; the reading steps every 0.5 s; closed needles return 1 degree a frame.
constexpr float BTN_TURN_SPEED = 2.0f;
constexpr float NUM_STEP_TIME = 0.5f;
constexpr float POINTER_RETURN = 1.0f;
// In front of the machine.
constexpr float EFC_Z = -0.0004f;

}  // namespace

void OxygenMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    // A missing part is named once; the machine works on without it.
    for (auto [name, part] :
         {std::pair{"Btn", &btn}, {"Num", &numTrans}, {"Pointer1", &pointer1}, {"Pointer2", &pointer2}}) {
        *part = modelTrans ? modelTrans->findChild(name) : nullptr;
        if (modelTrans && !*part) Trace::LogWarning("物件" + ConfigId() + " 未配置" + name, &object());
    }
    display.Init(numTrans.get(), modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr);
    if (host::Transform* knob = btn.get()) curBtnAngle = knob->localRotation();
    // No data, or a saved value other than Open, gives Close; that is already the initial state,
    // so SetState returns at once.
    SetState(archiveData && archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void OxygenMachineItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (isPlayAnim) {
        // timer is the turn's progress from 0 to 1, not seconds: after 0.25 s it is 2 * 0.25 =
        // 0.5, which puts an opening knob at 45 degrees, halfway from 90 to 0. The min below keeps
        // a long last frame from turning it too far.
        timer += BTN_TURN_SPEED * dt;
        curBtnAngle = MathUtil::LerpAngle(originalBtnAngle, targetBtnAngle, std::min(timer, 1.0f));
        VelTransform::SetLocalRotationZ(btn, curBtnAngle);
        if (timer >= 1.0f) isPlayAnim = false;
    }
    if (state == State::Open) {
        numTimer += dt;
        if (numTimer > NUM_STEP_TIME) {
            numTimer = 0.0f;
            SetNumber(std::clamp(num + object().world().random().range(-1, 2), MIN_NUM, MAX_NUM));
        }
        SwingPointer(pointer1.get(), curPointer1Angle, pointer1Timer, waitTimer1, addVal1, dt);
        SwingPointer(pointer2.get(), curPointer2Angle, pointer2Timer, waitTimer2, addVal2, dt);
        // Without this return the closed branch below would pull the swinging needles back towards
        // 0.
        return;
    }
    for (auto [pointer, angle] :
         {std::pair{pointer1.get(), &curPointer1Angle}, {pointer2.get(), &curPointer2Angle}}) {
        // The exact comparison ends the return once a needle is at 0. The step is per frame, not
        // per second, so 30 degrees take 30 frames.
        if (*angle == 0.0f) continue;
        *angle = MathUtil::MoveTowardsAngle(*angle, 0.0f, POINTER_RETURN);
        VelTransform::SetLocalRotationZ(pointer, *angle);
    }
}

void OxygenMachineItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // A tap during a turn is dropped, so a new turn begins only after the last one has reached its
    // end angle.
    if (isPlayAnim) return;
    // Read before SetState changes the state, since both angles and the new state depend on it.
    const bool opening = state != State::Open;
    originalBtnAngle = opening ? CLOSE_BTN_ANGLE : OPEN_BTN_ANGLE;
    targetBtnAngle = opening ? OPEN_BTN_ANGLE : CLOSE_BTN_ANGLE;
    SetState(opening ? State::Open : State::Close);
    timer = numTimer = pointer1Timer = pointer2Timer = 0.0f;
    isPlayAnim = true;
}

void OxygenMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void OxygenMachineItem::SetNumber(int val) {
    num = val;
    display.SetNumber(val);
}

void OxygenMachineItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (state == State::Open) {
        SetNumber(object().world().random().range(MIN_NUM, MAX_NUM));
        // The old speed goes in by value as well as by reference, so overwriting addVal1 leaves
        // the original readable. On reopening, a needle thus starts against its last direction.
        RandomPointerParam(waitTimer1, addVal1, addVal1);
        RandomPointerParam(waitTimer2, addVal2, addVal2);
        PlayDragEffect(EFC_Z, 0);
    } else {
        SetNumber(0);
        StopDragEffect();
    }
}

void OxygenMachineItem::RandomPointerParam(float& waitTimer, float& addVal, float originalAddVal) {
    host::Random& random = object().world().random();
    waitTimer = random.range(0.8f, 1.5f);
    addVal = originalAddVal;
    const auto down = [&random] { return random.range(-1.2f, -0.7f); };
    const auto up = [&random] { return random.range(0.5f, 1.0f); };
    if (originalAddVal < 0.0f) {
        addVal = up();
    } else if (originalAddVal > 0.0f) {
        addVal = down();
    } else if (random.range(0, 2) == 0) {
        // A resting needle gets two draws; if both miss, its speed stays 0 and it rests for
        // another wait.
        addVal = down();
    } else if (random.range(0, 2) == 0) {
        addVal = up();
    }
}

void OxygenMachineItem::SwingPointer(host::Transform* pointer, float& angle, float& pointerTimer,
                                     float& waitTimer, float& addVal, float dt) {
    pointerTimer += dt;
    if (pointerTimer > waitTimer) {
        pointerTimer = 0.0f;
        RandomPointerParam(waitTimer, addVal, addVal);
    }
    // At 59.5 with a speed of 0.8 the sum 60.3 is cut to 60, and the needle stays at that end
    // until a new wait reverses it.
    angle = std::clamp(angle + addVal, static_cast<float>(MIN_ANGLE), static_cast<float>(MAX_ANGLE));
    VelTransform::SetLocalRotationZ(pointer, angle);
}
