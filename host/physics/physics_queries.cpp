// The queries of PhysicsWorld: candidates from Box2D's broad phase, exact tests on the boxes.
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/physics/physics_world.hpp"
#include "host/physics/physics_world_slots.hpp"

namespace host {
namespace {

// Half the side of the box a point query asks the broad phase about.
constexpr float kPointReach = 1e-4f;

// Collects the slots of the fixtures whose broad-phase boxes meet the queried bounds. Box2D
// enlarges those boxes, so the slots are only candidates and still need an exact test.
class Gather final : public b2QueryCallback {
  public:
    explicit Gather(std::vector<std::uint32_t>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(slotOf(*fixture));
        // True keeps the query going; false would end it at this fixture.
        return true;
    }

  private:
    std::vector<std::uint32_t>& out_;
};

// Box2D's own world ray cast skips shapes that contain the start; the broad phase's does not test shapes.
struct RayGather {
    const b2BroadPhase* broadPhase;
    std::vector<std::uint32_t>* out;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        out->push_back(slotOf(*proxy->fixture));
        // Returning the fraction unchanged leaves the ray at full length. A smaller value would
        // shorten it and lose colliders further along, which rayCastAll has to report too.
        return input.maxFraction;
    }
};

}  // namespace

// The layer is a single number compared for equality, not a bit mask; kAllLayers skips the
// comparison.
bool PhysicsWorld::hittable(std::uint32_t index, int layer) const {
    const ColliderSlot& slot = colliders_[index];
    return slot.live && slot.active && (layer == kAllLayers || slot.layer == layer);
}

void PhysicsWorld::gatherCandidates(const b2AABB& bounds) {
    candidates_.clear();
    Gather gather(candidates_);
    b2world_->QueryAABB(&gather, bounds);
}

// Sorts raw_, replaces the contents of out with the finished hits and leaves raw_ empty. Hits are
// ordered by distance if asked, then by lower z, then by lower serial, so equal distances still
// give a repeatable order.
void PhysicsWorld::emitHits(bool byDistance, std::vector<PhysicsHit>& out) {
    std::sort(raw_.begin(), raw_.end(), [&](const RawHit& x, const RawHit& y) {
        // Compared exactly, since a tolerance here would break the consistent ordering std::sort
        // relies on.
        if (byDistance && x.distance != y.distance) return x.distance < y.distance;
        const ColliderSlot& a = colliders_[x.slot];
        const ColliderSlot& b = colliders_[y.slot];
        if (a.z != b.z) return a.z < b.z;
        return a.serial < b.serial;
    });
    out.clear();
    for (const RawHit& raw : raw_) {
        const ColliderSlot& slot = colliders_[raw.slot];
        BoxCollider* collider = slot.collider.get();
        // A collider whose handle no longer resolves is dropped, so out can be shorter than raw_.
        if (!collider) continue;
        Object& object = collider->object();
        out.push_back({slot.collider,
                       object.handle(),
                       Handle<Object>(object.parent()),
                       {raw.point.x, raw.point.y},
                       raw.distance});
    }
    raw_.clear();
}

void PhysicsWorld::pointQueryAll(Vec2 point, int layer, std::vector<PhysicsHit>& out) {
    // Comes before any lookup, because colliders changed since the last query or step are only
    // read again when a query or step asks for it.
    sync();
    b2Vec2 p(point.x, point.y);
    b2AABB bounds;
    // The broad phase takes a box, not a point. The reach is larger than the edge slack of
    // contains(), so a point just outside an edge still finds its candidate.
    bounds.lowerBound = p - b2Vec2(kPointReach, kPointReach);
    bounds.upperBound = p + b2Vec2(kPointReach, kPointReach);
    gatherCandidates(bounds);
    raw_.clear();
    for (std::uint32_t index : candidates_) {
        if (hittable(index, layer) && colliders_[index].box.contains(p)) raw_.push_back({index, 0.0f, p});
    }
    emitHits(false, out);
}

// Returns the front of the full sorted list, which is the hit with the lowest z. The hit argument
// stays untouched when nothing is found, and scratchHits_ is overwritten by every call.
bool PhysicsWorld::pointQuery(Vec2 point, int layer, PhysicsHit& hit) {
    std::vector<PhysicsHit>& hits = scratchHits_;
    pointQueryAll(point, layer, hits);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

void PhysicsWorld::rayCastAll(Vec2 origin, Vec2 direction, float distance, int layer,
                              std::vector<PhysicsHit>& out) {
    float length = direction.length();
    // A ray without direction or length, or one whose product is not finite, has no usable end
    // point and becomes a point query at the origin, with distance 0 in its hits.
    if (length <= 0.0f || distance <= 0.0f || !std::isfinite(length * distance)) {
        pointQueryAll(origin, layer, out);
        return;
    }
    sync();
    b2Vec2 start(origin.x, origin.y);
    // Dividing by the length lets callers pass a direction of any length: (3, 4) with distance 10
    // is scaled by 2 and ends at start + (6, 8), 10 units away.
    b2Vec2 end = start + (distance / length) * b2Vec2(direction.x, direction.y);
    candidates_.clear();
    const b2BroadPhase& broadPhase = b2world_->GetContactManager().m_broadPhase;
    RayGather gather{&broadPhase, &candidates_};
    b2RayCastInput input;
    input.p1 = start;
    input.p2 = end;
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&gather, input);
    raw_.clear();
    for (std::uint32_t index : candidates_) {
        if (!hittable(index, layer)) continue;
        if (auto fraction = segmentEntry(colliders_[index].box, start, end)) {
            // A fraction of 0.25 on a ray of 10 units gives distance 2.5. A box that contains the
            // start gives 0 and so sorts to the front.
            raw_.push_back({index, *fraction * distance, start + *fraction * (end - start)});
        }
    }
    emitHits(true, out);
}

bool PhysicsWorld::rayCast(Vec2 origin, Vec2 direction, float distance, int layer, PhysicsHit& hit) {
    std::vector<PhysicsHit>& hits = scratchHits_;
    rayCastAll(origin, direction, distance, layer, hits);
    if (hits.empty()) return false;
    // The front is the nearest hit, with ties settled by z and then serial.
    hit = hits.front();
    return true;
}

void PhysicsWorld::boxQueryAll(Vec2 centre, Vec2 size, float angleDegrees, int layer,
                               std::vector<PhysicsHit>& out) {
    sync();
    OrientedBox query;
    query.centre.Set(centre.x, centre.y);
    // Box2D takes radians, so 90 degrees becomes pi / 2.
    query.rotation.Set(angleDegrees * std::numbers::pi_v<float> / 180.0f);
    // A size of (-2, 4) gives half extents (1, 2); negative ones would shrink the shadows that
    // overlaps() compares.
    query.halfExtents.Set(0.5f * std::fabs(size.x), 0.5f * std::fabs(size.y));
    // The upright bounds of a turned box take in its empty corners as well, which is why
    // overlaps() decides below.
    gatherCandidates(query.bounds());
    raw_.clear();
    for (std::uint32_t index : candidates_) {
        if (hittable(index, layer) && overlaps(query, colliders_[index].box)) {
            raw_.push_back({index, 0.0f, query.centre});
        }
    }
    emitHits(false, out);
}

}  // namespace host
