/*
 * Fills physics components from template fields. Each type has a function that reads its named
 * fields and passes them to the component's own setters, and registerPhysicsComponents puts these
 * functions into the component registry under the template names.
 */
#include "host/physics/physics_components.hpp"

#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "host/log.hpp"
#include "host/physics/box_collider.hpp"
#include "host/physics/hinge_joint.hpp"
#include "host/physics/rigidbody.hpp"

namespace host::components {
namespace {

// "offset": [x, y], "size": [w, h], "isTrigger": bool.
void setBoxCollider(BoxCollider& box, const FieldReader& fields) {
    // With no fields given, this makes a 1 x 1 box centred on the object.
    box.setOffset(fields.getVec2("offset", {0.0f, 0.0f}));
    box.setSize(fields.getVec2("size", {1.0f, 1.0f}));
    box.setTrigger(fields.getBool("isTrigger"));
}

// "bodyType": "Kinematic" (default), "Dynamic" or "Static"; "gravityScale", "linearDrag", "angularDrag".
void setRigidbody(Rigidbody& body, const FieldReader& fields) {
    // The match is case-sensitive: "dynamic" is unknown, so it logs a warning and gives a
    // kinematic body instead of failing the template.
    std::string type = fields.getString("bodyType", "Kinematic");
    if (type == "Dynamic") {
        body.setType(BodyType::Dynamic);
    } else if (type == "Static") {
        body.setType(BodyType::Static);
    } else {
        if (type != "Kinematic")
            logWarning("template Rigidbody: unknown bodyType \"" + type + "\", kinematic used");
        body.setType(BodyType::Kinematic);
    }
    body.setGravityScale(fields.getFloat("gravityScale", 1.0f));
    body.setLinearDamping(fields.getFloat("linearDrag", 0.0f));
    body.setAngularDamping(fields.getFloat("angularDrag", 0.05f));
}

// "anchor": [x, y]; "connectedBody": {"object": path} (absent: pinned to the world).
void setHingeJoint(HingeJoint& joint, const FieldReader& fields) {
    joint.setAnchor(fields.getVec2("anchor", {0.0f, 0.0f}));
    // Goes through the object rather than its body, because the Rigidbody may not have been made
    // yet. Without the field the connection is left alone, and a new joint has none.
    if (fields.has("connectedBody")) joint.setConnectedObject(fields.getObject("connectedBody"));
}

}  // namespace

void registerPhysicsComponents() {
    // BoxCollider stands for all three: it is registered together with the others, so finding it
    // means a repeated call has nothing left to do.
    if (find("BoxCollider")) return;
    registerType<BoxCollider>("BoxCollider", setBoxCollider);
    registerType<Rigidbody>("Rigidbody", setRigidbody);
    registerType<HingeJoint>("HingeJoint", setHingeJoint);
}

}  // namespace host::components
