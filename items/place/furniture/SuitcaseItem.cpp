/*
 * Toggles a suitcase between open and closed on a touch. SetState does the work for both the touch
 * and the restore in Init: it switches the model's parts and the platforms and exchanges the main
 * box with a spare one.
 */
#include "items/place/furniture/SuitcaseItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"

void SuitcaseItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (archiveData) SetState(archiveData->state);
}

void SuitcaseItem::SetState(int val) {
    const State next = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    // Leaving on an unchanged state matters for the boxes: the exchange undoes itself, so running
    // it again for the same state would bring back the other state's shape.
    if (next == state) return;
    state = next;
    const bool open = state == State::Open;
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    VelTransform::SetObjectActive(modelTrans->findChild("Open"), open);
    VelTransform::SetObjectActive(frontMask.get(), open);
    VelTransform::SetObjectActive(modelTrans->findChild("Close"), !open);
    for (const host::Handle<host::Transform>& area : platforms)
        VelTransform::SetObjectActive(area.get(), open);
    const host::Transform* spare = modelTrans->findChild("Coll");
    ChangeBoxColl(coll.get(), spare ? spare->getComponent<host::BoxCollider>() : nullptr);
}

// Exchanges the two shapes, so the spare box holds the one not in use. If coll is 1 by 1 and
// target 2 by 1, opening makes them 2 by 1 and 1 by 1, and closing turns them back. If either is
// missing, nothing changes.
void SuitcaseItem::ChangeBoxColl(host::BoxCollider* coll, host::BoxCollider* target) {
    if (!coll || !target) return;
    const host::Vec2 offset = coll->offset();
    const host::Vec2 size = coll->size();
    coll->setOffset(target->offset());
    coll->setSize(target->size());
    target->setOffset(offset);
    target->setSize(size);
}

void SuitcaseItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const ItemData* row = itemData();
    // The first sound is for opening and the second for closing, so a row with just one closes
    // silently.
    const std::size_t sounds = row && row->clickSound ? row->clickSound->size() : 0;
    if (state == State::Open) {
        if (sounds >= 2) AudioManager::Instance().PlaySound((*row->clickSound)[1], 0);
        SetState(static_cast<int>(State::Close));
    } else {
        if (sounds >= 1) AudioManager::Instance().PlaySound((*row->clickSound)[0], 0);
        SetState(static_cast<int>(State::Open));
    }
}

void SuitcaseItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
