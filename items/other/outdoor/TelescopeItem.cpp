/*
 * Steps the pole through the entries of angles, back and forth. A tap picks the next entry and
 * direction at once, and the frame step turns the pole there from the old angle. State and
 * turnDown are therefore already the goal's while a nod runs, and that is what gets saved.
 */
#include "items/other/outdoor/TelescopeItem.hpp"

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"

namespace {

// A nod takes a quarter second.
constexpr float NOD_SPEED = 4.0f;

}  // namespace

void TelescopeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) pole = modelTrans->findChild("Pole");
    turnDown = archiveData && archiveData->intParam1 == 1;
    // Brings the saved step into range before it is used as an index into angles.
    SetState(archiveData ? archiveData->state : 0);
}

void TelescopeItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    // Progress from 0 to 1: at 0.1 s it is 4 * 0.1 = 0.4, and the cap makes the nod end on the
    // target.
    timer = std::min(timer + NOD_SPEED * object().world().time().deltaTime, 1.0f);
    curVal = MathUtil::LerpAngle(originalVal, targetVal, timer);
    if (host::Transform* p = pole.get()) p->setLocalRotation(curVal);
    if (timer < 1.0f) return;
    isPlayAnim = false;
    originalVal = 0.0f;
}

void TelescopeItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isPlayAnim) return;
    timer = 0.0f;
    isPlayAnim = true;
    originalVal = static_cast<float>(angles[state]);
    // Running off either end turns back to the middle entry instead of repeating the end one. From
    // step 0 going up, taps give 1, 2, then 3 is out of range and becomes 1 with turnDown set,
    // then 0, then -1 becomes 1 with turnDown cleared.
    if (turnDown) {
        if (--state < 0) {
            state = 1;
            turnDown = false;
        }
    } else if (++state >= static_cast<int>(angles.size())) {
        state = 1;
        turnDown = true;
    }
    targetVal = static_cast<float>(angles[state]);
}

void TelescopeItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(turnDown ? 1 : 0));
    obj.Set(AttributeName::STATE, JsonValue(state));
}

void TelescopeItem::SetState(int val) {
    state = val >= 0 && val < static_cast<int>(angles.size()) ? val : 0;
    curVal = static_cast<float>(angles[state]);
    if (host::Transform* p = pole.get()) p->setLocalRotation(curVal);
}
