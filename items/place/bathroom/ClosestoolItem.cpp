/*
 * Adds a lid to the bin. SetState is the one way the lid changes, on loading and on a tap, and it
 * switches the model's look and takes the collider from the look now shown. The lid then decides
 * in CanDestroyItem whether an item may go in.
 */
#include "items/place/bathroom/ClosestoolItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"

void ClosestoolItem::Init(std::shared_ptr<ItemArchiveData> data) {
    TrashcanItem::Init(std::move(data));
    // A record with a closed lid equals the starting state, so SetState returns early and the
    // looks and collider stay as set up.
    if (archiveData) SetState(archiveData->state != 0 ? State::Open : State::Close);
}

void ClosestoolItem::SetState(State val) {
    if (val == state) return;
    state = val;
    host::Transform* modelTrans = model.get();
    host::Transform* open = modelTrans ? modelTrans->findChild("Open") : nullptr;
    host::Transform* close = modelTrans ? modelTrans->findChild("Close") : nullptr;
    // By now the state has changed, so a model lacking either look still opens and shuts for
    // dropped items, but keeps its look and collider.
    if (!open || !close) return;
    VelTransform::SetObjectActive(open, state == State::Open);
    VelTransform::SetObjectActive(close, state == State::Close);
    ColliderFromChild::Take(coll.get(), state == State::Open ? open : close, true);
}

bool ClosestoolItem::CanDestroyItem(BaseItem* item) {
    // The lid is tested first; while it is down the bin's own check is not run.
    return state == State::Open && TrashcanItem::CanDestroyItem(item);
}

void ClosestoolItem::QuicklyTouch(TouchEventData&) {
    SetState(state == State::Open ? State::Close : State::Open);
    AudioManager::Instance().PlaySound(AudioConst::CLOSESTOOL_OPEN_CLOSE, 0);
}

void ClosestoolItem::AfterFrameStep() {
    StepSquash(model.get());
}

void ClosestoolItem::PackData(JsonValue& obj) {
    TrashcanItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
