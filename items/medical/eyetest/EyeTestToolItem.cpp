/*
 * Resolves a card's drop by going through the platforms it touches and taking the first eye-test
 * box that lists the card's place type and accepts it. Returning true means the card has been
 * placed; false means no box took it.
 */
#include "items/medical/eyetest/EyeTestToolItem.hpp"

#include <algorithm>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/medical/eyetest/EyeMachineBoxItem.hpp"

namespace {
bool Lists(const ItemData* row, int placeType) {
    return row && row->canPlaceTypes &&
           std::ranges::find(*row->canPlaceTypes, placeType) != row->canPlaceTypes->end();
}
}  // namespace

bool EyeTestToolItem::ScriptCheckCollsStart() {
    const ItemData* own = itemData();
    if (!own) return false;
    // By index over copies: emptying the box and attaching may change the contact lists.
    for (std::size_t i = 0; i < platformColls.size(); ++i) {
        const ColliderData area = platformColls[i];
        auto* box = dynamic_cast<EyeMachineBoxItem*>(area.item.get());
        if (!box || box->ScriptType() != ItemScriptTypeConst::EYE_MACHINE_BOX ||
            !Lists(box->itemData(), own->placeType))
            continue;
        // The box is emptied before the card is offered, so it stays empty even if the attach
        // below fails and the loop moves on.
        box->ReleaseEyeTestTool();
        if (!box->AttachItem(this, static_cast<DepthType>(box->itemData()->placeSortType),
                             AttachType::PlacePoint, false))
            continue;
        // The attach was told not to update the position, so the card is still where it was let
        // go, and the fall to the place point starts from there.
        const host::Vec3 from = GetPosition();
        host::Transform* point = box->GetPlacePoint();
        const host::Vec3 to = point ? point->position() : box->GetPosition();
        FreeFall({from.x, from.y}, {to.x, to.y}, true);
        return true;
    }
    return false;
}
