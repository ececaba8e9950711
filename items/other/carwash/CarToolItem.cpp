/*
 * Turns the model's "Tool" child back and forth while the item is dragged. A touch down restarts
 * the phase at the middle, each frame step moves it and applies the angle, and a touch up levels
 * the tool again.
 */
#include "items/other/carwash/CarToolItem.hpp"

#include "host/core/world.hpp"

namespace {
// Phase units per second: a full swing takes a second.
constexpr float RATE = 4.0f;
constexpr float MAX_DEGREES = 15.0f;
}  // namespace

void CarToolItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    tool = modelTrans ? modelTrans->findChild("Tool") : nullptr;
}

void CarToolItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isDrag) return;
    const float step = RATE * object().world().time().deltaTime;
    // The phase runs from 0 to 1, down to -1 and back, 4 units in all; a phase of 0.5 gives 7.5
    // degrees.
    if (isAdd) {
        counter += step;
        if (counter >= 1.0f) {
            // Dropping the overshoot keeps a long frame from turning the tool past its limit.
            counter = 1.0f;
            isAdd = false;
        }
    } else {
        counter -= step;
        if (counter <= -1.0f) {
            counter = -1.0f;
            isAdd = true;
        }
    }
    if (host::Transform* trans = tool.get()) trans->setLocalRotation(counter * MAX_DEGREES);
}

void CarToolItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    isAdd = true;
    counter = 0.0f;
}

void CarToolItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    if (host::Transform* trans = tool.get()) trans->setLocalRotation(0.0f);
}
