#include "host/physics/physics_world.hpp"

#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/object.hpp"
#include "host/log.hpp"
#include "host/physics/physics_world_slots.hpp"

namespace host {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// Box2D wants polygons of some area; the exact tests use the true extents.
constexpr float kMinFixtureHalfExtent = 0.005f;
// Colliders without a dynamic body per static body: Box2D finds a fixture to destroy by walking its
// body's list, so a short list keeps re-placing and removing a collider cheap however many there are.
constexpr std::uint32_t kShelfSize = 32;
// Changes below these are float noise from writing a pose and reading it back through the hierarchy.
constexpr float kPoseSlack = 1e-4f;
constexpr float kAngleSlack = 1e-4f;

std::vector<std::pair<const World*, PhysicsWorld*>> gRegistry;

bool goingAway(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        if (o->destroying()) return true;
    }
    return false;
}

// The collider's rectangle in world space, from its object's 2D map (skew is dropped).
OrientedBox worldBox(const Object& object, Vec2 offset, Vec2 size) {
    const Affine2& m = object.worldMatrix();
    Vec2 centre = m.apply(offset);
    Vec2 xAxis = m.applyLinear({1.0f, 0.0f});
    Vec2 yAxis = m.applyLinear({0.0f, 1.0f});
    OrientedBox box;
    box.centre.Set(centre.x, centre.y);
    box.rotation.Set(std::atan2(xAxis.y, xAxis.x));
    box.halfExtents.Set(0.5f * std::fabs(size.x) * xAxis.length(), 0.5f * std::fabs(size.y) * yAxis.length());
    return box;
}

bool nearBox(const OrientedBox& a, const OrientedBox& b) {
    return (a.centre - b.centre).LengthSquared() < kPoseSlack * kPoseSlack &&
           std::fabs(a.rotation.GetAngle() - b.rotation.GetAngle()) < kAngleSlack &&
           (a.halfExtents - b.halfExtents).LengthSquared() < kPoseSlack * kPoseSlack;
}

float wrapRadians(float a) {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    a = std::fmod(a, kTwoPi);
    if (a > std::numbers::pi_v<float>) a -= kTwoPi;
    if (a < -std::numbers::pi_v<float>) a += kTwoPi;
    return a;
}

b2BodyType toBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}

template <class Slot>
std::uint32_t takeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& free) {
    if (!free.empty()) {
        std::uint32_t index = free.back();
        free.pop_back();
        slots[index] = Slot{};
        return index;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace

// Box2D only solves solid shapes of dynamic bodies; triggers are the overlap pass's alone.
class PhysicsWorld::Filter final : public b2ContactFilter {
  public:
    explicit Filter(PhysicsWorld& physics) : physics_(physics) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        const ColliderSlot& sa = physics_.colliders_[slotOf(*a)];
        const ColliderSlot& sb = physics_.colliders_[slotOf(*b)];
        return physics_.layersCollide(sa.layer, sb.layer) && b2ContactFilter::ShouldCollide(a, b);
    }

  private:
    PhysicsWorld& physics_;
};

// Box2D destroys the fixtures and joints of a body it destroys; forget them so nothing dangles.
class PhysicsWorld::Goodbyes final : public b2DestructionListener {
  public:
    explicit Goodbyes(PhysicsWorld& physics) : physics_(physics) {}
    void SayGoodbye(b2Joint* joint) override {
        physics_.joints_[joint->GetUserData().pointer - 1].built = nullptr;
    }
    void SayGoodbye(b2Fixture* fixture) override { physics_.colliders_[slotOf(*fixture)].fixture = nullptr; }

  private:
    PhysicsWorld& physics_;
};

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings)
    : world_(world),
      settings_(settings),
      filter_(std::make_unique<Filter>(*this)),
      goodbyes_(std::make_unique<Goodbyes>(*this)),
      b2world_(std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y))) {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), UINT32_MAX);
    b2world_->SetContactFilter(filter_.get());
    b2world_->SetDestructionListener(goodbyes_.get());
    b2BodyDef groundDef;
    ground_ = b2world_->CreateBody(&groundDef);
    gRegistry.emplace_back(&world, this);
    world.addSystem(*this, settings.systemOrder);

    // Components made before this world existed join now: bodies first, so colliders find them.
    std::vector<Object*> objects;
    for (std::size_t r = 0; r < world.rootCount(); ++r) world.root(r)->collectTree(objects, true);
    std::vector<Rigidbody*> bodies;
    std::vector<BoxCollider*> colliders;
    std::vector<HingeJoint*> joints;
    for (Object* object : objects) {
        object->getComponents(bodies);
        object->getComponents(colliders);
        object->getComponents(joints);
    }
    for (Rigidbody* body : bodies) addBody(*body);
    for (BoxCollider* collider : colliders) addCollider(*collider);
    for (HingeJoint* joint : joints) addJoint(*joint);
}

