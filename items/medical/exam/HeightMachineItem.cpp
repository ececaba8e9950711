/*
 * Turns touch movement into a head height and a reading. TouchDown notes the touch's y, TouchMove
 * adds each change to the head's local y, and SetPoleY clamps the result, moves the head and
 * derives the number. PackData keeps the clamped height, which Init restores.
 */
#include "items/medical/exam/HeightMachineItem.hpp"

#include <algorithm>
#include <cmath>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {
constexpr int SAVED_DECIMALS = 3;
}  // namespace

void HeightMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    pole = modelTrans ? modelTrans->findChild("Pole") : nullptr;
    nums.Init(modelTrans ? modelTrans->findChild("Num") : nullptr,
              modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr);
    const float saved = archiveData ? archiveData->modelY : 0.0f;
    // Stored heights are at least 0.6, so 0 means none was saved; the head's own place in the
    // model is used then, or the lower bound without a head.
    SetPoleY(saved != 0.0f ? saved : (pole ? pole->localPosition().y : MIN_PLOE_Y));
}

void HeightMachineItem::SetPoleY(float val) {
    ploeY = std::clamp(val, MIN_PLOE_Y, MAX_PLOE_Y);
    VelTransform::SetLocalY(pole.get(), ploeY);
    // In double precision against the exact bounds, so the head at the top reads the full 200.
    constexpr double MIN_Y = 0.6;
    constexpr double SPAN = 3.9;
    // A head at 3.0 gives (3.0 - 0.6) / 3.9 * 200 = 123.08, shown as 123.
    InitNumber(static_cast<int>(std::floor((static_cast<double>(ploeY) - MIN_Y) / SPAN * MAX_NUM)));
}

void HeightMachineItem::InitNumber(int val) {
    num = std::clamp(val, 0, MAX_NUM);
    nums.SetNumber(num);
}

void HeightMachineItem::TouchDown(TouchEventData& touchEventData) {
    // The machine stays where it stands: the touch only moves the head.
    lastTouchY = touchEventData.curPos.y;
}

void HeightMachineItem::TouchMove(TouchEventData& touchEventData) {
    const float poleY = pole ? pole->localPosition().y : ploeY;
    SetPoleY(poleY + touchEventData.curPos.y - lastTouchY);
    // Updated even when the clamp holds the head at an end, so it moves as soon as the drag turns
    // back.
    lastTouchY = touchEventData.curPos.y;
}

void HeightMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::MODEL_Y, JsonValue(NumberFormat::FormatFixed(ploeY, SAVED_DECIMALS)));
}
