#pragma once
// Component types by name, so templates can make them. The host's own components are registered on
// first use; the system registers its own (SpriteAssets, FrameAnimation, widgets, trigger zones, items)
// at start-up, before the first template is instantiated.
#include <functional>
#include <string>
#include <string_view>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"

namespace host {

class FieldReader;

struct ComponentType {
    // Adds the component to the object; null when it could not.
    std::function<Component*(Object&)> create;
    // Sets the serialised fields; may be empty for a type without fields.
    std::function<void(Component&, const FieldReader&)> setFields;
};

namespace components {

// False (and nothing changed) when the name is empty or taken.
bool registerType(std::string name, ComponentType type);
// A type made with addComponent<T>(), its fields set by `setFields`.
template <class T>
bool registerType(std::string name, void (*setFields)(T&, const FieldReader&) = nullptr) {
    ComponentType type;
    type.create = [](Object& object) -> Component* { return object.addComponent<T>(); };
    if (setFields) {
        type.setFields = [setFields](Component& component, const FieldReader& fields) {
            setFields(static_cast<T&>(component), fields);
        };
    }
    return registerType(std::move(name), std::move(type));
}
// Null for an unknown name.
const ComponentType* find(std::string_view name);

}  // namespace components
}  // namespace host
