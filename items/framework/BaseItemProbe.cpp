// The base item's landing probe: rays in the 16 directions against surfaces or the ground, and the
// landing point kept inside the width of the surface that was hit.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

// Length of a probe ray.
constexpr float PROBE_LENGTH = 20.0f;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

PlacePointData BaseItem::CheckPlatform(host::Vec3 startPoint, int layer, host::Transform* parent,
                                       bool onlyCheckDown, bool calPlacePoint, float placeAngle) {
    // A drop, not a frame step: the few colliders a probe meets are kept in small lists of its own.
    std::vector<const host::BoxCollider*> seen;
    std::vector<host::PhysicsHit> hits;
    for (const host::Vec2& dir : checkDirs) {
        if (onlyCheckDown && dir.y >= 0.0f) continue;
        RaycastAll(dir, startPoint, layer, hits);
        for (const host::PhysicsHit& hit : hits) {
            const host::BoxCollider* collider = hit.collider.get();
            if (!collider || std::find(seen.begin(), seen.end(), collider) != seen.end()) continue;
            seen.push_back(collider);
            if (parent && collider->object().parent() != parent) continue;
            PlacePointData found = GetPlacePoint(hit, layer, calPlacePoint, placeAngle);
            if (found.result) return found;
        }
    }
    return PlacePointData(false, {0.0f, 0.0f});
}

void BaseItem::RaycastAll(host::Vec2 dir, host::Vec3 pos, int layer, std::vector<host::PhysicsHit>& out) {
    out.clear();
    if (host::PhysicsWorld* physics = host::PhysicsWorld::of(object().world())) {
        physics->rayCastAll({pos.x, pos.y}, dir, PROBE_LENGTH, layer, out);
    }
}

PlacePointData BaseItem::GetPlacePoint(const host::PhysicsHit& hit, int layer, bool calculatePoint,
                                       float placeAngle) {
    host::BoxCollider* surface = hit.collider.get();
    if (calculatePoint && coll && surface) {
        if (layer != LayerConst::GROUND)
            return CalculatePlacePoint(hit.point, surface, true, true, placeAngle);
        // Only the ground pieces that end the walkable ground keep items from hanging over their edges.
        const std::string_view name = surface->object().name();
        if (EndsWith(name, "_LR")) return CalculatePlacePoint(hit.point, surface, true, true, placeAngle);
        if (EndsWith(name, "_L")) return CalculatePlacePoint(hit.point, surface, true, false, placeAngle);
        if (EndsWith(name, "_R")) return CalculatePlacePoint(hit.point, surface, false, true, placeAngle);
    }
    return PlacePointData(true, hit.point);
}

PlacePointData BaseItem::CalculatePlacePoint(host::Vec2 point, host::BoxCollider* pColl, bool checkLeft,
                                             bool checkRight, float placeAngle) {
    const host::BoxCollider* box = coll.get();
    const ItemData* row = itemData();
    if (!box || !pColl || !row) return PlacePointData(true, point);

    // The item's world scale at rest: the row's scale in place of its own, which the pick-up zoom changes.
    const host::Vec3 boxScale = box->object().lossyScale();
    const host::Vec3 localScale = object().localScale();
    const float sx = localScale.x == 0.0f ? 0.0f : std::fabs(boxScale.x * row->scale / localScale.x);
    const float sy = localScale.y == 0.0f ? 0.0f : std::fabs(boxScale.y * row->scale / localScale.y);
    const float width = sx * std::fabs(box->size().x);
    const float surfaceScaleX = pColl->object().lossyScale().x;
    const float surfaceWidth = std::fabs(pColl->size().x * surfaceScaleX);
    if (surfaceWidth < width) return PlacePointData(false, point);

    float left;
    float right;
    const float length = sy * std::fabs(box->size().y);
    if (placeAngle != 0.0f && length <= surfaceWidth) {
        // Lying on its side, the item spans its height.
        left = point.x - length / 2.0f;
        right = left + length;
    } else {
        forceStand = true;
        left = point.x - width / 2.0f + sx * box->offset().x + sx * originalModelOffsetX;
        right = left + width;
    }

    const float surfaceLeft =
        pColl->object().position().x - surfaceWidth / 2.0f + pColl->offset().x * surfaceScaleX;
    if (surfaceLeft > left && checkLeft) return PlacePointData(true, {point.x + surfaceLeft - left, point.y});
    if (right > surfaceLeft + surfaceWidth && checkRight) {
        return PlacePointData(true, {point.x + (surfaceLeft + surfaceWidth) - right, point.y});
    }
    return PlacePointData(true, point);
}
