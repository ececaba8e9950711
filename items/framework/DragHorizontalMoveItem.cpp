/*
 * Adds the finger's sideways steps to the item's x, held between two limits, and saves that x with
 * the item. Init reads the limits and, for a record saved with state 1, puts the item back at its
 * stored x. TouchDown and TouchMove share lastTouchX, so a down must come before the first move.
 */
#include "items/framework/DragHorizontalMoveItem.hpp"

#include <algorithm>
#include <string_view>

#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// "min,max"; false unless both are numbers.
bool ParseLimits(std::string_view text, float& low, float& high) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    if (!ScriptParams::Parse(text.substr(0, comma), low) ||
        !ScriptParams::Parse(text.substr(comma + 1), high))
        return false;
    // std::clamp needs low <= high, so a row written "5,-3" is read as -3 to 5.
    if (low > high) std::swap(low, high);
    return true;
}

}  // namespace

void DragHorizontalMoveItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    if (!row || row->scriptParams.empty()) return;
    hasLimits = ParseLimits(row->scriptParams, minX, maxX);
    if (!hasLimits) {
        Trace::LogError(row->id + " 移动范围配置错误: " + row->scriptParams, &object());
        return;
    }
    // Clamped again because the row's limits may be narrower than when x was saved.
    if (archiveData && archiveData->state == 1)
        SetPositionX(std::clamp(archiveData->floatParam1, minX, maxX));
}

void DragHorizontalMoveItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    isInited = true;
    lastTouchX = touchEventData.curPos.x;
}

void DragHorizontalMoveItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    const float fingerX = touchEventData.curPos.x;
    // With limits -2 to 2, an item at 1.5 and a finger step of 1 give 2.5, clamped to 2; a step
    // back of 1 then moves it to 1 at once.
    if (hasLimits) SetPositionX(std::clamp(GetPosition().x + fingerX - lastTouchX, minX, maxX));
    // Updated even when the item stood still at a limit, so each move adds only the step since the
    // last event.
    lastTouchX = fingerX;
}

void DragHorizontalMoveItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(isInited ? 1 : 0));
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(GetPosition().x));
}
