#include "items/framework/ToolBoxCast.hpp"

#include <utility>

#include "host/physics/physics_world.hpp"

namespace {

float WorldZ(const host::PhysicsHit& hit) {
    const host::Object* object = hit.object.get();
    return object ? object->position().z : 0.0f;
}

}  // namespace

void ToolBoxCast::Cast(host::World& world, host::Vec2 position, std::vector<host::PhysicsHit>& out) const {
    out.clear();
    host::PhysicsWorld* physics = host::PhysicsWorld::of(world);
    if (!physics) return;
    physics->boxQueryAll(position + offset, size, 0.0f, layer, out);
    // Smaller z is nearer the camera. An insertion sort: stable, in place (no buffer per frame), and the
    // few hits of a cast mostly come sorted already.
    for (std::size_t i = 1; i < out.size(); ++i) {
        for (std::size_t j = i; j > 0 && WorldZ(out[j]) < WorldZ(out[j - 1]); --j)
            std::swap(out[j], out[j - 1]);
    }
}
