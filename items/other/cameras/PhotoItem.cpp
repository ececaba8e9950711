/*
 * Shows one of a few stock pictures and remembers which. Init takes the number from the saved
 * state or draws a new one, and PackData writes it back, so a reloaded photo keeps its picture.
 */
#include "items/other/cameras/PhotoItem.hpp"

#include <string>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"

namespace {
// A new photo is one of photo_1 to photo_4.
constexpr int kFirstPhoto = 1;
// Exclusive upper bound: range(1, 5) yields 1, 2, 3 or 4.
constexpr int kPhotosEnd = 5;
}  // namespace

void PhotoItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    photoId = archiveData ? archiveData->state : 0;
    // A state of 0 means no picture has been chosen yet.
    if (photoId == 0) photoId = host::random().range(kFirstPhoto, kPhotosEnd);
    InitPhoto();
}

void PhotoItem::InitPhoto() {
    host::Transform* modelTrans = model.get();
    const SpriteAssets* assets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    auto* look = modelTrans ? modelTrans->getComponent<host::SpriteRenderer>() : nullptr;
    if (!assets || !look) return;
    // An unknown name leaves the model's sprite in place.
    if (std::shared_ptr<host::Sprite> sprite = assets->GetSprite("photo_" + std::to_string(photoId)))
        look->setSprite(std::move(sprite));
}

void PhotoItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(photoId));
}
