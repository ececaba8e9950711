// The landing of a dropped or code-placed item: on a platform's surface or place point, in water, or on
// the ground of the level.
#include <vector>

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

// placeAnimType of a platform whose items land without rebounding.
constexpr int PLACE_WITHOUT_REBOUND = 1;
// checkDirType of a platform probed by downward rays only.
constexpr int CHECK_DOWN_ONLY = 0;
// Length of the point query of DropDown.
constexpr float DROP_QUERY_LENGTH = 15.0f;

// A platform without a data row gets 0 cast to DepthType, so callers need no null check before
// attaching.
DepthType PlaceSortType(const BaseItem& platform) {
    const ItemData* row = platform.itemData();
    return static_cast<DepthType>(row ? row->placeSortType : 0);
}

// A missing row counts as downward only, the same answer as checkDirType 0.
bool ChecksDownOnly(const BaseItem& platform) {
    const ItemData* row = platform.itemData();
    return !row || row->checkDirType == CHECK_DOWN_ONLY;
}

host::Vec2 WorldXY(const host::Transform& trans) {
    const host::Vec3 p = trans.position();
    return {p.x, p.y};
}

}  // namespace

// Tries the entries in list order and stops at the first platform that takes the item, so the
// order of the list decides between overlapping platforms. False means no entry took it, and the
// caller goes on to water or ground.
bool BaseItem::CheckPlatforms(const std::vector<ColliderData>& list) {
    for (const ColliderData& entry : list) {
        BaseItem* platform = entry.item.get();
        if (!platform || !platform->CanAttatchItem() || !CanPlaceOnItem(platform)) continue;
        host::Transform* area = entry.coll ? &entry.coll->object() : nullptr;
        const ItemData* row = platform->itemData();
        if (row && row->placeAttachType == GameConst::ATTACH_TYPE_POINT) {
            // PlaceOnPlatform runs here in its check-only mode and moves nothing; the attach comes
            // last in the condition because it changes state. If any of the three says no, the
            // scan goes on with the next entry.
            if (platform->CanPlaceOnPoint(this) && PlaceOnPlatform(platform, area, true, false) &&
                platform->AttachItem(this, PlaceSortType(*platform), AttachType::PlacePoint, false)) {
                // The fall ends at the platform's place point instead of a probed surface, and
                // starts only once the attach has succeeded.
                host::Vec2 end = WorldXY(*platform->GetPlacePoint());
                if (row->type == ItemTypeConst::HANGER) end.y += COAT_HANGER_Y;
                FreeFall(WorldXY(object()), end, true);
                return true;
            }
        } else if (platform->CanPlaceOnPlatform(this) &&
                   PlaceOnPlatform(platform, area, false, ChecksDownOnly(*platform))) {
            return true;
        }
    }
    return false;
}

// Works on the same kind of list as CheckPlatforms, but accepts only entries whose script type is
// WATER. The item gets float data here instead of a free fall.
bool BaseItem::CheckWater(const std::vector<ColliderData>& list) {
    for (const ColliderData& entry : list) {
        BaseItem* water = entry.item.get();
        if (!water || water->ScriptType() != ItemScriptTypeConst::WATER) continue;
        if (!water->CanPlaceOnPlatform(this) || !water->CanPlaceItem(this)) continue;
        const float angle = CalculatePlaceAngle(water);
        host::Transform* area = entry.coll ? &entry.coll->object() : nullptr;
        const PlacePointData surface = CheckPlatform(object().position(), LayerConst::PLATFORM, area,
                                                     ChecksDownOnly(*water), true, angle);
        if (!surface.result) continue;
        CalculateFloatData(water, surface.position, angle, false);
        // The surface point is saved, not the spot where the item was let go. PutBackPlatform
        // later reads this y back as the water height.
        if (archiveData) {
            archiveData->x = surface.position.x;
            archiveData->y = surface.position.y;
        }
        // Set before the attach below, which is what puts the item into water.
        waterHeight = surface.position.y;
        // The water item puts this item into water as it takes it.
        water->AttachItem(this, PlaceSortType(*water), AttachType::Place, false);
        return true;
    }
    return false;
}

// Has two modes. With onlyCheckPlace, true means just that the platform accepts the item, and
// attaching is left to the caller. Without it, true means the fall has been started and AttachItem
// called.
bool BaseItem::PlaceOnPlatform(BaseItem* platform, host::Transform* platformTrans, bool onlyCheckPlace,
                               bool onlyCheckDown) {
    if (!platform) return false;
    const bool fits = platform->CanPlaceItem(this);
    // A refusal returns false in both modes; an acceptance returns true here only when
    // onlyCheckPlace is set, before onlyCheckDown is ever used.
    if (!fits || onlyCheckPlace) return fits;
    const PlacePointData surface = CheckPlatform(object().position(), LayerConst::PLATFORM, platformTrans,
                                                 onlyCheckDown, true, CalculatePlaceAngle(platform));
    if (!surface.result) return false;
    const ItemData* row = platform->itemData();
    // A platform without a row lets the item rebound; only placeAnimType 1 turns that off.
    FreeFall(WorldXY(object()), surface.position, !row || row->placeAnimType != PLACE_WITHOUT_REBOUND);
    platform->AttachItem(this, PlaceSortType(*platform), AttachType::Place, false);
    return true;
}

