/*
 * Finds what lies under the finger inside one tree, and turns world moves into local ones.
 */
#include "items/medical/operating/panels/PanelTouch.hpp"

#include "host/physics/physics_world.hpp"

namespace Operation {

host::Object* HitIn(const host::Object& within, host::Vec2 point, int layer,
                    std::vector<host::PhysicsHit>& hits) {
    host::PhysicsWorld* physics = host::PhysicsWorld::of(within.world());
    if (!physics) return nullptr;
    physics->pointQueryAll(point, layer, hits);
    for (const host::PhysicsHit& hit : hits) {
        // A hit outside the tree is passed over, so it does not block a panel piece behind it.
        host::Object* object = hit.object.get();
        if (object && (object == &within || object->isChildOf(within))) return object;
    }
    return nullptr;
}

host::Vec2 LocalMove(const host::Object* space, host::Vec2 from, host::Vec2 to) {
    if (!space) return to - from;
    const host::Vec3 a = space->inverseTransformPoint({from.x, from.y, 0.0f});
    const host::Vec3 b = space->inverseTransformPoint({to.x, to.y, 0.0f});
    // Subtracting two converted points cancels the position of space: at scale 2, a world move of
    // 1 becomes 0.5.
    return {b.x - a.x, b.y - a.y};
}

}  // namespace Operation
