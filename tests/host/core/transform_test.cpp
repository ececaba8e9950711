// Transform maths through rotated, mirrored and scaled parents, and re-parenting.
#include <gtest/gtest.h>

#include "host/host.hpp"

namespace {

using host::Object;
using host::Vec3;

// An absolute tolerance, used alike for positions, scales and degrees.
constexpr float kEps = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

class TransformTest : public ::testing::Test {
  protected:
    host::World world;
};

TEST_F(TransformTest, WorldValuesThroughParents) {
    struct Case {
        const char* name;
        Vec3 parentPos;
        float parentRot;
        Vec3 parentScale;
        Vec3 childPos;
        float childRot;
        Vec3 childScale;
        Vec3 worldPos;
        float worldRot;
        Vec3 lossy;
    };
    // A child's local position is scaled by the parent, then rotated, then moved. In "rotated
    // mirrored scaled", (1, 0) times (-2, 2) is (-2, 0), turned by 90 degrees it is (0, -2), and
    // adding (1, 1) gives (1, -1). A mirrored parent also negates the child's angle, so 30 reads
    // as 330, whereas the child's own mirroring leaves its angle at 45.
    const Case cases[] = {
        {"plain", {1, 2, 3}, 0, {1, 1, 1}, {1, 0, 1}, 10, {1, 1, 1}, {2, 2, 4}, 10, {1, 1, 1}},
        {"rotated", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, 30, {1, 1, 1}, {0, 1, 0}, 120, {1, 1, 1}},
        {"scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, 0, {0.5f, 1, 1}, {2, 3, 0}, 0, {1, 3, 1}},
        // A mirrored parent puts its children on the other side and turns them the other way.
        {"mirrored", {5, 0, 0}, 0, {-1, 1, 1}, {2, 1, 0}, 30, {1, 1, 1}, {3, 1, 0}, 330, {-1, 1, 1}},
        {"mirrored child", {0, 0, 0}, 0, {1, 1, 1}, {0, 0, 0}, 45, {-2, 1, 1}, {0, 0, 0}, 45, {-2, 1, 1}},
        {"rotated mirrored scaled",
         {1, 1, 0},
         90,
         {-2, 2, 1},
         {1, 0, 0},
         0,
         {1, 1, 1},
         {1, -1, 0},
         90,
         {-2, 2, 1}},
        {"double mirror", {0, 0, 0}, 0, {-1, 1, 1}, {1, 0, 0}, 0, {-1, 1, 1}, {-1, 0, 0}, 0, {1, 1, 1}},
        {"z scale", {0, 0, 1}, 0, {1, 1, 2}, {0, 0, 1}, 0, {1, 1, 1}, {0, 0, 3}, 0, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        Object* parent = world.createObject("parent");
        Object* child = world.createObject("child", parent);
        parent->setLocalPosition(c.parentPos);
        parent->setLocalRotation(c.parentRot);
        parent->setLocalScale(c.parentScale);
        child->setLocalPosition(c.childPos);
        child->setLocalRotation(c.childRot);
        child->setLocalScale(c.childScale);
        expectNear(child->position(), c.worldPos, c.name);
        EXPECT_NEAR(child->rotation(), c.worldRot, kEps) << c.name;
        expectNear(child->lossyScale(), c.lossy, c.name);

        // Setting the world values back gives the same local values.
        const Vec3 local = child->localPosition();
        const float localRot = child->localRotation();
        // The expected world values are written back through the setters, which have to undo the
        // parent's move, turn and scale. The local values were saved above, so this checks that
        // the setters are the inverse of the getters.
        child->setPosition(c.worldPos);
        child->setRotation(c.worldRot);
        expectNear(child->localPosition(), local, c.name);
        // Compares angles across the wrap. If one reads 0 and the other 359.99999, the plain
        // difference is nearly 360; shifting by 180 and normalising brings it back close to 180.
        EXPECT_NEAR(host::normaliseDegrees(child->localRotation() - localRot + 180.0f), 180.0f, kEps)
            << c.name;
        parent->destroyNow();
    }
}

TEST_F(TransformTest, WorldValuesFollowAParentMoveAtOnce) {
    Object* parent = world.createObject("parent");
    Object* child = world.createObject("child", parent);
    Object* grandchild = world.createObject("grandchild", child);
    grandchild->setLocalPosition({1, 0, 0});
    // Reading the position before the parent changes matters: a world value remembered here and
    // not refreshed would still be (1, 0, 0) after the turn. No step runs in between, so the
    // change has to show at once.
    EXPECT_NEAR(grandchild->position().x, 1.0f, kEps);
    parent->setLocalRotation(90);
    expectNear(grandchild->position(), {0, 1, 0}, "after rotation");
    parent->setX(10);
    expectNear(grandchild->position(), {10, 1, 0}, "after move");
}

TEST_F(TransformTest, SingleCoordinateSettersLeaveTheOthers) {
    Object* parent = world.createObject("parent");
    // With the parent turned by 30 degrees and scaled unevenly, moving the child along world x
    // alone changes both its local x and its local y. A setter that wrote just one local
    // coordinate would disturb the others.
    parent->setLocalRotation(30);
    parent->setLocalScale({-2, 1.5f, 1});
    Object* child = world.createObject("child", parent);
    child->setPosition({1, 2, 3});
    child->setX(7);
    expectNear(child->position(), {7, 2, 3}, "x");
    child->setY(-4);
    expectNear(child->position(), {7, -4, 3}, "y");
    child->setZ(0.5f);
    expectNear(child->position(), {7, -4, 0.5f}, "z");
    child->setLocalY(0.25f);
    EXPECT_NEAR(child->localPosition().y, 0.25f, kEps);
}

TEST_F(TransformTest, LocalRotationReadsBackNormalised) {
    Object* o = world.createObject("o");
    // Pairs of the angle set and the angle read back, which lies from 0 up to but not including
    // 360: 725 loses two turns to give 5, -90 gains one to give 270, and 360 itself becomes 0.
    const float cases[][2] = {{0, 0}, {360, 0}, {-90, 270}, {725, 5}, {-720, 0}, {359.5f, 359.5f}};
    for (const auto& c : cases) {
        o->setLocalRotation(c[0]);
        EXPECT_NEAR(o->localRotation(), c[1], kEps) << c[0];
    }
}

TEST_F(TransformTest, SetParentKeepingOrNotKeepingTheWorld) {
    Object* a = world.createObject("a");
    a->setLocalPosition({3, 4, 0});
    a->setLocalRotation(90);
    a->setLocalScale({-2, 2, 1});
    Object* item = world.createObject("item");
    item->setLocalPosition({1, 1, 0.5f});
    item->setLocalRotation(10);

    // To stay put in the world the item needs new local values. From a, its offset is (-2, -3);
    // turned back by 90 degrees that is (-3, 2), and divided by (-2, 2) it is (1.5, 1). The local
    // angle becomes 80, since the mirrored parent yields 90 - 80 = 10, and the local scale becomes
    // (-0.5, 0.5, 1).
    item->setParent(a, true);
    expectNear(item->position(), {1, 1, 0.5f}, "kept position");
    EXPECT_NEAR(item->rotation(), 10.0f, kEps);
    expectNear(item->lossyScale(), {1, 1, 1}, "kept scale");

    // Without keeping the world, the local values stay and take on world meaning, so the item may
    // jump.
    item->setParent(nullptr, false);
    expectNear(item->position(), item->localPosition(), "root local is world");
    EXPECT_EQ(item->parent(), nullptr);

    // Refused: an object cannot go under its own subtree.
    Object* inner = world.createObject("inner", item);
    // Accepting this would make a cycle cut off from the roots. The call leaves the item as the
    // root it was.
    item->setParent(inner);
    EXPECT_EQ(item->parent(), nullptr);
}

TEST_F(TransformTest, PointsRoundTripThroughTheObject) {
    Object* parent = world.createObject("parent");
    parent->setLocalPosition({2, -1, 0});
    parent->setLocalRotation(37);
    // No factor is zero, which the inverse depends on: a zero scale flattens an axis, and the
    // point could not be recovered.
    parent->setLocalScale({-1.5f, 0.5f, 1});
    const Vec3 p{0.3f, 0.7f, 0.2f};
    expectNear(parent->inverseTransformPoint(parent->transformPoint(p)), p, "round trip");
}

}  // namespace
