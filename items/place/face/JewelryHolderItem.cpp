/*
 * Gives the stand up to three attach zones and hangs items under the matching part. A zone calls
 * OnComponentAttachItemTrigger, which turns the zone type into an attach type and calls
 * AttachItem; that re-parents the item through HangUnder and then lets the base record it.
 * AttachItem can also be called directly with updatePosition set, and then the item is placed at
 * the offset from its own data row.
 */
#include "items/place/face/JewelryHolderItem.hpp"

#include "core/constants/LayerConst.hpp"

void JewelryHolderItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    head = modelTrans ? modelTrans->findChild("Head") : nullptr;
    face = modelTrans ? modelTrans->findChild("Face") : nullptr;
    body = modelTrans ? modelTrans->findChild("Body") : nullptr;
    // The zones only need the attach delegate, so enter and exit stay null. It is passed by value,
    // so each zone gets its own copy.
    const auto attach = ItemComponentTrigger::Bind(this, &JewelryHolderItem::OnComponentAttachItemTrigger);
    InitComponentTrigger(head.get(), ItemComponentTrigger::Type::Head, nullptr, nullptr, attach);
    InitComponentTrigger(face.get(), ItemComponentTrigger::Type::Face, nullptr, nullptr, attach);
    InitComponentTrigger(body.get(), ItemComponentTrigger::Type::Body, nullptr, nullptr, attach);
}

bool JewelryHolderItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                   bool updatePosition) {
    // Refusing an item that still has a parent keeps it from belonging to two items at once; the
    // caller must detach it first.
    if (!item || item->parentItem) return false;
    switch (attachType) {
        case AttachType::PutBody:
            AttachItemToBody(item, updatePosition);
            break;
        case AttachType::PutFace:
            AttachItemToFace(item, updatePosition);
            break;
        case AttachType::PutHead:
            AttachItemToHead(item, updatePosition);
            break;
        default:
            // Other attach types need no part and go straight to the base.
            break;
    }
    return BaseItem::AttachItem(item, depthType, attachType, updatePosition);
}

bool JewelryHolderItem::CanPutHead(BaseItem*) {
    // The item itself is not examined: a head on the model is enough.
    return static_cast<bool>(head);
}

bool JewelryHolderItem::CanPutFace() {
    return static_cast<bool>(face);
}

bool JewelryHolderItem::CanPutBody() {
    return static_cast<bool>(body);
}

host::Transform* JewelryHolderItem::OnComponentAttachItemTrigger(BaseItem* item,
                                                                 ItemComponentTrigger* trigger) {
    if (!trigger) return nullptr;
    AttachType attachType = AttachType::None;
    host::Transform* part = nullptr;
    switch (trigger->type) {
        case ItemComponentTrigger::Type::Body:
            attachType = AttachType::PutBody;
            part = body.get();
            break;
        case ItemComponentTrigger::Type::Face:
            attachType = AttachType::PutFace;
            part = face.get();
            break;
        case ItemComponentTrigger::Type::Head:
            attachType = AttachType::PutHead;
            part = head.get();
            break;
        default:
            return nullptr;
    }
    // updatePosition is false, so HangUnder sets no offset here. The part is returned only if the
    // attach succeeded, and null tells the zone that nothing was hung.
    return AttachItem(item, DepthType::Front, attachType, false) ? part : nullptr;
}

void JewelryHolderItem::InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type,
                                             ItemComponentTrigger::EnterCollision onEnter,
                                             ItemComponentTrigger::ExitCollision onExit,
                                             ItemComponentTrigger::AttachItem onAttachItem) {
    // A part the model lacks gets no zone, so no item can arrive through it.
    if (!obj) return;
    obj->setLayer(LayerConst::ITEM_COMPONENT);
    // Adds a new component on each call, so this must run once per part.
    ItemComponentTrigger* trigger = obj->addComponent<ItemComponentTrigger>();
    trigger->Init(this, type, std::move(onEnter), std::move(onExit), std::move(onAttachItem));
}

void JewelryHolderItem::AttachItemToHead(BaseItem* item, bool updatePosition) {
    const ItemData* row = item->itemData();
    // An item without a data row falls back to offset (0, 0), the origin of the part. Face and
    // body work the same way with their own columns.
    HangUnder(item, head.get(), updatePosition, row ? row->putHeadX : 0.0f, row ? row->putHeadY : 0.0f);
}

void JewelryHolderItem::AttachItemToFace(BaseItem* item, bool updatePosition) {
    const ItemData* row = item->itemData();
    HangUnder(item, face.get(), updatePosition, row ? row->putFaceX : 0.0f, row ? row->putFaceY : 0.0f);
}

void JewelryHolderItem::AttachItemToBody(BaseItem* item, bool updatePosition) {
    const ItemData* row = item->itemData();
    HangUnder(item, body.get(), updatePosition, row ? row->putBodyX : 0.0f, row ? row->putBodyY : 0.0f);
}

void JewelryHolderItem::HangUnder(BaseItem* item, host::Transform* part, bool updatePosition, float x,
                                  float y) {
    if (!part) return;
    // The parent is set before the position because x and y are local to the part; in the other
    // order they would be measured from the old parent.
    item->SetParent(part);
    if (updatePosition) item->SetLocalPosition(x, y);
}
