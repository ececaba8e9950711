/*
 * Turns a two-way switch into power for the lamps of the scene. A tap and a restored save both go
 * through SetState, which tells the lamps and shows the matching half of the model. The lamps are
 * looked up afresh on each change, so no list of them is held here.
 */
#include "items/other/home/EletricBrakeItem.hpp"

#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/place/lamps/LampItem.hpp"

void EletricBrakeItem::ResetState() {
    BaseItem::ResetState();
    // Runs after the base reset; a saved 0 equals the default Open, so lamps and model stay
    // untouched.
    SetState(archiveData ? archiveData->state : 0);
}

void EletricBrakeItem::SetState(int val) {
    // Only 1 means Close; another saved number, such as 7, counts as Open.
    const State target = val == static_cast<int>(State::Close) ? State::Close : State::Open;
    if (target == state) return;
    state = target;
    const bool powered = state == State::Open;
    std::vector<BaseItem*> lamps;
    ItemScene().GetItemsByScriptType(ItemScriptTypeConst::LAMP, lamps);
    for (BaseItem* item : lamps) {
        // Only a lamp of this class has a power switch; another class under the lamp's type is left alone.
        if (auto* lamp = dynamic_cast<LampItem*>(item)) lamp->HadEletric(powered);
    }
    // The lamps are switched before this exit, so a breaker without a model still works.
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    VelTransform::SetObjectActive(modelTrans->find("Open"), powered);
    VelTransform::SetObjectActive(modelTrans->find("Close"), !powered);
}

void EletricBrakeItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const bool switchOn = state == State::Close;
    SetState(static_cast<int>(switchOn ? State::Open : State::Close));
    AudioManager::Instance().PlaySound(switchOn ? "sound_eletric_brake_2" : "sound_eletric_brake_1", 0);
}

void EletricBrakeItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
