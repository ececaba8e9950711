/*
 * Adds a cover to a drink: the saved state decides whether it is on, the first quick touch takes
 * it off, and drinking is allowed only then.
 */
#include "items/place/drinks/BeverageBItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemPop.hpp"

namespace {
constexpr host::Vec3 POP_OFFSET{0.0f, 0.4f, -0.0004f};
constexpr ItemPop COVER_POP{};
}  // namespace

void BeverageBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BeverageItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    cover = modelTrans ? modelTrans->findChild("Cover") : nullptr;
    // Follows the lookup of the cover, because SetState shows or hides it.
    SetState(archiveData ? archiveData->state : 0);
}

void BeverageBItem::SetState(int val) {
    // A saved number other than Nncover counts as covered, so state holds only these two values.
    state = val == static_cast<int>(State::Nncover) ? State::Nncover : State::HadCover;
    VelTransform::SetObjectActive(cover, state == State::HadCover);
}

bool BeverageBItem::CanDrink() {
    return state == State::Nncover;
}

void BeverageBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BeverageItem::QuicklyTouch(touchEventData);
    // Further touches end here, so the pop shows once and no touch puts the cover back.
    if (state != State::HadCover) return;
    SetState(static_cast<int>(State::Nncover));
    COVER_POP.Show(GetPosition() + POP_OFFSET);
}

// The level goes out shifted: a drink at 0.75 writes -0.25 and a full one writes 0.
void BeverageBItem::PackData(JsonValue& obj) {
    BeverageItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
    // The level is written as what is missing from full; a drink is full again when the place is built.
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(fillAmount - 1.0f));
}
