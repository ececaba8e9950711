/*
 * The confirm button is found and given its layer in Init, and QuicklyTouch later looks for it on
 * that layer under the finger. The error light is recomputed after each reset and each product
 * added or removed, once the base has done its part.
 */
#include "items/other/makers/CopyingMachineItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemButtons.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/makers/ItemCopier.hpp"

void CopyingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    btnConfrim = modelTrans ? modelTrans->findChild("BtnConfirm") : nullptr;
    if (btnConfrim) btnConfrim->setLayer(LayerConst::ITEM_CHECK_AREA);
}

void CopyingMachineItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void CopyingMachineItem::AddCreateItem(BaseItem* item) {
    BaseItem::AddCreateItem(item);
    CheckState();
}

void CopyingMachineItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    CheckState();
}

void CopyingMachineItem::CheckState() {
    host::Transform* modelTrans = model.get();
    if (modelTrans)
        VelTransform::SetObjectActive(modelTrans->findChild("Error"), !ProductMaker::CanMake(*this));
}

bool CopyingMachineItem::CanCopy(BaseItem* item) const {
    return ItemCopier::CanCopy(*this, item);
}

void CopyingMachineItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager& audio = AudioManager::Instance();
    // This comes before the hit test, so a tap anywhere on a machine that is full or empty-handed
    // gives the error sound, while a tap beside the button of a ready machine stays silent.
    if (!ProductMaker::CanMake(*this) || childItems.empty()) {
        audio.PlaySound(AudioConst::ERROR, 0);
        return;
    }
    host::Object* hit =
        ItemButtons::HitAt(object().world(), touchEventData.curPos, LayerConst::ITEM_CHECK_AREA);
    host::Transform* button = btnConfrim.get();
    // A hit on a child of the button counts as the button.
    if (!hit || !button || (hit != button && !hit->isChildOf(*button))) return;
    const BaseItem* original = ItemCopier::FirstCopyable(*this);
    if (!original) {
        audio.PlaySound(AudioConst::ERROR, 0);
        return;
    }
    ItemCopier::Copy(*this, *original, false);
}
