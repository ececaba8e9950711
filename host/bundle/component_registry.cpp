/*
 * Keeps one process-wide map from component name to ComponentType, filled with the host's own
 * types the first time it is used.
 */
#include "host/bundle/component_registry.hpp"

#include <unordered_map>

#include "host/bundle/builtin_components.hpp"

namespace host::components {
namespace {

struct Table {
    std::unordered_map<std::string, ComponentType> types;
    bool builtinsAdded = false;
};

Table& table() {
    static Table t;
    // Registered here rather than by static initialisers, which a static library may drop.
    if (!t.builtinsAdded) {
        // Set before the call, because registerBuiltinComponents() comes back into table() through
        // registerType(); set afterwards, it would recurse without end.
        t.builtinsAdded = true;
        registerBuiltinComponents();
    }
    return t;
}

}  // namespace

bool registerType(std::string name, ComponentType type) {
    if (name.empty() || !type.create) return false;
    return table().types.emplace(std::move(name), std::move(type)).second;
}

const ComponentType* find(std::string_view name) {
    auto& types = table().types;
    auto found = types.find(std::string(name));
    return found == types.end() ? nullptr : &found->second;
}

}  // namespace host::components
