/*
 * Prints a stock picture when the tap lands on the lens. Init puts the lens on a layer of its own
 * choosing, and QuicklyTouch searches that layer at the finger's position, so a tap elsewhere on
 * the item only gets the base reaction.
 */
#include "items/other/cameras/CameraItem.hpp"

#include <algorithm>
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/camera/CameraPicture.hpp"

void CameraItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    cameraTrans = modelTrans ? modelTrans->findChild("Camera") : nullptr;
    if (host::Transform* lens = cameraTrans.get()) lens->setLayer(LayerConst::ITEM_CHECK_AREA);
}

void CameraItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    host::Transform* lens = cameraTrans.get();
    host::PhysicsWorld* physics = host::PhysicsWorld::of(object().world());
    if (!lens || !physics || !ProductMaker::CanMake(*this)) return;
    std::vector<host::PhysicsHit> hits;
    // Collects all hits rather than the first, because another object on this layer may overlap
    // the lens.
    physics->pointQueryAll(touchEventData.curPos, LayerConst::ITEM_CHECK_AREA, hits);
    const bool onLens =
        std::ranges::any_of(hits, [lens](const host::PhysicsHit& hit) { return hit.object.get() == lens; });
    if (!onLens) return;
    const host::Vec3 at = lens->position();
    // No pixels are passed, and the size is 0 by 0: the picture is the printed item's own.
    CameraPicture::Print(*this, itemData()->createIds->front(), {at.xy(), GetPosition(), false, false},
                         std::nullopt, 0, 0);
}
