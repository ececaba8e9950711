/*
 * Shows the scanner's image at an offset from its rest position. The offset comes from the archive
 * in Init or from the head through SetRelativePosition, and PlaceImage adds it to the rest
 * position in both cases. Lighting is separate and changes only the sprite's colour, so a dark
 * image goes on following the head.
 */
#include "items/medical/scanners/ScannerDisplayerItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "core/util/VelTransform.hpp"

namespace {
// The image follows the head at these scales, the other way round.
constexpr float FOLLOW_X = -0.3f;
constexpr float FOLLOW_Y = -0.91f;
// Just in front of the screen.
constexpr float IMAGE_Z = 0.00001f;
}  // namespace

void ScannerDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    displayer = modelTrans ? modelTrans->findChild("Displayer") : nullptr;
    VelTransform::SetLocalZ(displayer, IMAGE_Z);
    if (host::Transform* image = displayer.get())
        originalPos = {image->localPosition().x, image->localPosition().y};
    if (!archiveData) return;
    curX = archiveData->modelX;
    curY = archiveData->modelY;
    if (curX != 0.0f || curY != 0.0f) PlaceImage();
}

void ScannerDisplayerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The offset is saved, not the position, so Init can add it to the rest position it has just
    // read.
    obj.Set(AttributeName::MODEL_X, JsonValue(NumberFormat::FormatFixed(curX, 3)));
    obj.Set(AttributeName::MODEL_Y, JsonValue(NumberFormat::FormatFixed(curY, 3)));
}

void ScannerDisplayerItem::IsShowDisplayer(bool val) {
    host::Transform* image = displayer.get();
    VelTransform::SetSpriteColor(image ? image->getComponent<host::SpriteRenderer>() : nullptr,
                                 val ? host::Color32{255, 255, 255, 255} : host::Color32{0, 0, 0, 255});
}

void ScannerDisplayerItem::SetRelativePosition(float x, float y) {
    // A head 1 left of and 1 above its rest gives 0.3 and -0.91, so the image goes right and down.
    curX = x * FOLLOW_X;
    curY = y * FOLLOW_Y;
    PlaceImage();
}

void ScannerDisplayerItem::PlaceImage() {
    VelTransform::SetLocalXYZ(displayer, originalPos.x + curX, originalPos.y + curY, 0.0f);
}
