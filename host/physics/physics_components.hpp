#pragma once
// Template names of the physics components: "BoxCollider", "Rigidbody", "HingeJoint".
namespace host::components {
// Registers them with the component registry; safe to call more than once.
void registerPhysicsComponents();
}  // namespace host::components
