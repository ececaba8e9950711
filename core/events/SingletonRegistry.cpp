/*
 * Keeps one process-wide list of clear callbacks and runs it front to back.
 */
#include "core/events/SingletonRegistry.hpp"

#include <vector>

namespace {

std::vector<std::function<void()>>& Clears() {
    // Never destroyed, like the instances it serves.
    static auto* clears = new std::vector<std::function<void()>>();
    return *clears;
}

}  // namespace

void SingletonRegistry::Add(std::function<void()> clearLaunchState) {
    Clears().push_back(std::move(clearLaunchState));
}

void SingletonRegistry::ClearLaunchState() {
    // No callback may make a new instance: growing the vector would invalidate this loop.
    for (const std::function<void()>& clear : Clears()) clear();
}
