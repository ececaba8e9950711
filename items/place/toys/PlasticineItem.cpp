/*
 * Shows exactly one of three looks, chosen in CheckState from the saved state and from whether a
 * holder made for the clay has it. Whatever can change either one ends in CheckState: loading, a
 * tap, being attached or released, and releasing an item of its own.
 */
#include "items/place/toys/PlasticineItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/HolderMadeFor.hpp"

void PlasticineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        placeState = modelTrans->findChild("PlaceState");
        state1 = modelTrans->findChild("State1");
        state2 = modelTrans->findChild("State2");
    }
    // Without a record, or with a saved value other than State2, the clay starts in State1.
    state =
        archiveData && archiveData->state == static_cast<int>(State::State2) ? State::State2 : State::State1;
    CheckState();
}

void PlasticineItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    CheckState();
}

void PlasticineItem::OnReleaseAttachItem(BaseItem* oldParent) {
    BaseItem::OnReleaseAttachItem(oldParent);
    CheckState();
}

void PlasticineItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    CheckState();
}

void PlasticineItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // The state flips on a stand too, but the placed look hides it until the clay is taken off.
    state = state == State::State1 ? State::State2 : State::State1;
    CheckState();
}

void PlasticineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void PlasticineItem::CheckState() {
    // Being placed outranks the state, so both ordinary shapes are switched off while it holds.
    const bool placed = HolderMadeFor::Holds(*this);
    VelTransform::SetObjectActive(placeState, placed);
    VelTransform::SetObjectActive(state1, !placed && state == State::State1);
    VelTransform::SetObjectActive(state2, !placed && state == State::State2);
    host::Transform* shown =
        placed ? placeState.get() : (state == State::State1 ? state1.get() : state2.get());
    ColliderFromChild::TakeSizeAtChild(coll.get(), shown);
}
