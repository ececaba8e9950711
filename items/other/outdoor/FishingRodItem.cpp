/*
 * Joins a rod to the bait found in its scene. A reset looks the bait up and makes its model the
 * far end of the line; a tap is passed to that bait's StartFishing.
 */
#include "items/other/outdoor/FishingRodItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/widgets/Line.hpp"
#include "items/framework/IItemScene.hpp"

void FishingRodItem::ResetState() {
    BaseItem::ResetState();
    InitBait();
    FishingBaitItem* hook = bait.get();
    host::Transform* modelTrans = model.get();
    host::Transform* tip = modelTrans ? modelTrans->findChild("Point") : nullptr;
    Line* line = tip ? tip->getComponent<Line>() : nullptr;
    if (hook && line) line->point2 = hook->model;
}

// The bait is known from the first reset on; without one the tap ends after the base handling,
// with no button sound.
void FishingRodItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    FishingBaitItem* hook = bait.get();
    if (!hook) return;
    hook->StartFishing();
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void FishingRodItem::InitBait() {
    // Marked before the search, so a search that finds nothing is not repeated either.
    if (baitLookedUp) return;
    baitLookedUp = true;
    bait = dynamic_cast<FishingBaitItem*>(ItemScene().GetItemByScriptType(ItemScriptTypeConst::FISHING_BAIT));
}
