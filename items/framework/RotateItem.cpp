/*
 * Steps a model through a list of angles, one per tap. Init reads the list and restores direction
 * and index from the record; QuicklyTouch picks the next index and sets up a turn, which
 * AfterFrameStep plays out. While isPlayAnim is set, further taps start nothing, so a turn runs to
 * its end.
 */
#include "items/framework/RotateItem.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// A turn takes 1 / TURN_SPEED seconds.
constexpr float TURN_SPEED = 4.0f;

}  // namespace

void RotateItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    if (!row) return;
    if (row->scriptParams.empty()) {
        Trace::LogError(row->id + " 未配置旋转参数", &object());
        return;
    }
    angles = ScriptParams::IntList(row->scriptParams, row->id + " 旋转参数错误: ");
    if (angles.empty()) return;
    // intParam1 holds the direction and intParam2 the index, as PackData writes them.
    turnLeft = archiveData && archiveData->intParam1 == 1;
    SetState(archiveData ? archiveData->intParam2 : 0);
}

void RotateItem::SetState(int val) {
    // A saved index may no longer fit when the row's list has become shorter, so it falls back to
    // 0.
    state = val >= 0 && val < static_cast<int>(angles.size()) ? val : 0;
    if (!angles.empty()) VelTransform::SetLocalRotationZ(model.get(), static_cast<float>(angles[state]));
}

void RotateItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const int count = static_cast<int>(angles.size());
    // At least two angles are needed: the reversals below go to index 1 or count - 2, which a
    // shorter list does not have.
    if (isPlayAnim || count < 2) return;
    timer = 0.0f;
    isPlayAnim = true;
    host::Transform* modelTrans = model.get();
    originalVal = modelTrans ? modelTrans->localRotation() : 0.0f;
    // Back and forth along the list: 0, 1, ..., n-1, n-2, ..., 0, 1, ...
    if (turnLeft) {
        if (--state < 0) {
            state = 1;
            turnLeft = false;
        }
    } else if (++state >= count) {
        // With three angles and state 2, the step gives 3, so the direction flips and state
        // becomes 1.
        turnLeft = true;
        state = count - 2;
    }
    targetVal = static_cast<float>(angles[state]);
    // Qualified, because this class's own PlayClickSound is empty.
    BaseItem::PlayClickSound();
}

// The press is silent; the tap plays the click sound.
void RotateItem::PlayClickSound() {}

void RotateItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    timer += TURN_SPEED * object().world().time().deltaTime;
    curVal = MathUtil::LerpAngle(originalVal, targetVal, timer);
    VelTransform::SetLocalRotationZ(model.get(), curVal);
    if (timer >= 1.0f) {
        originalVal = 0.0f;
        isPlayAnim = false;
    }
}

void RotateItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(turnLeft ? 1 : 0));
    // state already names the turn's destination, so a save in mid-turn restores the final angle.
    obj.Set(AttributeName::INT_PARAM_2, JsonValue(state));
}
