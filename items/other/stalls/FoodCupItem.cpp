/*
 * Adds an edible portion in front of the ordinary cup behaviour. While the cup is Full, mouth
 * triggers are handled here: entering one opens the mouth and starts the timer, AfterFrameStep
 * counts, and at one second the eater eats and the cup turns Empty. Once it is Empty, triggers and
 * CanAdd go to CupItem.
 */
#include "items/other/stalls/FoodCupItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/place/pet/DrinkerMouth.hpp"

void FoodCupItem::Init(std::shared_ptr<ItemArchiveData> data) {
    CupItem::Init(data);
    SetFoodState(data ? data->state : static_cast<int>(FoodState::Full));
}

void FoodCupItem::SetFoodState(int val) {
    // foodState starts as Full, so loading a full cup returns here and leaves the model as it is.
    // Any value but Empty counts as Full.
    if (val == static_cast<int>(foodState)) return;
    foodState = val == static_cast<int>(FoodState::Empty) ? FoodState::Empty : FoodState::Full;
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    VelTransform::SetObjectActive(modelTrans->findChild("Food"), foodState == FoodState::Full);
    VelTransform::SetObjectActive(modelTrans->findChild("WaterFill"), foodState == FoodState::Empty);
}

bool FoodCupItem::CanAdd() {
    return foodState == FoodState::Empty && CupItem::CanAdd();
}

void FoodCupItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    if (foodState == FoodState::Empty) {
        CupItem::OnItemCompTriggerEnter(collData);
        return;
    }
    ItemComponentTrigger* zone = collData.trigger.get();
    BaseItem* owner = zone ? zone->owner.get() : nullptr;
    if (!owner || zone->type != ItemComponentTrigger::Type::Mouth) return;
    // One eater at a time: the previous mouth closes before the new one opens, and the second is
    // counted afresh.
    RemoveOldEatFoodItem();
    eatFoodItem = owner;
    stayTimer = 0.0f;
    DrinkerMouth::SetOpen(owner, true);
}

void FoodCupItem::OnItemCompTriggerExit(const ColliderData& collData) {
    if (foodState == FoodState::Empty) {
        CupItem::OnItemCompTriggerExit(collData);
        return;
    }
    const ItemComponentTrigger* zone = collData.trigger.get();
    // Leaving some other mouth does not interrupt the meal.
    if (zone && zone->type == ItemComponentTrigger::Type::Mouth && eatFoodItem && zone->owner == eatFoodItem)
        RemoveOldEatFoodItem();
}

void FoodCupItem::RemoveOldEatFoodItem() {
    DrinkerMouth::SetOpen(eatFoodItem.get(), false);
    eatFoodItem.reset();
}

void FoodCupItem::AfterFrameStep() {
    CupItem::AfterFrameStep();
    BaseItem* eater = eatFoodItem.get();
    if (foodState != FoodState::Full || !eater) return;
    stayTimer += object().world().time().deltaTime;
    if (stayTimer < EAT_TIME) return;
    // The eater reacts to the cup's own row (poison, pill, plain food); the cup itself stays.
    eater->EatThings(this);
    // The mouth has to be closed here: once the cup is Empty, trigger exits go to CupItem and
    // would not reach this call.
    RemoveOldEatFoodItem();
    SetFoodState(static_cast<int>(FoodState::Empty));
}

void FoodCupItem::PackData(JsonValue& obj) {
    CupItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(foodState)));
}
