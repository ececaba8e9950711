#include "items/other/home/CurtainBItem.hpp"

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {
// Just in front of the blind.
constexpr float MASK_Z = -0.00001f;
// In "33": the saved "39" is a height the finger set. Older records lack it, and their 0 means as built.
constexpr int SAVED_HEIGHT = 1;

float LocalY(const host::Transform* trans) {
    return trans ? trans->localPosition().y : 0.0f;
}
}  // namespace

void CurtainBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Object& self = object();
    minY = LocalY(self.findChild("MinY"));
    maxY = LocalY(self.findChild("MaxY"));
    // Markers set the wrong way round would make the clamp undefined.
    if (minY > maxY) std::swap(minY, maxY);
    VelTransform::SetLocalZ(self.findChild("Mask"), MASK_Z);
    const ItemArchiveData* record = archiveData.get();
    if (!record) return;
    if (record->state == SAVED_HEIGHT || record->modelY != 0.0f) SetCurY(record->modelY);
}

void CurtainBItem::SetCurY(float y) {
    curY = std::clamp(y, minY, maxY);
    isSetCurY = true;
    VelTransform::SetLocalY(model, curY);
}

void CurtainBItem::TouchDown(TouchEventData& touchEventData) {
    lastTouchY = touchEventData.curPos.y;
}

void CurtainBItem::TouchMove(TouchEventData& touchEventData) {
    SetCurY(LocalY(model.get()) + touchEventData.curPos.y - lastTouchY);
    lastTouchY = touchEventData.curPos.y;
}

void CurtainBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (isSetCurY) obj.Set(AttributeName::STATE, JsonValue(SAVED_HEIGHT));
    obj.Set(AttributeName::MODEL_Y, JsonValue(NumberFormat::FormatFixed(curY, 3)));
}
