/*
 * A quick tap prints a ready-made picture, picked at random from the row's createIds that belong
 * to the current place. The matching ids are gathered once and reused by later taps.
 */
#include "items/other/cameras/CameraBItem.hpp"

#include "host/core/world.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/place/camera/CameraPicture.hpp"

namespace {
constexpr host::Vec3 kDropOffset{0.0f, -0.45f, 0.0f};
}  // namespace

void CameraBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (!CameraPicture::CanPrint(*this)) return;
    const ItemData* row = itemData();
    if (!createIds) {
        const std::string prefix = "scene" + std::to_string(ItemScene().GetMapId()) + "photo";
        createIds.emplace();
        for (const std::string& id : *row->createIds) {
            // In place 3 the prefix is "scene3photo", so "scene3photo2" is kept and
            // "scene31photo1" is not.
            if (id.starts_with(prefix)) createIds->push_back(id);
        }
    }
    if (createIds->empty()) return;
    const std::string& id =
        (*createIds)[static_cast<std::size_t>(host::random().range(0, static_cast<int>(createIds->size())))];
    const host::Vec3 at = CreatePoint::Position(*this);
    CameraPicture::Print(*this, id, {at.xy(), GetPosition() + kDropOffset, false, true}, std::nullopt, 0, 0);
}
