#pragma once
// What the loaders and the configuration manager need of Client, which fills both at its creation: the
// object whose routines carry the multi-frame work, and the queue that starts loaders within the budget of
// loads in flight. Kept apart from Client so the loaders build and run without it.
#include <functional>
#include <memory>

#include "host/core/handle.hpp"
#include "host/core/routine.hpp"

class ResourceLoader;

class ClientHooks {
  public:
    ClientHooks() = delete;

    // Client::Instance (or any host object standing in for it); its routines end with it.
    static inline host::Handle<host::Tracked> routineOwner;
    // Client::AddResourceLoaderLoader.
    static inline std::function<void(std::shared_ptr<ResourceLoader>)> addResourceLoader;

    // Starts the routine on the owner in the current world; false (and the routine dropped, with an error
    // on the host log) when there is no owner or no world.
    static bool StartRoutine(host::Routine routine);
    // Hands the loader to the queue; false (with an error on the host log) when no queue is set.
    static bool QueueLoader(std::shared_ptr<ResourceLoader> loader);
};