PhysicsWorld::~PhysicsWorld() {
    world_.removeSystem(*this);
    std::erase_if(gRegistry, [this](const auto& entry) { return entry.second == this; });
    for (ColliderSlot& slot : colliders_) {
        if (BoxCollider* c = slot.collider.get()) c->setPhysicsSlot(BoxCollider::kNoSlot);
    }
    for (BodySlot& slot : bodies_) {
        if (Rigidbody* b = slot.rigidbody.get()) b->setPhysicsSlot(Rigidbody::kNoSlot);
    }
    for (JointSlot& slot : joints_) {
        if (HingeJoint* j = slot.joint.get()) j->setPhysicsSlot(HingeJoint::kNoSlot);
    }
    b2world_->SetDestructionListener(nullptr);
}

PhysicsWorld* PhysicsWorld::of(const World& world) {
    for (const auto& [w, physics] : gRegistry) {
        if (w == &world) return physics;
    }
    return nullptr;
}

Vec2 PhysicsWorld::gravity() const {
    return settings_.gravity;
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    } else {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMatrix_[a] >> b) & 1u;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::fixedStep(World&, float dt) {
    if (dt <= 0.0f) return;
    sync();
    moveKinematicBodies(dt);
    // A step over bodies that all sleep, with nothing added, moved or woken since, changes nothing: a place
    // at rest costs no walk over its bodies.
    if (settled_ && pairsPending_) flushPairs();
    pairsPending_ = false;
    if (!settled_) {
        b2world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
        // Read before the write-back, so whatever it changes in Box2D still stirs the next step.
        settled_ = allAsleep();
        // Only a dynamic body that moved can have moved colliders since the sync above (they told of it as
        // it was written back); the bodies and hinges already hold the poses just written.
        if (writeBackDynamicBodies()) syncColliders();
    }
    findOverlaps();
    contacts_.deliver();
}

void PhysicsWorld::sync() {
    syncBodies();
    if (jointsStale_ || !dirtyJoints_.empty()) syncJoints();
    syncColliders();
}

bool PhysicsWorld::allAsleep() const {
    for (const b2Body* body = b2world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->IsAwake()) return false;
    }
    return true;
}

void PhysicsWorld::moveKinematicBodies(float dt) {
    if (!movingBodies_.empty()) stir();
    for (std::uint32_t index : movingBodies_) {
        BodySlot& slot = bodies_[index];
        if (!slot.live || !slot.active || slot.body->GetType() != b2_kinematicBody) continue;
        // Moved by velocity over the step rather than teleported, so hinged bodies are pulled along.
        b2Vec2 velocity = (1.0f / dt) * (slot.pose - slot.body->GetPosition());
        float spin = wrapRadians(slot.angle - slot.body->GetAngle()) / dt;
        slot.body->SetLinearVelocity(velocity);
        slot.body->SetAngularVelocity(spin);
        slot.stepped = true;
    }
}

