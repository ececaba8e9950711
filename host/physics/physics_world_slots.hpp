#pragma once
// The records PhysicsWorld keeps per collider, body and hinge (shared by its source files only).
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "host/physics/box_collider.hpp"
#include "host/physics/hinge_joint.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigidbody.hpp"

namespace host {

inline constexpr std::uint32_t kNoBody = UINT32_MAX;

struct PhysicsWorld::ColliderSlot {
    Handle<BoxCollider> collider;
    std::uint64_t serial = 0;
    bool live = false;
    // Waiting in the list of colliders to read again.
    bool queued = false;
    // Taking part in contacts and queries (it then has a fixture).
    bool active = false;
    bool trigger = false;
    // As of the last sync: what queries filter and sort by, and what an exit reports after a destroy.
    int layer = 0;
    float z = 0.0f;
    OrientedBox box;
    // What the box was made from, so an unchanged collider costs a comparison and no trigonometry.
    Affine2 matrix;
    Vec2 offset, size;
    // The overlap pass for which this collider changed (moved, resized, switched, made or unmade a
    // trigger): only such colliders are tested again; the pairs of the others stand.
    std::uint64_t changedPass = 0;
    // The dynamic body whose shape this collider is, or kNoBody: then it sits on the shared static body.
    std::uint32_t body = kNoBody;
    b2Fixture* fixture = nullptr;
    // The fixture's box in its body's frame.
    OrientedBox shape;
    std::uint64_t rootStamp = 0;
    Handle<Object> root;
};

struct PhysicsWorld::BodySlot {
    Handle<Rigidbody> rigidbody;
    bool live = false;
    bool active = true;
    // Waiting in the list of bodies to read again.
    bool queued = false;
    // In the list of kinematic bodies to move in the next step.
    bool moving = false;
    // Where it stands in the list of dynamic bodies, or kNoBody.
    std::uint32_t dynamicAt = kNoBody;
    // The collider slots whose shape this body is.
    std::vector<std::uint32_t> colliders;
    b2Body* body = nullptr;
    // The pose last written to the transform (dynamic) or read from it (others).
    b2Vec2 pose{0.0f, 0.0f};
    float angle = 0.0f;
    // A kinematic body is put where its transform is until its first step (a model is placed after its
    // bodies are made); only then is it moved there by velocity.
    bool stepped = false;
};

struct PhysicsWorld::JointSlot {
    Handle<HingeJoint> joint;
    bool live = false;
    b2Joint* built = nullptr;
    Handle<Rigidbody> builtTo;
    // Waiting in the list of hinges to read again.
    bool queued = false;
    // A hinge without a body on its object is retried every step but reported once.
    bool warned = false;
};

struct PhysicsWorld::RawHit {
    std::uint32_t slot;
    float distance;
    b2Vec2 point;
};

// Fixtures and joints carry their slot index + 1 (0 stays "none").
inline std::uint32_t slotOf(b2Fixture& fixture) {
    return static_cast<std::uint32_t>(fixture.GetUserData().pointer - 1);
}

}  // namespace host
