/*
 * Switches a plant between its two looks, with SetState as the one place that keeps the state, the
 * visible model, the platform and the collider together. Growth goes one way: GrowUp moves from
 * State1 to State2, and nothing here calls for the way back except loading a saved small plant.
 */
#include "items/place/water/GrowPlantBItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

constexpr ItemPop GROWTH_POP{{0.0f, 0.6f, -1.0f}, 1.0f, {0.0f, 0.4f, -1.0f}, 3.0f};

}  // namespace

void GrowPlantBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        platform = modelTrans->findChild("Platform");
        state1 = modelTrans->findChild("State1");
        state2 = modelTrans->findChild("State2");
    }
    // Comes after the lookups above, since SetState works on the transforms they find.
    SetState(archiveData ? archiveData->state : static_cast<int>(State::State1));
}

void GrowPlantBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

BaseItem* GrowPlantBItem::GrowUp() {
    // A grown plant returns null and shows no second pop.
    if (!CanGrowUp()) return nullptr;
    SetState(static_cast<int>(State::State2));
    GROWTH_POP.Show(GetPosition());
    return this;
}

void GrowPlantBItem::SetState(int val) {
    state = val == static_cast<int>(State::State2) ? State::State2 : State::State1;
    const bool grown = state == State::State2;
    VelTransform::SetObjectActive(state1, !grown);
    VelTransform::SetObjectActive(state2, grown);
    VelTransform::SetObjectActive(platform, grown);
    // The collider follows the visible look, so the touch area changes as the plant grows.
    ColliderFromChild::Take(coll.get(), grown ? state2.get() : state1.get(), true);
}