bool PhysicsWorld::writeBackDynamicBodies() {
    for (std::uint32_t index : movingBodies_) {
        BodySlot& slot = bodies_[index];
        slot.moving = false;
        if (!slot.live || !slot.active || slot.body->GetType() != b2_kinematicBody) continue;
        slot.body->SetTransform(slot.pose, slot.angle);
        slot.body->SetLinearVelocity(b2Vec2_zero);
        slot.body->SetAngularVelocity(0.0f);
    }
    movingBodies_.clear();
    bool moved = false;
    for (std::uint32_t index : dynamicBodies_) {
        BodySlot& slot = bodies_[index];
        if (!slot.active || slot.body->GetType() != b2_dynamicBody) continue;
        Rigidbody* rb = slot.rigidbody.get();
        if (!rb) continue;
        b2Vec2 p = slot.body->GetPosition();
        float angle = slot.body->GetAngle();
        if (p == slot.pose && angle == slot.angle) continue;
        Object& object = rb->object();
        object.setPosition({p.x, p.y, object.position().z});
        object.setRotation(angle * kDegrees);
        slot.pose = p;
        slot.angle = angle;
        moved = true;
    }
    return moved;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.physicsSlot() != Rigidbody::kNoSlot) return;
    std::uint32_t index = takeSlot(bodies_, freeBodies_);
    BodySlot& slot = bodies_[index];
    slot.rigidbody = Handle<Rigidbody>(&rb);
    slot.live = true;
    Object& object = rb.object();
    b2BodyDef def;
    def.type = toBox2D(rb.type());
    Vec3 p = object.position();
    def.position.Set(p.x, p.y);
    def.angle = object.rotation() / kDegrees;
    def.gravityScale = rb.gravityScale();
    def.linearDamping = rb.linearDamping();
    def.angularDamping = rb.angularDamping();
    def.userData.pointer = index + 1;
    slot.body = b2world_->CreateBody(&def);
    stir();
    slot.pose = def.position;
    slot.angle = def.angle;
    if (rb.type() == BodyType::Dynamic) addDynamic(index);
    rb.setPhysicsSlot(index);
    bodyOfObject_[&object] = index;
    ++rootStamp_;
    jointsStale_ = true;
    reattachSubtree(object);
    // Its activity is read at the next sync.
    queueBody(index);
    world_.noteChange();
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    std::uint32_t index = rb.physicsSlot();
    if (index >= bodies_.size() || !bodies_[index].live) return;
    BodySlot& slot = bodies_[index];
    rb.setPhysicsSlot(Rigidbody::kNoSlot);
    for (std::uint32_t c : slot.colliders) {
        colliders_[c].body = kNoBody;
        colliders_[c].active = false;
        markChanged(c);
        queueCollider(c);
    }
    dropDynamic(index);
    bodyOfObject_.erase(&rb.object());
    ++rootStamp_;
    jointsStale_ = true;
    // Box2D takes the body's fixtures and hinges with it (Goodbyes forgets them).
    b2world_->DestroyBody(slot.body);
    stir();
    slot = BodySlot{};
    freeBodies_.push_back(index);
    if (!rb.object().destroying()) reattachSubtree(rb.object());
    world_.noteChange();
}

void PhysicsWorld::addDynamic(std::uint32_t index) {
    bodies_[index].dynamicAt = static_cast<std::uint32_t>(dynamicBodies_.size());
    dynamicBodies_.push_back(index);
}

void PhysicsWorld::dropDynamic(std::uint32_t index) {
    // Swapped out, so a place leaving does not scan the list once per body.
    const std::uint32_t at = bodies_[index].dynamicAt;
    if (at == kNoBody) return;
    const std::uint32_t last = dynamicBodies_.back();
    dynamicBodies_[at] = last;
    bodies_[last].dynamicAt = at;
    dynamicBodies_.pop_back();
    bodies_[index].dynamicAt = kNoBody;
}

std::uint32_t PhysicsWorld::bodyAbove(const Object& object) const {
    for (const Object* o = &object; o; o = o->parent()) {
        auto found = bodyOfObject_.find(o);
        if (found != bodyOfObject_.end()) return found->second;
    }
    return kNoBody;
}

