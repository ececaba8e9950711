#pragma once
// The 2D physics of one World: colliders, bodies and hinges on Box2D, trigger contacts and queries.
#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/core/world.hpp"
#include "host/physics/contact_tracker.hpp"
#include "host/physics/oriented_box.hpp"
#include "host/physics/physics_hit.hpp"

namespace host {

class BoxCollider;
class HingeJoint;
class Rigidbody;

struct PhysicsSettings {
    Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    // Runs in the fixed step before systems of a higher order.
    int systemOrder = 0;
};

// Runs in the world's fixed step: transforms are read into Box2D, the bodies are stepped, dynamic
// bodies write their poses back, then every trigger is tested against the broad phase and the contacts
// that started or ended are delivered (see ContactTracker for the order). Queries read the transforms
// as they are at the moment of the call. Construct one after the World and before its frames run;
// components find it through PhysicsWorld::of.
class PhysicsWorld final : public FrameSystem {
  public:
    explicit PhysicsWorld(World& world, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of that world, or null when it has none.
    static PhysicsWorld* of(const World& world);

    // --- queries. Disabled colliders and colliders of inactive or dying objects are never hit.
    // Hits of point and box queries come front-most first: ascending world z of the collider's object,
    // then the order in which the colliders were created. Rays come nearest first, then in that order.
    // `out` is cleared first; pass the same vector again to avoid allocating.

    // Every collider containing the point.
    void pointQueryAll(Vec2 point, int layer, std::vector<PhysicsHit>& out);
    // The first of pointQueryAll, or false.
    bool pointQuery(Vec2 point, int layer, PhysicsHit& hit);
    // Every collider along the segment from origin over `distance` along `direction` (any length; zero
    // direction or distance makes it a point query), triggers included; a collider containing the origin
    // is hit at distance 0.
    void rayCastAll(Vec2 origin, Vec2 direction, float distance, int layer, std::vector<PhysicsHit>& out);
    bool rayCast(Vec2 origin, Vec2 direction, float distance, int layer, PhysicsHit& hit);
    // Every collider overlapping the box (centre, full size, rotation in degrees).
    void boxQueryAll(Vec2 centre, Vec2 size, float angleDegrees, int layer, std::vector<PhysicsHit>& out);

    // --- layer filter of solid collisions of dynamic bodies (all pairs collide at first), for
    // contacts that begin after the change; triggers and queries are not affected.
    void setLayersCollide(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;
    // Every body slept after the last step and nothing has changed in the simulation since: the coming
    // steps are skipped until something does.
    bool settled() const { return settled_; }

    // --- running
    void fixedStep(World& world, float dt) override;
    // Reads what changed into Box2D now (queries and steps do this themselves): the colliders and bodies
    // whose objects told of a change since the last sync, and the hinges whose objects did or whose
    // bodies may have come or gone.
    void sync();
    Vec2 gravity() const;
    std::size_t colliderCount() const { return liveColliders_; }

    // --- registration, called by the components
    void addCollider(BoxCollider& collider);
    void removeCollider(BoxCollider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void bodyTypeChanged(Rigidbody& body);
    void bodySettingsChanged(Rigidbody& body);
    // The collider's or body's object (or its shape, flags or activity) changed: read it at the next sync.
    void colliderChanged(BoxCollider& collider);
    void bodyChanged(Rigidbody& body);
    Vec2 bodyVelocity(const Rigidbody& body) const;
    void setBodyVelocity(Rigidbody& body, Vec2 velocity);
    void addJoint(HingeJoint& joint);
    void removeJoint(HingeJoint& joint);
    // The hinge's object (its activity, its going) or its enabled flag changed: read it at the next sync.
    void jointChanged(HingeJoint& joint);
    // Drops the built hinge and builds it again when the joint is switched on.
    void rebuildJoint(HingeJoint& joint);
    bool jointBuilt(const HingeJoint& joint) const;

  private:
    struct ColliderSlot;
    struct BodySlot;
    struct JointSlot;
    class Filter;
    class Goodbyes;

    void queueCollider(std::uint32_t index);
    void queueBody(std::uint32_t index);
    void queueJoint(std::uint32_t index);
    void syncBodies();
    void syncBody(std::uint32_t index);
    void syncBodyOf(const Rigidbody* rb);
    bool allAsleep() const;
    void flushPairs();
    // A solid fixture of a dynamic body overlaps the fixture's box.
    bool touchesDynamicBody(const b2Fixture& fixture) const;
    // Box2D was touched: the next step runs.
    void stir() { settled_ = false; }
    void addDynamic(std::uint32_t index);
    void dropDynamic(std::uint32_t index);
    // The slot of the nearest body on the object or above it, or kNoBody.
    std::uint32_t bodyAbove(const Object& object) const;
    void syncJoints();
    void syncJoint(JointSlot& slot, bool bodiesChanged);
    void syncColliders();
    void syncCollider(std::uint32_t index);
    void placeFixture(ColliderSlot& slot, b2Body* body, const OrientedBox& shape);
    b2Body* shelfOf(std::uint32_t index);
    void dropFixture(ColliderSlot& slot);
    void releaseColliderSlot(std::uint32_t index);
    // Notes the collider as changed in the coming overlap pass.
    void markChanged(std::uint32_t index);
    // Ends every trigger contact of the collider, each told as an exit.
    void endContactsOf(std::uint32_t index);
    void attachToBody(std::uint32_t index, BoxCollider& collider);
    void setColliderBody(std::uint32_t index, std::uint32_t body);
    void reattachSubtree(Object& root);
    void buildJoint(JointSlot& slot, HingeJoint& joint);
    void dropJoint(JointSlot& slot);
    void moveKinematicBodies(float dt);
    // True when a dynamic body moved its object.
    bool writeBackDynamicBodies();
    void findOverlaps();
    bool sameBodyRoot(std::uint32_t a, std::uint32_t b);
    Object* bodyRoot(std::uint32_t index);
    ContactSnapshot snapshot(std::uint32_t index);
    struct RawHit;
    bool hittable(std::uint32_t index, int layer) const;
    void gatherCandidates(const b2AABB& bounds);
    void emitHits(bool byDistance, std::vector<PhysicsHit>& out);

    World& world_;
    PhysicsSettings settings_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Goodbyes> goodbyes_;
    std::unique_ptr<b2World> b2world_;
    b2Body* ground_ = nullptr;
    // The static bodies that carry the colliders without a dynamic body, a run of slots each.
    std::vector<b2Body*> shelves_;

    std::vector<ColliderSlot> colliders_;
    std::vector<std::uint32_t> freeColliders_;
    std::size_t liveColliders_ = 0;
    std::uint64_t colliderSerial_ = 0;
    std::vector<BodySlot> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<JointSlot> joints_;
    std::vector<std::uint32_t> freeJoints_;
    // What a sync reads: slots whose objects told of a change (queued flag set).
    std::vector<std::uint32_t> dirtyColliders_;
    std::vector<std::uint32_t> dirtyBodies_;
    std::vector<std::uint32_t> dirtyJoints_;
    // A body came or went: any hinge may have lost its body or found the one it names, so all are read.
    bool jointsStale_ = false;
    // Kinematic bodies moved by code since the last step, and every dynamic body.
    std::vector<std::uint32_t> movingBodies_;
    std::vector<std::uint32_t> dynamicBodies_;
    // The body slot of each object with a rigidbody, for the walk up to a collider's body.
    std::unordered_map<const Object*, std::uint32_t> bodyOfObject_;
    // The colliders changed for the coming overlap pass (changedPass set to it).
    std::vector<std::uint32_t> passChanges_;

    ContactTracker contacts_;
    std::uint32_t layerMatrix_[32];
    // Scratch of the queries and the overlap pass, kept to avoid allocating.
    std::vector<std::uint32_t> candidates_;
    std::vector<RawHit> raw_;
    std::vector<PhysicsHit> scratchHits_;
    // Moves on when the objects that stop a collider's contacts may have changed: a body came or went, or
    // an object changed its parent (seen as the world's parent-change count moving).
    std::uint64_t rootStamp_ = 1;
    std::uint64_t seenParentChanges_ = 0;
    // The number of the next overlap pass (starting at 1, so a fresh slot counts as changed).
    std::uint64_t pass_ = 1;
    // The last step left every body asleep, and nothing has touched Box2D since.
    bool settled_ = false;
    // Fixtures were made while the world was settled: the broad phase holds them as moved until paired.
    bool pairsPending_ = false;
};

}  // namespace host
