/*
 * Keeps a lid state that decides whether the bin takes items. Loading and tapping both go through
 * SetState, which updates the looks under the model only when the state really changes.
 */
#include "items/other/doors/TrashcanBItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/OpenCloseLooks.hpp"

void TrashcanBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    destoryPoint = modelTrans ? modelTrans->findChild("DestroyPoint") : nullptr;
    if (archiveData) SetState(archiveData->state);
}

void TrashcanBItem::SetState(int val) {
    const State next = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    if (next == state) return;
    state = next;
    OpenCloseLooks::ShowUnder(model.get(), state == State::Open);
}

void TrashcanBItem::QuicklyTouch(TouchEventData& touchEventData) {
    // Runs while the old state still holds; the lid flips afterwards.
    BaseItem::QuicklyTouch(touchEventData);
    SetState(static_cast<int>(state == State::Open ? State::Close : State::Open));
}

void TrashcanBItem::PlayQuicklyClickSound() {
    const ItemData* row = itemData();
    if (!row || !row->quicklyClickSound || row->quicklyClickSound->size() != 2) return;
    // The entry follows the state at the moment of the call: a lid still closed picks entry 0, an
    // open one entry 1.
    AudioManager::Instance().PlaySound((*row->quicklyClickSound)[state == State::Close ? 0 : 1], 0);
}

bool TrashcanBItem::CanDestroyItem(BaseItem* item) {
    if (!item || state == State::Close) return false;
    // Compares world heights, and equality counts: with the point at 2.0, an item at 2.0 is taken
    // and one at 1.99 is not.
    return item->object().position().y >= GetDestroyPoint()->position().y;
}

host::Transform* TrashcanBItem::GetDestroyPoint() {
    if (host::Transform* point = destoryPoint.get()) return point;
    return BaseItem::GetDestroyPoint();
}

void TrashcanBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