void PhysicsWorld::bodyTypeChanged(Rigidbody& rb) {
    std::uint32_t index = rb.physicsSlot();
    if (index >= bodies_.size() || !bodies_[index].live) return;
    bodies_[index].body->SetType(toBox2D(rb.type()));
    stir();
    dropDynamic(index);
    if (rb.type() == BodyType::Dynamic) addDynamic(index);
    reattachSubtree(rb.object());
    queueBody(index);
    world_.noteChange();
}

void PhysicsWorld::bodySettingsChanged(Rigidbody& rb) {
    std::uint32_t index = rb.physicsSlot();
    if (index >= bodies_.size() || !bodies_[index].live) return;
    b2Body* body = bodies_[index].body;
    body->SetGravityScale(rb.gravityScale());
    body->SetLinearDamping(rb.linearDamping());
    body->SetAngularDamping(rb.angularDamping());
    stir();
}

Vec2 PhysicsWorld::bodyVelocity(const Rigidbody& rb) const {
    std::uint32_t index = rb.physicsSlot();
    if (index >= bodies_.size() || !bodies_[index].live) return {};
    b2Vec2 v = bodies_[index].body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsWorld::setBodyVelocity(Rigidbody& rb, Vec2 velocity) {
    std::uint32_t index = rb.physicsSlot();
    if (index >= bodies_.size() || !bodies_[index].live) return;
    if (bodies_[index].body->GetType() == b2_dynamicBody) {
        bodies_[index].body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        stir();
    }
}

void PhysicsWorld::colliderChanged(BoxCollider& collider) {
    std::uint32_t index = collider.physicsSlot();
    if (index < colliders_.size() && colliders_[index].live) queueCollider(index);
}

void PhysicsWorld::bodyChanged(Rigidbody& rb) {
    std::uint32_t index = rb.physicsSlot();
    if (index < bodies_.size() && bodies_[index].live) queueBody(index);
}

void PhysicsWorld::queueCollider(std::uint32_t index) {
    if (colliders_[index].queued) return;
    colliders_[index].queued = true;
    dirtyColliders_.push_back(index);
}

void PhysicsWorld::queueJoint(std::uint32_t index) {
    if (joints_[index].queued) return;
    joints_[index].queued = true;
    dirtyJoints_.push_back(index);
}

void PhysicsWorld::queueBody(std::uint32_t index) {
    if (bodies_[index].queued) return;
    bodies_[index].queued = true;
    dirtyBodies_.push_back(index);
}

void PhysicsWorld::syncBodies() {
    // A slot freed and taken again may stand twice in the list: only its queued entry is read.
    for (std::uint32_t index : dirtyBodies_) {
        if (!bodies_[index].queued) continue;
        bodies_[index].queued = false;
        syncBody(index);
    }
    dirtyBodies_.clear();
}

void PhysicsWorld::syncBody(std::uint32_t index) {
    BodySlot& slot = bodies_[index];
    if (!slot.live) return;
    Rigidbody* rb = slot.rigidbody.get();
    if (!rb) return;
    Object& object = rb->object();
    bool active = rb->activeAndEnabled() && !goingAway(object);
    if (active != slot.active) {
        slot.body->SetEnabled(active);
        stir();
        slot.active = active;
        // Its colliders take part only while it does.
        for (std::uint32_t c : slot.colliders) queueCollider(c);
    }
    if (!active) return;
    Vec3 p = object.position();
    b2Vec2 pose(p.x, p.y);
    float angle = object.rotation() / kDegrees;
    bool moved = (pose - slot.pose).LengthSquared() > kPoseSlack * kPoseSlack ||
                 std::fabs(wrapRadians(angle - slot.angle)) > kAngleSlack;
    if (slot.body->GetType() == b2_kinematicBody) {
        if (!slot.stepped && moved) {
            slot.body->SetTransform(pose, angle);
            stir();
        }
        // The step moves it there; angle kept continuous so the spin takes the short way.
        const float continuous = slot.body->GetAngle() + wrapRadians(angle - slot.body->GetAngle());
        if (pose == slot.pose && continuous == slot.angle) return;
        slot.pose = pose;
        slot.angle = continuous;
        if (!slot.moving) movingBodies_.push_back(index);
        slot.moving = true;
    } else if (moved) {
        // Code set the transform of a static or dynamic body: it is put there.
        slot.body->SetTransform(pose, angle);
        slot.body->SetAwake(true);
        stir();
        slot.pose = pose;
        slot.angle = angle;
    }
}

void PhysicsWorld::syncBodyOf(const Rigidbody* rb) {
    if (rb && rb->physicsSlot() < bodies_.size()) syncBody(rb->physicsSlot());
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::addJoint(HingeJoint& joint) {
    if (joint.physicsSlot() != HingeJoint::kNoSlot) return;
    std::uint32_t index = takeSlot(joints_, freeJoints_);
    joints_[index].joint = Handle<HingeJoint>(&joint);
    joints_[index].live = true;
    joint.setPhysicsSlot(index);
    queueJoint(index);
    world_.noteChange();
}

void PhysicsWorld::removeJoint(HingeJoint& joint) {
    std::uint32_t index = joint.physicsSlot();
    if (index >= joints_.size() || !joints_[index].live) return;
    dropJoint(joints_[index]);
    joints_[index] = JointSlot{};
    freeJoints_.push_back(index);
    joint.setPhysicsSlot(HingeJoint::kNoSlot);
}

void PhysicsWorld::jointChanged(HingeJoint& joint) {
    std::uint32_t index = joint.physicsSlot();
    if (index < joints_.size() && joints_[index].live) queueJoint(index);
}

void PhysicsWorld::rebuildJoint(HingeJoint& joint) {
    std::uint32_t index = joint.physicsSlot();
    if (index >= joints_.size() || !joints_[index].live) return;
    dropJoint(joints_[index]);
    if (joint.activeAndEnabled()) {
        // The hinge is laid out from its two bodies' poses, so they must match their transforms first; the
        // other bodies wait for the next step (a place of many hinges would otherwise re-read every body
        // per hinge).
        syncBodyOf(joint.getComponent<Rigidbody>());
        syncBodyOf(joint.connectedBody().get());
        buildJoint(joints_[index], joint);
    }
}

bool PhysicsWorld::jointBuilt(const HingeJoint& joint) const {
    std::uint32_t index = joint.physicsSlot();
    return index < joints_.size() && joints_[index].live && joints_[index].built;
}

void PhysicsWorld::dropJoint(JointSlot& slot) {
    if (slot.built) {
        b2world_->DestroyJoint(slot.built);
        stir();
    }
    slot.built = nullptr;
    slot.builtTo.reset();
}

void PhysicsWorld::buildJoint(JointSlot& slot, HingeJoint& joint) {
    Rigidbody* own = joint.getComponent<Rigidbody>();
    if (!own || own->physicsSlot() == Rigidbody::kNoSlot) {
        if (!slot.warned)
            logWarning("HingeJoint on \"" + joint.object().name() + "\" has no Rigidbody on its object");
        slot.warned = true;
        return;
    }
    b2Body* bodyA = bodies_[own->physicsSlot()].body;
    b2Body* bodyB = ground_;
    if (Rigidbody* other = joint.connectedBody().get(); other && other->physicsSlot() != Rigidbody::kNoSlot) {
        bodyB = bodies_[other->physicsSlot()].body;
    }
    if (bodyA == bodyB) return;
    Vec3 anchor = joint.object().transformPoint({joint.anchor().x, joint.anchor().y, 0.0f});
    b2RevoluteJointDef def;
    def.Initialize(bodyA, bodyB, b2Vec2(anchor.x, anchor.y));
    def.collideConnected = false;
    def.userData.pointer = joint.physicsSlot() + 1;
    slot.built = b2world_->CreateJoint(&def);
    slot.builtTo = joint.connectedBody();
    bodyA->SetAwake(true);
    bodyB->SetAwake(true);
    stir();
}

void PhysicsWorld::syncJoints() {
    if (jointsStale_) {
        for (JointSlot& slot : joints_) syncJoint(slot, true);
    } else {
        // A slot freed and taken again may stand twice in the list: only its queued entry is read.
        for (std::uint32_t index : dirtyJoints_) {
            if (joints_[index].queued) syncJoint(joints_[index], false);
        }
    }
    dirtyJoints_.clear();
    jointsStale_ = false;
}

void PhysicsWorld::syncJoint(JointSlot& slot, bool bodiesChanged) {
    slot.queued = false;
    if (!slot.live) return;
    HingeJoint* joint = slot.joint.get();
    if (!joint) return;
    bool wanted = joint->activeAndEnabled() && !goingAway(joint->object());
    // Its connected body can only have become another one when a body came or went (the hinge's own
    // setters rebuild it at once); looking it up costs a search of the connected object's components.
    if (!wanted) {
        dropJoint(slot);
    } else if (!slot.built || (bodiesChanged && !(slot.builtTo == joint->connectedBody()))) {
        dropJoint(slot);
        buildJoint(slot, *joint);
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::addCollider(BoxCollider& collider) {
    if (collider.physicsSlot() != BoxCollider::kNoSlot) return;
    std::uint32_t index = takeSlot(colliders_, freeColliders_);
    ColliderSlot& slot = colliders_[index];
    slot.collider = Handle<BoxCollider>(&collider);
    slot.serial = ++colliderSerial_;
    slot.live = true;
    slot.layer = collider.object().layer();
    collider.setPhysicsSlot(index);
    attachToBody(index, collider);
    queueCollider(index);
    ++liveColliders_;
    world_.noteChange();
}

void PhysicsWorld::removeCollider(BoxCollider& collider) {
    std::uint32_t index = collider.physicsSlot();
    if (index >= colliders_.size() || !colliders_[index].live) return;
    releaseColliderSlot(index);
    collider.setPhysicsSlot(BoxCollider::kNoSlot);
}

void PhysicsWorld::releaseColliderSlot(std::uint32_t index) {
    ++rootStamp_;
    endContactsOf(index);
    ColliderSlot& slot = colliders_[index];
    dropFixture(slot);
    setColliderBody(index, kNoBody);
    slot = ColliderSlot{};
    freeColliders_.push_back(index);
    --liveColliders_;
}

void PhysicsWorld::endContactsOf(std::uint32_t index) {
    contacts_.forgetSlot(
        index, [&](std::uint32_t a, std::uint32_t b) { contacts_.queue(false, snapshot(a), snapshot(b)); });
}

void PhysicsWorld::markChanged(std::uint32_t index) {
    ColliderSlot& slot = colliders_[index];
    if (slot.changedPass == pass_) return;
    slot.changedPass = pass_;
    passChanges_.push_back(index);
}

void PhysicsWorld::attachToBody(std::uint32_t index, BoxCollider& collider) {
    std::uint32_t body = bodyAbove(collider.object());
    if (body != kNoBody) {
        Rigidbody* rb = bodies_[body].rigidbody.get();
        if (!rb || rb->type() != BodyType::Dynamic) body = kNoBody;
    }
    ColliderSlot& slot = colliders_[index];
    if (body != slot.body) {
        dropFixture(slot);
        slot.active = false;
        markChanged(index);
        setColliderBody(index, body);
        queueCollider(index);
    }
}

void PhysicsWorld::setColliderBody(std::uint32_t index, std::uint32_t body) {
    ColliderSlot& slot = colliders_[index];
    if (slot.body == body) return;
    if (slot.body != kNoBody) {
        std::vector<std::uint32_t>& list = bodies_[slot.body].colliders;
        *std::find(list.begin(), list.end(), index) = list.back();
        list.pop_back();
    }
    if (body != kNoBody) bodies_[body].colliders.push_back(index);
    slot.body = body;
}

void PhysicsWorld::reattachSubtree(Object& root) {
    std::vector<BoxCollider*> found;
    root.getComponentsInChildren(found, true);
    for (BoxCollider* collider : found) {
        std::uint32_t index = collider->physicsSlot();
        if (index < colliders_.size() && colliders_[index].live) attachToBody(index, *collider);
    }
}

void PhysicsWorld::dropFixture(ColliderSlot& slot) {
    // Box2D wakes nothing for a fixture that goes, so a sleeping world stays settled.
    if (slot.fixture) slot.fixture->GetBody()->DestroyFixture(slot.fixture);
    slot.fixture = nullptr;
}

void PhysicsWorld::placeFixture(ColliderSlot& slot, b2Body* body, const OrientedBox& shape) {
    dropFixture(slot);
    b2PolygonShape polygon;
    polygon.SetAsBox(std::max(shape.halfExtents.x, kMinFixtureHalfExtent),
                     std::max(shape.halfExtents.y, kMinFixtureHalfExtent), shape.centre,
                     shape.rotation.GetAngle());
    b2FixtureDef def;
    def.shape = &polygon;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.isSensor = slot.trigger;
    def.userData.pointer = static_cast<std::uintptr_t>(&slot - colliders_.data()) + 1;
    slot.fixture = body->CreateFixture(&def);
    // A step pairs the new fixture with what it overlaps; only a solid pair with a dynamic body can move
    // anything, so a still collider moved where no dynamic body is (a wiggling button) lets the world sleep.
    if (!slot.trigger && (body->GetType() == b2_dynamicBody || touchesDynamicBody(*slot.fixture))) {
        stir();
    } else {
        pairsPending_ = true;
    }
    slot.shape = shape;
}

void PhysicsWorld::flushPairs() {
    // A step would pair the fixtures made since with what they overlap and empty the broad phase's list of
    // moved proxies, which Box2D scans whenever a proxy goes; the step skipped, that is done alone. A pair
    // made here is one a step must see.
    const int before = b2world_->GetContactCount();
    // The manager belongs to the world, which is not const: only its accessor is.
    const_cast<b2ContactManager&>(b2world_->GetContactManager()).FindNewContacts();
    if (b2world_->GetContactCount() != before) stir();
}

bool PhysicsWorld::touchesDynamicBody(const b2Fixture& fixture) const {
    class FindDynamic final : public b2QueryCallback {
      public:
        explicit FindDynamic(const b2Fixture& own) : own_(own) {}
        bool ReportFixture(b2Fixture* other) override {
            found = other != &own_ && !other->IsSensor() && other->GetBody()->GetType() == b2_dynamicBody;
            return !found;
        }
        bool found = false;

      private:
        const b2Fixture& own_;
    };
    FindDynamic query(fixture);
    const b2Shape& shape = *fixture.GetShape();
    for (int child = 0; child < shape.GetChildCount(); ++child) {
        b2AABB box;
        shape.ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
        b2world_->QueryAABB(&query, box);
        if (query.found) return true;
    }
    return false;
}

b2Body* PhysicsWorld::shelfOf(std::uint32_t index) {
    const std::uint32_t shelf = index / kShelfSize;
    while (shelves_.size() <= shelf) {
        b2BodyDef def;
        shelves_.push_back(b2world_->CreateBody(&def));
        stir();
    }
    return shelves_[shelf];
}

void PhysicsWorld::syncColliders() {
    // A slot freed and taken again may stand twice in the list: only its queued entry is read.
    for (std::uint32_t index : dirtyColliders_) {
        ColliderSlot& slot = colliders_[index];
        if (!slot.queued) continue;
        slot.queued = false;
        if (slot.live) syncCollider(index);
    }
    dirtyColliders_.clear();
}

static bool sameMatrix(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

void PhysicsWorld::syncCollider(std::uint32_t index) {
    ColliderSlot& slot = colliders_[index];
    BoxCollider* collider = slot.collider.get();
    if (!collider) {
        releaseColliderSlot(index);
        return;
    }
    Object& object = collider->object();
    bool active = collider->activeAndEnabled() && !goingAway(object) &&
                  (slot.body == kNoBody || bodies_[slot.body].active);
    if (!active) {
        if (slot.active) markChanged(index);
        dropFixture(slot);
        slot.active = false;
        return;
    }
    slot.layer = object.layer();
    slot.z = object.position().z;
    const Affine2& matrix = object.worldMatrix();
    bool trigger = collider->isTrigger();
    if (slot.active && slot.fixture && trigger == slot.trigger && sameMatrix(matrix, slot.matrix) &&
        collider->offset() == slot.offset && collider->size() == slot.size) {
        return;
    }
    // A collider that turns into a trigger or back starts its trigger contacts again, so an item picked up
    // inside a zone hears that zone's enter as it would have heard it on arrival.
    if (slot.active && trigger != slot.trigger) endContactsOf(index);
    slot.matrix = matrix;
    slot.offset = collider->offset();
    slot.size = collider->size();
    slot.box = worldBox(object, slot.offset, slot.size);
    slot.trigger = trigger;
    slot.active = true;
    markChanged(index);

    if (slot.body != kNoBody) {
        b2Body* body = bodies_[slot.body].body;
        const b2Transform& xf = body->GetTransform();
        OrientedBox shape;
        shape.centre = b2MulT(xf, slot.box.centre);
        shape.rotation = b2MulT(xf.q, slot.box.rotation);
        shape.halfExtents = slot.box.halfExtents;
        if (!slot.fixture || slot.fixture->GetBody() != body || !nearBox(shape, slot.shape)) {
            placeFixture(slot, body, shape);
        }
    } else {
        // Colliders without a dynamic body sit on static shelves, their boxes in world coordinates: a body
        // each would make every Box2D step walk a thousand bodies. A moved box is made again.
        placeFixture(slot, shelfOf(index), slot.box);
    }
    if (slot.fixture->IsSensor() != trigger) {
        slot.fixture->SetSensor(trigger);
        stir();
    }
}

// ---------------------------------------------------------------- contacts

Object* PhysicsWorld::bodyRoot(std::uint32_t index) {
    ColliderSlot& slot = colliders_[index];
    if (slot.rootStamp != rootStamp_) {
        slot.rootStamp = rootStamp_;
        slot.root.reset();
        if (BoxCollider* collider = slot.collider.get()) {
            const std::uint32_t body = bodyAbove(collider->object());
            Rigidbody* rb = body != kNoBody ? bodies_[body].rigidbody.get() : nullptr;
            slot.root = rb ? rb->object().handle() : collider->object().handle();
        }
    }
    return slot.root.get();
}

bool PhysicsWorld::sameBodyRoot(std::uint32_t a, std::uint32_t b) {
    Object* ra = bodyRoot(a);
    return ra && ra == bodyRoot(b);
}

ContactSnapshot PhysicsWorld::snapshot(std::uint32_t index) {
    ColliderSlot& slot = colliders_[index];
    return contacts_.describe(slot.collider.get(), bodyRoot(index), slot.layer, slot.serial);
}

void PhysicsWorld::findOverlaps() {
    if (seenParentChanges_ != world_.parentChangeCount()) {
        seenParentChanges_ = world_.parentChangeCount();
        ++rootStamp_;
    }
    const std::uint64_t pass = pass_++;
    auto changed = [&](std::uint32_t index) { return colliders_[index].changedPass == pass; };
    // Pairs of two colliders that did not change stand as they are; the changed ones are tested anew.
    contacts_.beginPass();
    for (std::uint32_t i : passChanges_) {
        const ColliderSlot& slot = colliders_[i];
        if (!slot.live || !slot.active || !changed(i)) continue;
        gatherCandidates(slot.box.bounds());
        for (std::uint32_t j : candidates_) {
            const ColliderSlot& other = colliders_[j];
            if (j == i || !other.active || !(slot.trigger || other.trigger)) continue;
            // A pair of two changed colliders is tested once, from its lower slot.
            if (changed(j) && j < i) continue;
            if (!overlaps(slot.box, other.box) || sameBodyRoot(i, j)) continue;
            contacts_.addOverlap(i, j);
        }
    }
    std::size_t mark = contacts_.pendingCount();
    contacts_.finishPass(passChanges_, [&](std::uint32_t a, std::uint32_t b, bool entered) {
        contacts_.queue(entered, snapshot(a), snapshot(b));
    });
    passChanges_.clear();
    contacts_.orderSince(mark);
}

}  // namespace host
