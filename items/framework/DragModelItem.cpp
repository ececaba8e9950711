/*
 * Swaps the model's sprite and shifts the model on touch down, then puts both back on touch up
 * from the values captured in Init. The model stays the same object: its "DragModel" child only
 * lends a sprite and an offset. Both touch handlers change the look before they hand the event to
 * BaseItem.
 */
#include "items/framework/DragModelItem.hpp"

#include "items/framework/TouchEventData.hpp"

namespace {

host::SpriteRenderer* SpriteOf(host::Transform* trans) {
    return trans ? trans->getComponent<host::SpriteRenderer>() : nullptr;
}

}  // namespace

void DragModelItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    // A repeated Init keeps the first capture, so a sprite or place changed by a drag cannot
    // replace the original.
    if (hasOriginal || !modelTrans) return;
    hasOriginal = true;
    if (host::SpriteRenderer* sprite = SpriteOf(modelTrans)) originalSprite = sprite->sprite();
    originalPosition = modelTrans->localPosition();
}

void DragModelItem::TouchDown(TouchEventData& touchEventData) {
    const ItemData* row = itemData();
    host::Transform* modelTrans = model.get();
    host::Transform* dragModel = modelTrans ? modelTrans->findChild("DragModel") : nullptr;
    // An item carrying others keeps its normal picture: they sit on that one.
    if (row && row->canDrag && childItems.empty() && dragModel) {
        host::SpriteRenderer* own = SpriteOf(modelTrans);
        host::SpriteRenderer* carried = SpriteOf(dragModel);
        if (own && carried) own->setSprite(carried->sprite());
        const host::Vec3 local = modelTrans->localPosition();
        const host::Vec3 offset = dragModel->localPosition();
        // The offset is added to the current place and z is kept: a model at (1, 2) with an offset
        // of (0, 0.5) goes to (1, 2.5).
        modelTrans->setLocalPosition({local.x + offset.x, local.y + offset.y, local.z});
    }
    BaseItem::TouchDown(touchEventData);
}

void DragModelItem::TouchUp(TouchEventData& touchEventData) {
    const ItemData* row = itemData();
    host::Transform* modelTrans = model.get();
    // Does not ask whether the touch down swapped anything; if child items prevented the swap,
    // this writes the captured values again.
    if (row && row->canDrag && modelTrans && hasOriginal) {
        if (host::SpriteRenderer* own = SpriteOf(modelTrans)) own->setSprite(originalSprite);
        modelTrans->setLocalPosition(originalPosition);
    }
    BaseItem::TouchUp(touchEventData);
}
