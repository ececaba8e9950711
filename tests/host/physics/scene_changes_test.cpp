// Queries skip re-reading the scene while nothing changed: every kind of change must still be seen by the
// very next query.
#include "tests/host/physics/physics_fixture.hpp"

namespace host::test {
namespace {

// The rows share one box and run in order, each starting from what the rows before left behind, so
// moving, dropping or adding a row shifts the expected places after it.
TEST_F(PhysicsTest, EveryKindOfChangeReachesTheNextQuery) {
    Object* box = still("Box", {0.0f, 0.0f});
    Object* parent = world.createObject("Parent");
    PhysicsHit hit;
    // Counts only a hit on the box itself, so another collider under the probe reads as a miss.
    // The layer is the one asked for, not one given to the box.
    auto hitAt = [&](Vec2 p, int layer = 8) {
        return physics.pointQuery(p, layer, hit) && hit.object.get() == box;
    };
    ASSERT_TRUE(hitAt({0.0f, 0.0f}));

    struct Step {
        const char* what;
        std::function<void()> change;
        Vec2 probe;
        int layer;
        bool hits;
    };
    const Step steps[] = {
        {"moved",
         [&] {
             box->setPosition({5.0f, 0.0f, 0.0f});
         },
         {5.0f, 0.0f},
         8,
         true},
        {"old place empty", [] {}, {0.0f, 0.0f}, 8, false},
        {"rotated",
         [&] {
             // The long side ends up upright and covers the probe 1.5 above the centre. Scaling
             // alone would make the box flatter and miss it, so a hit needs the rotation to be
             // seen too.
             box->setLocalScale({4.0f, 0.2f, 1.0f});
             box->setLocalRotation(90.0f);
         },
         {5.0f, 1.5f},
         8,
         true},
        {"turned back",
         [&] {
             box->setLocalScale({1.0f, 1.0f, 1.0f});
             box->setLocalRotation(0.0f);
         },
         {5.0f, 1.5f},
         8,
         false},
        {"offset",
         [&] {
             // The object stays at (5, 0); only its collider moves up, to (5, 3).
             boxOf(box)->setOffset({0.0f, 3.0f});
         },
         {5.0f, 3.0f},
         8,
         true},
        {"size",
         [&] {
             // Half of 0.1 reaches x = 5.05 around the offset centre, so 5.3 now misses.
             boxOf(box)->setSize({0.1f, 0.1f});
         },
         {5.3f, 3.0f},
         8,
         false},
        {"shape copied",
         [&] {
             // The offset is copied along with the size: a 2 by 2 box still offset by 3 would span
             // y from 2 to 4 and miss the probe at y = 0. The source is gone before the query, so
             // the copy has to stand alone.
             auto* wide = parent->addComponent<BoxCollider>();
             wide->setSize({2.0f, 2.0f});
             boxOf(box)->copyShapeFrom(*wide);
             wide->destroyNow();
         },
         {5.9f, 0.0f},
         8,
         true},
        {"layer", [&] { box->setLayer(3); }, {5.0f, 0.0f}, 3, true},
        {"not on the old layer", [] {}, {5.0f, 0.0f}, 8, false},
        {"collider disabled", [&] { boxOf(box)->setEnabled(false); }, {5.0f, 0.0f}, 3, false},
        {"collider enabled", [&] { boxOf(box)->setEnabled(true); }, {5.0f, 0.0f}, 3, true},
        {"parent inactive",
         [&] {
             // The parent is still at the origin, so the box stays at (5, 0) and a miss can only
             // come from the inactive parent.
             box->setParent(parent);
             parent->setActive(false);
         },
         {5.0f, 0.0f},
         3,
         false},
        {"parent active", [&] { parent->setActive(true); }, {5.0f, 0.0f}, 3, true},
        {"parent moved",
         [&] {
             parent->setPosition({-5.0f, 0.0f, 0.0f});
         },
         {0.0f, 0.0f},
         3,
         true},
        {"grandparent moved twice unread",
         [&] {
             // No query runs between the two moves, so the second must count although the first
             // was never read: 5 - 5 + 4 puts the box at x = 4.
             Object* grandparent = world.createObject("Grandparent");
             parent->setParent(grandparent);
             grandparent->setPosition({2.0f, 0.0f, 0.0f});
             grandparent->setPosition({4.0f, 0.0f, 0.0f});
         },
         {4.0f, 0.0f},
         3,
         true},
        {"destroy queued", [&] { box->destroy(); }, {4.0f, 0.0f}, 3, false},
    };
    for (const Step& step : steps) {
        // A row with an empty change probes the effect of the row before it from another place or
        // layer.
        step.change();
        EXPECT_EQ(hitAt(step.probe, step.layer), step.hits) << step.what;
    }
}

// No frame runs in this test, so the queries themselves must pick up each change to the body.
TEST_F(PhysicsTest, ABodyAddedOrRetypedIsSeenWithoutAStep) {
    Object* root = item("Cup", {0.0f, 0.0f});
    PhysicsHit hit;
    ASSERT_TRUE(physics.pointQuery({0.0f, 0.0f}, 9, hit));
    root->getComponent<Rigidbody>()->setType(BodyType::Dynamic);
    EXPECT_TRUE(physics.pointQuery({0.0f, 0.0f}, 9, hit));
    root->getComponent<Rigidbody>()->destroyNow();
    EXPECT_TRUE(physics.pointQuery({0.0f, 0.0f}, 9, hit));
    // With its body destroyed the collider must still follow its object: found at the new place
    // and gone from the old one.
    root->setPosition({2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(physics.pointQuery({0.0f, 0.0f}, 9, hit));
    EXPECT_TRUE(physics.pointQuery({2.0f, 0.0f}, 9, hit));
}

}  // namespace
}  // namespace host::test
