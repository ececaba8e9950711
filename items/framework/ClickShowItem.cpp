/*
 * Flips one model part between shown and hidden on a tap and saves the choice. Loading and tapping
 * both go through SetState, which switches the part.
 */
#include "items/framework/ClickShowItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/TouchEventData.hpp"

void ClickShowItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Any nonzero saved value counts as Show. A saved 0 equals the starting state, so SetState
    // returns early and the part stays as the model has it.
    if (archiveData) SetState(archiveData->state != 0 ? State::Show : State::Hide);
}

void ClickShowItem::SetState(State val) {
    if (val == state) return;
    // Stored before the checks below, so the state still flips and is saved when the row names no
    // part.
    state = val;
    const ItemData* row = itemData();
    host::Transform* modelTrans = model.get();
    if (!row || !modelTrans || row->scriptParams.empty()) return;
    VelTransform::SetObjectActive(modelTrans->find(row->scriptParams), state == State::Show);
}

void ClickShowItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    SetState(state == State::Show ? State::Hide : State::Show);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // Follows SetState because the sound is picked by the new state.
    PlayChangeSound();
}

void ClickShowItem::PlayChangeSound() {
    const ItemData* row = itemData();
    if (!row || !row->quicklyClickSound || row->quicklyClickSound->size() != 2) return;
    AudioManager::Instance().PlaySound((*row->quicklyClickSound)[state == State::Show ? 1 : 0], 0);
}

// The tap plays the switch and the change sounds itself.
void ClickShowItem::PlayQuicklyClickSound() {}

void ClickShowItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