// The given position feeds the area query and the ground probe, while the fall starts from where
// the item's object stands. Platforms are tried first if asked for, then the ground.
void BaseItem::DropDown(host::Vec3 position, bool needCheckPlatform) {
    // Placed anew, the item leaves its holder: a parent that kept listing it would take it back on reload.
    if (BaseItem* parent = parentItem.get()) parent->ReleaseAttachItem(this);
    if (needCheckPlatform) {
        std::vector<host::PhysicsHit> hits;
        // With no physics world the hit list stays empty, no platform is found, and the item goes
        // on to the ground.
        if (host::PhysicsWorld* physics = host::PhysicsWorld::of(object().world())) {
            physics->rayCastAll({position.x, position.y}, {0.0f, 0.0f}, DROP_QUERY_LENGTH,
                                LayerConst::PLATFORM_CHECK_AREA, hits);
        }
        std::vector<ColliderData> areas;
        for (const host::PhysicsHit& hit : hits) {
            host::BoxCollider* area = hit.collider.get();
            if (!area) continue;
            // An area lies under "Model", which lies under the item.
            host::Object* owner = hit.parent ? hit.parent->parent() : nullptr;
            // An area whose owner can't be found is still listed with a null item; CheckPlatforms
            // skips it.
            areas.emplace_back(area, owner ? owner->getComponent<BaseItem>() : nullptr);
        }
        // Must come before CheckPlatforms, which takes the first fitting entry.
        SortCollList(areas);
        if (CheckPlatforms(areas)) {
            if (depthSystem) depthSystem->SortBaseNode();
            // Passing true turns the item to its CalculateAngle result instead of the row's
            // dragAngle.
            PlayDragRotateAnim(true);
            return;
        }
    }
    const ItemData* row = itemData();
    const PlacePointData ground = CheckPlatform(position, LayerConst::GROUND, nullptr, false, true,
                                                row ? static_cast<float>(row->normalAngle) : 0.0f);
    // With no ground found, the item neither falls nor joins a layer, though it has already left
    // its parent.
    if (!ground.result) return;
    FreeFall(WorldXY(object()), ground.position, true);
    ItemScene().AttachItemToLayer(this, 0);
    if (depthSystem) depthSystem->SortBaseNode();
    PlayDragRotateAnim(true);
}

// Reattaches an item to the platform it already stands on, without a fall. It returns early,
// changing nothing, if there is no surface at the item's point or the platform refuses it.
void BaseItem::PutBackPlatform() {
    host::PhysicsWorld* physics = host::PhysicsWorld::of(object().world());
    host::PhysicsHit hit;
    const host::Vec2 here = WorldXY(object());
    if (!physics || !physics->rayCast(here, {0.0f, 0.0f}, 0.0f, LayerConst::PLATFORM, hit)) return;
    host::BoxCollider* surface = hit.collider.get();
    if (!surface) return;
    // A surface lies under its area, under "Model", under the platform item.
    host::Object* area = surface->object().parent();
    host::Object* modelObject = area ? area->parent() : nullptr;
    host::Object* owner = modelObject ? modelObject->parent() : nullptr;
    BaseItem* platform = owner ? owner->getComponent<BaseItem>() : nullptr;
    // Check-only mode, so the item isn't dropped again; the last argument has no effect in this
    // mode.
    if (!platform || !PlaceOnPlatform(platform, &surface->object(), true, true)) return;

    if (platform->ScriptType() == ItemScriptTypeConst::WATER) {
        // The saved y wins over the current one: with 2.5 saved and the item at 2.3, waterHeight
        // becomes 2.5. Without archive data it is 2.3.
        waterHeight = archiveData ? archiveData->y : here.y;
        // As in CheckWater, the height and float data are ready before the attach.
        CalculateFloatData(platform, here, CalculatePlaceAngle(platform), true);
        platform->AttachItem(this, PlaceSortType(*platform), AttachType::Place, false);
        return;
    }
    platform->AttachItem(this, PlaceSortType(*platform), AttachType::Place, false);
    // Only the standing rule: the item keeps its saved position.
    CalculatePlacePoint(hit.point, surface, true, true, CalculatePlaceAngle(platform));
}
