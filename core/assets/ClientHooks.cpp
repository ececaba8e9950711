/*
 * Passes routines and loaders on to the registered owner and queue. A refusal is logged and
 * returned as false, which ResourceLoader::Load turns into its error event; the hooks must
 * therefore be filled before loading starts.
 */
#include "core/assets/ClientHooks.hpp"

#include "host/core/world.hpp"
#include "host/log.hpp"

bool ClientHooks::StartRoutine(host::Routine routine) {
    host::Tracked* owner = routineOwner.get();
    host::World* world = host::World::current();
    if (!owner || !world) {
        host::logError("no routine owner: a loading routine was dropped");
        return false;
    }
    world->startRoutine(*owner, std::move(routine));
    return true;
}

bool ClientHooks::QueueLoader(std::shared_ptr<ResourceLoader> loader) {
    if (!addResourceLoader) {
        host::logError("no loader queue: a resource load was dropped");
        return false;
    }
    addResourceLoader(std::move(loader));
    return true;
}
