/*
 * Exercises point, ray and box queries against small sets of colliders, checking which ones are
 * found and in what order. Point and box queries sort by depth with the smallest z first, while
 * rays sort by distance. Most tests query without running a frame, so the physics world has to
 * take in new and changed objects by itself. The fixture's result list is reused from query to
 * query, which means that each query must replace its contents.
 */
#include <cmath>

#include "tests/host/physics/physics_fixture.hpp"

namespace host::test {
namespace {

using Names = std::vector<std::string>;

// Adds to the physics fixture a way to place colliders at a chosen depth and to compare hits by
// object name.
class Queries : public PhysicsTest {
  protected:
    Names names(const std::vector<PhysicsHit>& hits) {
        Names out;
        // A hit refers to its object through a handle that can be empty, in which case "?" stands
        // in for the name.
        for (const PhysicsHit& hit : hits) out.push_back(hit.object ? hit.object->name() : "?");
        return out;
    }
    Object* at(const std::string& name, Vec2 where, float z, int layer = 9, Vec2 size = {1.0f, 1.0f}) {
        Object* o = still(name, where, size, false, layer);
        o->setZ(z);
        return o;
    }
    std::vector<PhysicsHit> hits;
};

TEST_F(Queries, PointQueryFindsEveryContainingColliderFrontMostFirstOnItsLayerOnly) {
    at("Back", {0.0f, 0.0f}, 2.0f);
    at("Front", {0.2f, 0.0f}, -1.0f);
    at("TieA", {0.0f, 0.1f}, 0.5f);
    at("TieB", {0.0f, 0.2f}, 0.5f);
    at("OtherLayer", {0.0f, 0.0f}, -9.0f, 12);
    at("Elsewhere", {5.0f, 0.0f}, -9.0f);
    // The point lies in five of the boxes, one of them on layer 12. TieA and TieB share a depth of
    // 0.5 and come out in the order of their creation.
    physics.pointQueryAll({0.1f, 0.1f}, 9, hits);
    EXPECT_EQ(names(hits), (Names{"Front", "TieA", "TieB", "Back"}));
    PhysicsHit first;
    ASSERT_TRUE(physics.pointQuery({0.1f, 0.1f}, 9, first));
    EXPECT_EQ(first.object->name(), "Front");
    // Across all layers the box at z -9 leads. "Elsewhere" is just as near the front but does not
    // contain the point.
    physics.pointQueryAll({0.1f, 0.1f}, kAllLayers, hits);
    EXPECT_EQ(names(hits).front(), "OtherLayer");
    EXPECT_FALSE(physics.pointQuery({20.0f, 0.0f}, 9, first));
}

TEST_F(Queries, HitCarriesColliderObjectAndParent) {
    Object* cup = item("Cup", {1.0f, 1.0f});
    PhysicsHit hit;
    ASSERT_TRUE(physics.pointQuery({1.2f, 0.8f}, 9, hit));
    EXPECT_EQ(hit.collider.get(), boxOf(cup));
    // The hit names the child that owns the collider, and its parent is the item's root, where the
    // body sits.
    EXPECT_EQ(hit.object->name(), "Cup.Model");
    EXPECT_EQ(hit.parent.get(), cup);
}

TEST_F(Queries, DisabledInactiveAndDyingCollidersAreNeverHit) {
    Object* disabled = at("Disabled", {0.0f, 0.0f}, 0.0f);
    Object* inactive = at("Inactive", {0.0f, 0.0f}, 0.0f);
    Object* dying = at("Dying", {0.0f, 0.0f}, 0.0f);
    at("Kept", {0.0f, 0.0f}, 0.0f);
    boxOf(disabled)->setEnabled(false);
    inactive->setActive(false);
    // No frame runs between this and the query, so the object must drop out as soon as its
    // destruction is requested.
    dying->destroy();
    physics.pointQueryAll({0.0f, 0.0f}, 9, hits);
    EXPECT_EQ(names(hits), Names{"Kept"});
}

TEST_F(Queries, PositionsAndShapesSetEarlierInTheFrameAreSeen) {
    Object* cup = item("Cup", {0.0f, 0.0f});
    // Lets physics settle the item at its first place, so that an outdated position would be
    // noticed after the move.
    frames();
    cup->setPosition({10.0f, 0.0f, 0.0f});
    PhysicsHit hit;
    EXPECT_FALSE(physics.pointQuery({0.0f, 0.0f}, 9, hit));
    EXPECT_TRUE(physics.pointQuery({10.0f, 0.0f}, 9, hit));
    boxOf(cup)->setOffset({2.0f, 0.0f});
    EXPECT_TRUE(physics.pointQuery({12.0f, 0.0f}, 9, hit));
    // Scale and rotation of the object shape the box: 1 x 4 after a turn of 90 degrees becomes 4 x 1.
    boxOf(cup)->setOffset({0.0f, 0.0f});
    cup->setLocalScale({1.0f, 4.0f, 1.0f});
    cup->setRotation(90.0f);
    // The turned box spans x from 8 to 12 and y from -0.5 to 0.5. Unturned it would miss this
    // point and contain the next one.
    EXPECT_TRUE(physics.pointQuery({11.8f, 0.0f}, 9, hit));
    EXPECT_FALSE(physics.pointQuery({10.0f, 0.8f}, 9, hit));
}

TEST_F(Queries, RayHitsEverythingAlongItNearestFirstTriggersAndTheOneAroundTheStartIncluded) {
    at("Around", {0.0f, 0.0f}, 0.0f);
    at("Far", {6.0f, 0.0f}, 0.0f);
    Object* near = at("Near", {3.0f, 0.0f}, 0.0f);
    boxOf(near)->setTrigger(true);
    at("Beyond", {12.0f, 0.0f}, 0.0f);
    at("Aside", {3.0f, 3.0f}, 0.0f);
    at("WrongLayer", {4.5f, 0.0f}, 0.0f, 10);
    // The direction need not be of unit length.
    physics.rayCastAll({0.0f, 0.0f}, {5.0f, 0.0f}, 10.0f, 9, hits);
    // Length 10 counts in world units whatever the direction's length; multiplied by 5 it would
    // reach "Beyond", whose face is at 11.5. "Aside" lies off the ray and "WrongLayer" on layer
    // 10.
    ASSERT_EQ(names(hits), (Names{"Around", "Near", "Far"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    // Distance runs to the near face: 3 - 0.5 = 2.5, and for "Far" 6 - 0.5 = 5.5.
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4f);
    PhysicsHit first;
    ASSERT_TRUE(physics.rayCast({-5.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, 9, first));
    EXPECT_EQ(first.object->name(), "Around");
    // From -5 to the left face at -0.5 is 4.5.
    EXPECT_NEAR(first.distance, 4.5f, 1e-4f);
}

TEST_F(Queries, RayDownwardsAndDiagonalFindRotatedBoxes) {
    Object* ramp = at("Ramp", {0.0f, -3.0f}, 0.0f, 10, {4.0f, 0.2f});
    ramp->setRotation(45.0f);
    physics.rayCastAll({0.0f, 0.0f}, {0.0f, -1.0f}, 20.0f, 10, hits);
    ASSERT_EQ(hits.size(), 1u);
    // The top face of a bar of half height 0.1 turned 45 degrees lies 0.1 * sqrt(2) above its centre.
    EXPECT_NEAR(hits[0].point.y, -3.0f + 0.1f * std::sqrt(2.0f), 1e-3f);
    // Aimed at the ramp but too short: the centre is 3 * sqrt(2), about 4.24, away and the ray
    // stops at 2.
    physics.rayCastAll({-3.0f, 0.0f}, {1.0f, -1.0f}, 2.0f, 10, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(Queries, ZeroRayIsAPointQuery) {
    at("A", {0.0f, 0.0f}, 1.0f);
    at("B", {0.3f, 0.0f}, 0.0f);
    // Without a direction there is no distance to sort by, so the hits come in depth order: B at 0
    // before A at 1.
    physics.rayCastAll({0.2f, 0.0f}, {0.0f, 0.0f}, 15.0f, 9, hits);
    EXPECT_EQ(names(hits), (Names{"B", "A"}));
}

TEST_F(Queries, BoxQueryFindsAllOverlappingInDepthOrder) {
    at("Left", {-2.0f, 0.0f}, 1.0f);
    at("Right", {2.0f, 0.0f}, -1.0f);
    at("Out", {0.0f, 3.0f}, 0.0f);
    at("Corner", {2.6f, 1.6f}, 0.0f);
    // The box reaches 1.6 to each side and overlaps the inner faces at 1.5 by 0.1. "Corner" starts
    // at x 2.1 and "Out" at y 2.5, both beyond it.
    physics.boxQueryAll({0.0f, 0.0f}, {3.2f, 0.5f}, 0.0f, 9, hits);
    EXPECT_EQ(names(hits), (Names{"Right", "Left"}));
    // Turned upright, a long box misses the sides and reaches what lies above.
    physics.boxQueryAll({0.0f, 0.0f}, {6.0f, 0.2f}, 90.0f, 9, hits);
    // Upright, the box reaches y 3, past the lower face of "Out" at 2.5, but is only 0.1 wide on
    // each side.
    EXPECT_EQ(names(hits), (Names{"Out"}));
}

TEST_F(Queries, TouchingEdgesCountButAGapOfAHairDoesNot) {
    at("Edge", {1.0f, 0.0f}, 0.0f);
    // The right face of the query box and the left face of "Edge" both lie at 0.5.
    physics.boxQueryAll({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, 9, hits);
    EXPECT_EQ(hits.size(), 1u);
    // Opens a gap of 0.001, so a contact margin wider than that in the overlap test would fail
    // here.
    physics.boxQueryAll({-0.001f, 0.0f}, {1.0f, 1.0f}, 0.0f, 9, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace host::test
