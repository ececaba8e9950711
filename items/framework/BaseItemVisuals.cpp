// The base item's picture and physics: facing and scale, flipping, alpha, visibility, colliders, the
// layer carried down the item tree, mask placement after a depth sort, and removal.
#include <cmath>

#include "core/constants/ZAxisConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/BaseItem.hpp"

void BaseItem::SetLocalScale(host::Vec3 val) {
    CheckParentScale(IsFacingFront(), val);
}

void BaseItem::CheckParentScale(bool isFront, host::Vec3 val) {
    const float magnitude = std::fabs(val.x);
    host::Transform* parentTrans = object().parent();
    float sx;
    if (parentTrans && (attachType == AttachType::PutLeftHand || attachType == AttachType::PutRightHand)) {
        // A hand-put item follows the hand as it is.
        sx = magnitude;
    } else if (parentTrans) {
        // Facing in the world: a mirrored parent needs a mirrored local scale to keep the item's way.
        const bool parentMirrored = parentTrans->lossyScale().x < 0.0f;
        sx = (parentMirrored != isFront) ? magnitude : -magnitude;
    } else {
        // The facing alone decides, so the rule gives the same scale however often it is applied.
        sx = isFront ? magnitude : -magnitude;
    }
    object().setLocalScale({sx, val.y, val.z});
}

void BaseItem::ResetLocalScale() {
    SetLocalScale(object().localScale());
}

host::Vec3 BaseItem::GetLocalScale() const {
    return object().localScale();
}

void BaseItem::SetLocalScale(float x, float y) {
    const host::Vec3 scale = object().localScale();
    object().setLocalScale({x, y, scale.z});
}

void BaseItem::FlipHorizontal(bool turnToFront) {
    if (!archiveData) return;
    if (turnToFront && archiveData->dirX < 0) {
        archiveData->dirX = 1;
    } else if (!turnToFront && archiveData->dirX >= 0) {
        archiveData->dirX = -1;
    } else {
        return;
    }
    ResetLocalScale();
    ResetChildScale();
}

void BaseItem::ResetChildScale() {
    ForEachChild([](BaseItem& child) { child.SetLocalScale(child.GetLocalScale()); });
}

void BaseItem::SetAlpha(float alpha) {
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    VelTransform::SetSpriteAlpha(modelTrans->getComponent<host::SpriteRenderer>(), alpha);
}

void BaseItem::SetVisible(bool val) {
    object().setActive(val);
}

void BaseItem::SetChildsVisible(bool val) {
    ForEachChild([val](BaseItem& child) { child.SetVisible(val); });
}

void BaseItem::SetPosition(float x, float y, float z) {
    object().setPosition({x, y, z});
}

void BaseItem::SetColliderEnabled(bool val) {
    if (host::BoxCollider* box = coll.get()) box->setEnabled(val);
}

void BaseItem::SetCollilderTriggerEnabled(bool val) {
    if (host::BoxCollider* box = coll.get()) box->setTrigger(val);
}

void BaseItem::SetAllCollidersEnabled(bool val) {
    SetColliderEnabled(val);
    SetPlatformColliderEnable(val);
    SetChildsColliderEnabled(val);
}

void BaseItem::SetChildsColliderEnabled(bool val) {
    ForEachChild([val](BaseItem& child) { child.SetAllCollidersEnabled(val); });
}

void BaseItem::SetLayer(int layer, int mapId) {
    if (archiveData) {
        archiveData->layer = layer;
        archiveData->mapId = mapId;
    }
    ForEachChild([layer, mapId](BaseItem& child) { child.SetLayer(layer, mapId); });
}

void BaseItem::SetChildItemLayer(BaseItem* item, int layer, int mapId) {
    if (item) item->SetLayer(layer, mapId);
}

void BaseItem::UpdateFrontDepth() {
    const float frontThickness = depthSystem ? depthSystem->frontThickness : 0.0f;
    VelTransform::SetLocalZ(frontMask, -ZAxisConst::ITEM_FRONT_GAP - frontThickness);
    if (host::Transform* line = waterLine.get()) {
        line->setZ(object().position().z - frontThickness - ZAxisConst::ITEM_WATER_GAP);
    }
    ForEachChild([](BaseItem& child) { child.UpdateFrontDepth(); });
    if (dragEfcSortType == 1) {
        VelTransform::SetLocalZ(dragEfc.get(), -ZAxisConst::ITEM_FRONT_GAP - frontThickness + dragEfcZ);
    }
}

void BaseItem::UpdateBackDepth() {
    if (host::Transform* mask = backMask.get()) {
        // Worn on a head or body, the mask goes behind the wearer's whole subtree.
        const BaseItem* wearer = parentItem.get();
        const bool behindWearer =
            wearer && (attachType == AttachType::PutHead || attachType == AttachType::PutBody);
        const BaseItem& base = behindWearer ? *wearer : *this;
        const float backThickness = base.depthSystem ? base.depthSystem->backThickness : 0.0f;
        mask->setZ(base.object().position().z + backThickness + ZAxisConst::ITEM_BACK_GAP);
    }
    ForEachChild([](BaseItem& child) { child.UpdateBackDepth(); });
    if (dragEfcSortType == 2) {
        const float backThickness = depthSystem ? depthSystem->backThickness : 0.0f;
        VelTransform::SetLocalZ(dragEfc.get(), backThickness + ZAxisConst::ITEM_BACK_GAP + dragEfcZ);
    }
}

void BaseItem::DestroySelf() {
    // Marked before the release, so a holder's release hooks (a corded tool hanging itself back) know
    // the item is going and leave it alone.
    isDestroy = true;
    if (BaseItem* parent = parentItem.get()) parent->ReleaseAttachItem(this);
    if (depthSystem) depthSystem->RemoveFromParent();
    isDrag = false;
    // The effect hangs under the item's model: returned now, it does not go with the object.
    RemoveDragEffect();
    // The wave is no child of the item: left alone it would stay on the water.
    RemoveWaterLine();
    object().destroy();
}

void BaseItem::ResetComponentState() {}
void BaseItem::SetComponentTriggerEnabled(bool val) {}
void BaseItem::StartBurn() {}
void BaseItem::Burn(float time) {}
void BaseItem::OnChildDoThing(BaseItem* item, ChildDoThingType type, const std::any& parms) {}

Color32 BaseItem::GetBodyColor() {
    const ItemData* row = itemData();
    return row ? row->bodyColor : Color32{255, 255, 255, 255};
}
