/*
 * Passes a press on to the bed and starts or stops the readout screen when the bed calls back
 * through IsRunning. A press never starts the run itself: the bed decides that from its state and
 * what lies on it.
 */
#include "items/medical/scanners/CTItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemButtons.hpp"
#include "items/medical/scanners/CTBedItem.hpp"

void CTItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    btnConfirm = modelTrans ? modelTrans->findChild("BtnConfirm") : nullptr;
    screen.Find(modelTrans, modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr);
}

void CTItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (isRunning) screen.Advance(object().world().time().deltaTime, object().world().random());
}

void CTItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // The button shows pressed even when the bed refuses the press in the middle of a slide.
    SetBtnState(btnConfirm.get(), true);
    if (!bed) bed = dynamic_cast<CTBedItem*>(ItemScene().GetItemByScriptType(ItemScriptTypeConst::CT_BED));
    if (CTBedItem* found = bed.get()) found->ClickButton();
}

void CTItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    SetBtnState(btnConfirm.get(), false);
}

void CTItem::IsRunning(bool val) {
    // The bed can repeat a value, as when a second item is laid on it; without this check the
    // screen would start afresh.
    if (val == isRunning) return;
    isRunning = val;
    if (val) {
        screen.Start(object().world().random());
    } else {
        screen.Stop();
    }
}

void CTItem::SetBtnState(host::Transform* trans, bool isDown) {
    ItemButtons::ShowDown(trans, isDown);
}
