/*
 * Turns finger movement into a bounded shift of the head, which the pole and the screen's image
 * then follow. TouchDown notes the starting point, TouchMove adds each step since the last event,
 * and SetModelPosition does the clamping and placing. Init has to read the rest positions before
 * it restores a saved one, since range and offsets are measured from them.
 */
#include "items/medical/scanners/ScannerItem.hpp"

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/scanners/ScannerDisplayerItem.hpp"

namespace {
// Just in front of the head.
constexpr float POLE_Z = 0.00001f;
}  // namespace

void ScannerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    pole = modelTrans ? modelTrans->findChild("Pole") : nullptr;
    VelTransform::SetLocalZ(pole, POLE_Z);
    if (host::Transform* poleTrans = pole.get()) originalPoleX = poleTrans->localPosition().x;
    if (modelTrans) originalModelPos = {modelTrans->localPosition().x, modelTrans->localPosition().y};
    if (!archiveData) return;
    curX = archiveData->modelX;
    curY = archiveData->modelY;
    // A head saved at its template position (0, 0) keeps it.
    if (curX != 0.0f || curY != 0.0f) SetModelPosition(curX, curY);
}

void ScannerItem::TouchDown(TouchEventData& touchEventData) {
    // Without a new starting point, the first move would add the whole distance from the last
    // press and the head would jump.
    lastTouchPoint = touchEventData.curPos;
    displayer = dynamic_cast<ScannerDisplayerItem*>(
        ItemScene().GetItemByScriptType(ItemScriptTypeConst::SCANNER_DISPLAYER));
}

void ScannerItem::TouchMove(TouchEventData& touchEventData) {
    const host::Vec2 finger = touchEventData.curPos;
    const host::Transform* modelTrans = model.get();
    const host::Vec3 at = modelTrans ? modelTrans->localPosition() : host::Vec3{};
    // The step is added to the clamped position, so a finger that overshoots the edge moves the
    // head back as soon as it turns round.
    SetModelPosition(at.x + (finger.x - lastTouchPoint.x), at.y + (finger.y - lastTouchPoint.y));
    lastTouchPoint = finger;
}

void ScannerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::MODEL_X, JsonValue(NumberFormat::FormatFixed(curX, 3)));
    obj.Set(AttributeName::MODEL_Y, JsonValue(NumberFormat::FormatFixed(curY, 3)));
}

void ScannerItem::SetModelPosition(float x, float y) {
    // With a rest x of 0.2 the range is -0.8 to 0.2; an x of -1.5 becomes -0.8 and dx is -1.
    curX = std::clamp(x, originalModelPos.x + minX, originalModelPos.x + maxX);
    curY = std::clamp(y, originalModelPos.y + minY, originalModelPos.y + maxY);
    VelTransform::SetLocalXYZ(model, curX, curY, 0.0f);
    const float dx = curX - originalModelPos.x;
    // The pole sits under the model, so this offsets the sideways movement it inherits.
    VelTransform::SetLocalX(pole, originalPoleX - dx);
    if (ScannerDisplayerItem* screen = displayer.get())
        screen->SetRelativePosition(dx, curY - originalModelPos.y);
}
