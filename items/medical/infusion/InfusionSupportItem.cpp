/*
 * Holds one infusion bag on its hook and governs the wristband that belongs to it. A bag dropped
 * on the hook zone calls ChangeInfusionBag, which drops the old bag and attaches the new one. The
 * attach and release overrides keep bagItem and the bag's colliders in step with that, and the
 * wristband drains whatever bagItem points to. Layer changes decide whether the wristband may be
 * given to a character.
 */
#include "items/medical/infusion/InfusionSupportItem.hpp"

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/medical/infusion/InfusionBagItem.hpp"
#include "items/medical/infusion/InfusionBraceletItem.hpp"

namespace {
bool IsBag(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::INFUSION_BAG;
}
constexpr ItemPop BAG_POP{.explodeOffset = {0.0f, 0.4f, -0.0004f},
                          .explodeTime = 2.0f,
                          .blinkOffset = {0.0f, 0.4f, -0.0004f},
                          .blinkTime = 3.0f};
}  // namespace

void InfusionSupportItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // This zone type is what a bag looks for among its contacts when it is let go. A model without
    // the pipe gets no zone, so no bag can be hung by dropping it there.
    InitComponentTrigger(model ? model->findChild("Pipe") : nullptr,
                         ItemComponentTrigger::Type::InfusionBagBox);
}

void InfusionSupportItem::InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type) {
    if (!obj) return;
    obj->setLayer(LayerConst::ITEM_COMPONENT);
    // It only marks the hook for bags: no handlers.
    obj->addComponent<ItemComponentTrigger>()->Init(this, type, nullptr, nullptr, nullptr);
}

BaseItem* InfusionSupportItem::GetInfusionBag() {
    for (const host::Handle<BaseItem>& child : childItems) {
        if (IsBag(child.get())) return child.get();
    }
    return nullptr;
}

bool InfusionSupportItem::ChangeInfusionBag(BaseItem* item) {
    if (BaseItem* old = GetInfusionBag()) {
        // The old bag leaves first, so its colliders are on again before it falls to the stand's
        // height at its own x and z. If the new bag is then refused, the hook stays empty.
        ReleaseAttachItem(old);
        const host::Vec3 from = old->GetPosition();
        old->DropDown({from.x, GetPosition().y, from.z}, false);
    }
    if (!AttachItem(item, DepthType::Front, AttachType::PlacePoint, true)) return false;
    BAG_POP.Show(item->GetPosition());
    return true;
}

bool InfusionSupportItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                     bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (IsBag(item)) {
        // A hanging bag can no longer be picked up or hit.
        item->SetAllCollidersEnabled(false);
        // MinusBagFill drains through this handle, so it has to follow the bag on the hook.
        bagItem = dynamic_cast<InfusionBagItem*>(item);
    }
    return true;
}

void InfusionSupportItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (!IsBag(item)) return;
    item->SetAllCollidersEnabled(true);
    // The handle is cleared only for the bag it points to, so releasing some other bag does not
    // stop the drain.
    if (item == bagItem.get()) bagItem = nullptr;
}

void InfusionSupportItem::SetChildsColliderEnabled(bool val) {
    for (const host::Handle<BaseItem>& child : childItems) {
        // Bags are skipped because a hanging bag's colliders must stay off; switching all children
        // on would let it be picked up from the hook.
        if (child && !IsBag(child.get())) child->SetAllCollidersEnabled(val);
    }
}

void InfusionSupportItem::SetLayer(int layer, int mapId) {
    BaseItem::SetLayer(layer, mapId);
    // The wristband is found by the item id in the row's scriptParams. While it is not found, the
    // lookup is repeated at every layer change.
    if (!braceletItem) {
        const ItemData* row = itemData();
        braceletItem =
            row ? dynamic_cast<InfusionBraceletItem*>(ItemScene().GetItemById(row->scriptParams)) : nullptr;
    }
    if (!braceletItem) return;
    // In the storage box the wristband refuses drops and comes back from a character; a stand built there
    // holds it back from its first layer on.
    if (layer == GameConst::LAYER_STORAGE_BOX) {
        braceletItem->SetCanAttach(false);
    } else {
        // Setting the flag is enough here, since allowing drops has nothing to call back.
        braceletItem->canAttach = true;
    }
}

void InfusionSupportItem::MinusBagFill(float val) {
    // An empty hook or an empty bag takes nothing, so the wristband may ask in every frame without
    // checking first.
    if (InfusionBagItem* bag = bagItem.get(); bag && bag->fillAmount > 0.0f) bag->MinusFillAmount(val);
}
