// The base item's placement predicates and platform parts: which items a platform takes, whether this item
// may go on a platform, the angle it rests at there, the place point and the platform areas.
#include <algorithm>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

// canPlaceTypes entries with a meaning beyond one place type.
constexpr int PLACE_ANY_NON_ZERO = 0;
// Takes any item that has a table row, whatever its place type.
constexpr int PLACE_ANYTHING = 6666;
// Matched against the item's script type instead of its place type.
constexpr int PLACE_CHARACTERS = 1024;

}  // namespace

bool BaseItem::CanAttatchItem() {
    return true;
}

// Here this item is the one being placed and the argument is the platform, the reverse of
// CanPlaceItem. A null platform, the item itself, water and anything ContainsChild reports are
// refused before room is counted.
bool BaseItem::CanPlaceOnItem(BaseItem* item) {
    if (!item || item == this) return false;
    if (item->ScriptType() == ItemScriptTypeConst::WATER || ContainsChild(item)) return false;
    const ItemData* row = item->itemData();
    // A missing row or an amount below 1 means the platform has no limit.
    const int amount = row ? row->placeAmount : 0;
    if (amount < 1) return true;
    // Dead handles may still sit in the list, so only live children use up room. With placeAmount
    // 2, two live children refuse a third, but one live and one dead child leave a place.
    return static_cast<int>(std::count_if(item->childItems.begin(), item->childItems.end(),
                                          [](const host::Handle<BaseItem>& c) { return c.alive(); })) <
           amount;
}

bool BaseItem::CanPlaceItem(BaseItem* item) {
    const ItemData* row = itemData();
    const ItemData* itemRow = item ? item->itemData() : nullptr;
    if (!row || !row->canPlaceTypes || !itemRow) return false;
    const int placeType = itemRow->placeType;
    const bool isCharacter = itemRow->scriptType == ItemScriptTypeConst::CHARACTER;
    return std::any_of(row->canPlaceTypes->begin(), row->canPlaceTypes->end(), [&](int t) {
        return (t == PLACE_ANY_NON_ZERO && placeType != 0) || t == PLACE_ANYTHING || t == placeType ||
               (t == PLACE_CHARACTERS && isCharacter);
    });
}

// A place point holds one item at a time: a live child attached as PlacePoint blocks it, while
// children attached in other ways do not count.
bool BaseItem::CanPlaceOnPoint(BaseItem* item) {
    const bool pointTaken = std::any_of(
        childItems.begin(), childItems.end(),
        [](const host::Handle<BaseItem>& c) { return c && c->attachType == AttachType::PlacePoint; });
    if (pointTaken) return false;
    const ItemData* row = itemData();
    // For this check type the item must be level with the point or higher: with the point at y
    // 2.0, an item at 2.0 passes and one at 1.9 does not. Without an item only the occupancy test
    // counts.
    if (row && row->checkDirType == 1 && item) {
        return item->object().position().y >= GetPlacePoint()->position().y;
    }
    return true;
}

bool BaseItem::CanPlaceOnPlatform(BaseItem* item) {
    if (!item) return false;
    const ItemData* row = itemData();
    // Measured against the platform's own origin, not its place point; equal heights pass.
    if (row && row->onlyAboveCanPlace) return item->object().position().y >= object().position().y;
    return true;
}

host::Transform* BaseItem::GetPlacePoint() {
    host::Transform* modelTrans = model.get();
    if (host::Transform* point = modelTrans ? modelTrans->find("Platform/Point") : nullptr) return point;
    return GetMarker("Platform/Point", " 未配置PlacePoint");
}

// Falls back from the first live area to the model and then to the item's own object, so callers
// get a transform even without areas. GetPlatform stops at the model and can return null.
host::Transform* BaseItem::GetPlatformPoint() {
    for (const host::Handle<host::Transform>& area : platforms) {
        if (host::Transform* live = area.get()) return live;
    }
    return model ? model.get() : &object();
}

host::Transform* BaseItem::GetPlatform() {
    for (const host::Handle<host::Transform>& area : platforms) {
        if (host::Transform* live = area.get()) return live;
    }
    return model.get();
}

void BaseItem::SetPlatformColliderEnable(bool val) {
    std::vector<host::BoxCollider*> colliders;
    for (const host::Handle<host::Transform>& area : platforms) {
        if (!area) continue;
        colliders.clear();
        area->getComponents(colliders);
        for (host::BoxCollider* box : colliders) box->setEnabled(val);
    }
}

void BaseItem::SetPlatformEnabled(bool val) {
    for (const host::Handle<host::Transform>& area : platforms) {
        if (host::Transform* live = area.get()) live->setActive(val);
    }
}

// The angle comes from the first of this item's parent types that the parent accepts, so the order
// in this item's row decides, not the parent's. With types {5, 7}, angles {90, 0} and a parent
// accepting {7, 5}, the result is 90. No match gives the normal angle, and no row gives 0.
float BaseItem::CalculatePlaceAngle(BaseItem* parent) {
    const ItemData* row = itemData();
    if (!row) return 0.0f;
    const ItemData* parentRow = parent ? parent->itemData() : nullptr;
    if (!row->parentAngleTyes || !row->parentAngles || !parentRow || !parentRow->canPlaceTypes) {
        return static_cast<float>(row->normalAngle);
    }
    const std::vector<std::int32_t>& types = *row->parentAngleTyes;
    const std::vector<std::int32_t>& accepted = *parentRow->canPlaceTypes;
    // Types and angles are paired by index, so the shorter list ends the search.
    for (std::size_t i = 0; i < types.size() && i < row->parentAngles->size(); ++i) {
        if (std::find(accepted.begin(), accepted.end(), types[i]) != accepted.end()) {
            return static_cast<float>((*row->parentAngles)[i]);
        }
    }
    return static_cast<float>(row->normalAngle);
}
