/*
 * Switches a towel between lying flat and two hanging looks, according to what holds it.
 * CheckState derives the look from parentItem through Rail, and SetState applies it: model part,
 * collider, platforms and the depth of the back half. ResetState and TouchUp run the base first,
 * so that CheckState sees the holder it leaves behind.
 */
#include "items/place/bathroom/TowelItem.hpp"

#include <array>

#include "core/constants/ItemTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"

namespace {
// Indexed by the State value, so the order here must follow the enum.
constexpr std::array<const char*, 3> LOOKS{"State1", "State2", "State3"};
// The back half just behind its own look.
constexpr float BACK_Z = 0.00001f;
// And just behind the rail's back when hanging.
constexpr float BEHIND_RAIL = 0.0001f;
bool IsRail(const BaseItem* item) {
    const ItemData* row = item ? item->itemData() : nullptr;
    return row && row->type == ItemTypeConst::TOWEL_BOX;
}
}  // namespace

BaseItem* TowelItem::Rail() const {
    BaseItem* parent = parentItem.get();
    return IsRail(parent) ? parent : nullptr;
}

void TowelItem::CheckState() {
    const BaseItem* rail = Rail();
    if (!rail) {
        SetState(State::State1);
        return;
    }
    SetState(rail->itemData()->scriptParams == "2" ? State::State2 : State::State3);
}

void TowelItem::SetState(State val) {
    // A towel that starts flat and stays flat returns here, keeping the model as it came and
    // "back" unset.
    if (val == state) return;
    state = val;
    host::Transform* modelTrans = model.get();
    host::Transform* look = modelTrans ? modelTrans->findChild(LOOKS[static_cast<int>(val)]) : nullptr;
    if (!look) return;
    for (const char* name : LOOKS) VelTransform::SetObjectActive(modelTrans->findChild(name), false);
    VelTransform::SetObjectActive(look, true);
    back = look->findChild("Back");
    VelTransform::SetLocalZ(back.get(), BACK_Z);
    ColliderFromChild::Take(coll.get(), look, true);
    // Things can lie on a flat towel alone, so its platform areas are switched off while it hangs.
    for (const host::Handle<host::Transform>& area : platforms)
        VelTransform::SetObjectActive(area.get(), state == State::State1);
    // BACK_Z above suits a flat towel; a hanging one needs its back half moved behind the rail,
    // measured from the "back" just found.
    if (state != State::State1) UpdateBackDepth();
}

void TowelItem::UpdateBackDepth() {
    BaseItem::UpdateBackDepth();
    host::Transform* backTrans = back.get();
    BaseItem* rail = Rail();
    if (!backTrans || !rail) return;
    const float railBack = rail->depthSystem ? rail->depthSystem->backThickness : 0.0f;
    // This is a world z: a rail at 1.0 with a back thickness of 0.05 puts the back half at 1.0501.
    VelTransform::SetZ(backTrans, rail->GetPosition().z + railBack + BEHIND_RAIL);
}

void TowelItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void TowelItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    SetState(State::State1);
}

void TowelItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    CheckState();
}

bool TowelItem::CanPlaceItem(BaseItem* item) {
    if (state != State::State1 || !childItems.empty()) return false;
    return BaseItem::CanPlaceItem(item);
}

bool TowelItem::CanPlaceOnItem(BaseItem* item) {
    if (!childItems.empty() && IsRail(item)) return false;
    return BaseItem::CanPlaceOnItem(item);
}
