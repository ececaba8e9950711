/*
 * Each override runs the base step first and CheckState after it, so the two lights are worked out
 * afresh from ProductMaker::CanMake instead of being toggled. A tap asks the same CanMake before
 * it looks for something to copy, which keeps the lights and the tap in agreement about the limit.
 */
#include "items/other/makers/CopyingMachineBItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/other/makers/ItemCopier.hpp"

void CopyingMachineBItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void CopyingMachineBItem::AddCreateItem(BaseItem* item) {
    BaseItem::AddCreateItem(item);
    CheckState();
}

void CopyingMachineBItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    CheckState();
}

void CopyingMachineBItem::CheckState() {
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    const bool canMake = ProductMaker::CanMake(*this);
    VelTransform::SetObjectActive(modelTrans->findChild("Off"), !canMake);
    VelTransform::SetObjectActive(modelTrans->findChild("On"), canMake);
}

bool CopyingMachineBItem::CanCopy(BaseItem* item) const {
    return ItemCopier::CanCopy(*this, item);
}

void CopyingMachineBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // A reached limit and the lack of a copyable held item both end as null, so one error sound
    // answers both.
    const BaseItem* original = ProductMaker::CanMake(*this) ? ItemCopier::FirstCopyable(*this) : nullptr;
    if (!original) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
        return;
    }
    ItemCopier::Copy(*this, *original, true);
}
