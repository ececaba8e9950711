/*
 * Turns finger movement into a local height of the model. Init reads the limits from the row and
 * restores the saved height; TouchDown notes where the finger starts, and TouchMove adds its step
 * since the last event. Loading and dragging both go through SetModelY, which clamps.
 */
#include "items/other/generic/TouchMoveItem.hpp"

#include <vector>

#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"

void TouchMoveItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    // The parts are views, so the text they point into is held in a local that outlives them.
    const std::string params = row ? row->scriptParams : std::string();
    std::vector<std::string_view> parts;
    ScriptParams::ForEachPart(params, [&](std::string_view part) { parts.push_back(part); });
    float low = 0.0f;
    float high = 0.0f;
    // Parsing into locals leaves both limits at 0 when either half fails, and the model is then
    // held at height 0.
    if (parts.size() == 2 && ScriptParams::Parse(parts[0], low) && ScriptParams::Parse(parts[1], high)) {
        MIN_MODEL_Y = low;
        MAX_MODEL_Y = high;
    } else {
        Trace::LogError((row ? row->id : std::string()) + "配置错误", &object());
    }
    SetModelY(archiveData ? archiveData->modelY : 0.0f);
}

float TouchMoveItem::Clamp(float val) const {
    if (val > MAX_MODEL_Y) return MAX_MODEL_Y;
    if (val < MIN_MODEL_Y) return MIN_MODEL_Y;
    return val;
}

void TouchMoveItem::SetModelY(float val) {
    modelY = Clamp(val);
    VelTransform::SetLocalY(model, modelY);
}

void TouchMoveItem::TouchDown(TouchEventData& touchEventData) {
    lastTouchY = touchEventData.curPos.y;
}

void TouchMoveItem::TouchMove(TouchEventData& touchEventData) {
    host::Transform* modelTrans = model.get();
    const float localY = modelTrans ? modelTrans->localPosition().y : modelY;
    // With limits 0 and 2, a model at 1.5 and a finger rising by 0.8 give 2.3, which is held at 2.
    SetModelY(localY + touchEventData.curPos.y - lastTouchY);
    lastTouchY = touchEventData.curPos.y;
}

void TouchMoveItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::MODEL_Y, JsonValue(NumberFormat::FormatFixed(modelY, 3)));
}
