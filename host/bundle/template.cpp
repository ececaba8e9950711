/*
 * Makes live object trees from a parsed template, in passes over the whole tree: objects,
 * components, field values with enabled flags, and last the active flags. The passes share a flat
 * list of the objects made, parent before child, and a second list of the components that could be
 * created. Each later pass relies on the earlier ones being complete, because a field may refer to
 * anything in the tree.
 */
#include "host/bundle/template.hpp"

#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"

namespace host {
namespace {

// Ties a source node to the object made from it. The path is relative to the root and leaves out
// the root's name: a root Cup01 with child Shadow and grandchild Icon gives "", "Shadow" and
// "Shadow/Icon".
struct Built {
    const bundle::NodeSource* source;
    Object* object;
    std::string path;
};

// Objects first, so that fields may name any object of the tree whatever the order.
void buildObjects(World& world, const bundle::NodeSource& node, Object* parent, const std::string& path,
                  std::vector<Built>& out) {
    Object* object = world.createObject(node.name, parent);
    object->setLayer(node.layer);
    object->setLocalPosition({node.position[0], node.position[1], node.position[2]});
    object->setLocalRotation(node.rotation);
    object->setLocalScale({node.scale[0], node.scale[1], node.scale[2]});
    out.push_back({&node, object, path});
    for (const bundle::NodeSource& child : node.children) {
        buildObjects(world, child, object, path.empty() ? child.name : path + "/" + child.name, out);
    }
}

}  // namespace

Template::Template(std::string name, bundle::TemplateSource source,
                   std::map<std::string, std::shared_ptr<Asset>> resolved)
    : Asset(std::move(name), bundle::AssetType::Template),
      source_(std::move(source)),
      resolved_(std::move(resolved)) {}

// The set of warnings already given is mutable because instantiation is const. The key joins
// component label and field name, so the same field on another object is still reported.
void Template::warnUnused(const std::string& where, const std::vector<std::string>& unused) const {
    for (const std::string& field : unused) {
        // Once per template, not once per instance.
        if (!warnedUnused_.insert(where + '\n' + field).second) continue;
        logWarning(where + " field \"" + field + "\" is not used by that component");
    }
}

// The map given to the constructor must be keyed with this same function. The line breaks keep the
// parts apart: bundle "ab" with type "c" differs from bundle "a" with type "bc".
std::string Template::referenceKey(const bundle::AssetReference& reference) {
    return reference.bundle + '\n' + reference.type + '\n' + reference.name;
}

// Null covers both a reference that is not in the map and one stored with no asset behind it.
std::shared_ptr<Asset> Template::resolve(const bundle::AssetReference& reference) const {
    auto found = resolved_.find(referenceKey(reference));
    return found == resolved_.end() ? nullptr : found->second;
}

Object* Template::instantiate(Object* parent) const {
    World* world = World::current();
    if (!world) {
        logWarning("template \"" + name() + "\" cannot be instantiated without a world");
        return nullptr;
    }
    return instantiate(*world, parent);
}

Object* Template::instantiate(World& world, Object* parent) const {
    std::vector<Built> built;
    buildObjects(world, source_.root, parent, "", built);
    // The root is pushed before its children, so the list is never empty and its front is the
    // root.
    Object* root = built.front().object;
    struct Made {
        Component* component;
        const ComponentType* type;
        const bundle::ComponentSource* source;
        std::string where;
    };
    std::vector<Made> made;
    // Every component before any field, so a field may name a component anywhere in the tree.
    for (const Built& node : built) {
        for (const bundle::ComponentSource& source : node.source->components) {
            std::string where = "template \"" + name() + "\" object \"" +
                                (node.path.empty() ? root->name() : node.path) + "\" component " +
                                source.type;
            const ComponentType* type = components::find(source.type);
            Component* component = type && type->create ? type->create(*node.object) : nullptr;
            // A component that fails is left out of the later passes, and the rest of the tree is
            // still built.
            if (!component) {
                logWarning(where + ": " + (type ? "could not be made" : "unknown component type"));
                continue;
            }
            made.push_back({component, type, &source, std::move(where)});
        }
    }
    for (const Made& m : made) {
        FieldReader fields(m.source->fields, this, root, m.where);
        if (m.type->setFields) m.type->setFields(*m.component, fields);
        // Has to follow setFields, since the reader counts a field as used once it has been asked
        // for.
        warnUnused(m.where, fields.unusedFields());
        // Disabled only after its fields are set, so a disabled component receives them like any
        // other.
        if (!m.source->enabled) m.component->setEnabled(false);
    }
    // Inactive objects last, so that every component was made the same way.
    for (const Built& node : built) {
        if (!node.source->active) node.object->setActive(false);
    }
    return root;
}

}  // namespace host
