/*
 * Keeps the key's light and the chest's list of lit keys in step by passing every change through
 * SetState, whether it comes from loading, a tap or the closing chest. The chest is looked up when
 * first needed and kept in a handle.
 */
#include "items/place/toys/TreasureKeyItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/place/toys/TreasureBItem.hpp"

void TreasureKeyItem::ResetState() {
    BaseItem::ResetState();
    SetState(archiveData ? archiveData->state : static_cast<int>(State::Close));
}

void TreasureKeyItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (!canClick) return;
    InitTreasure();
    TreasureBItem* chest = treasure.get();
    // The key does nothing without a chest, or while the chest is still moving.
    if (!chest || chest->isPlayAnim) return;
    SetState(static_cast<int>(state == State::Open ? State::Close : State::Open));
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void TreasureKeyItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void TreasureKeyItem::SetState(int val) {
    const State next = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    // Stops a repeated state from reporting to the chest again.
    if (next == state) return;
    // Set before the chest is told, because AddKey may open the chest, and lock this key, within
    // the same call.
    state = next;
    if (host::Transform* modelTrans = model.get())
        VelTransform::SetObjectActive(modelTrans->findChild("Light"), state == State::Open);
    InitTreasure();
    TreasureBItem* chest = treasure.get();
    // Without a chest the key still keeps its new state and light.
    if (!chest) return;
    if (state == State::Open) {
        chest->AddKey(this);
    } else {
        chest->RemoveKey(this);
    }
}

void TreasureKeyItem::InitTreasure() {
    // Searches again only while the handle is empty, so a chest that appears later is still found.
    if (treasure.get()) return;
    treasure = dynamic_cast<TreasureBItem*>(ItemScene().GetItemByScriptType(ItemScriptTypeConst::TREASURE_B));
}
