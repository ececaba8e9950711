/*
 * Checks the VelTransform helpers, which change one part of a transform or sprite and leave the
 * rest as it was. Each test starts from a child with distinct position and scale values under a
 * moved parent, calls the helpers in sequence and compares the whole vector or colour, so a
 * disturbed neighbour shows up. Later expectations build on earlier calls within a test, so their
 * order matters. Targets are passed as raw pointers, handles or null, and a missing target must be
 * tolerated by every helper called here.
 */
#include <gtest/gtest.h>

#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {

using host::Vec2;
using host::Vec3;

struct VelTransformTest : ::testing::Test {
    host::World world;
    // Both objects are created in the world declared above, so that member has to stay first.
    host::Object* parent = world.createObject("parent");
    host::Object* trans = world.createObject("child", parent);

    void SetUp() override {
        // A moved parent tells world and local positions apart.
        parent->setPosition({10.0f, 20.0f, 30.0f});
        // With the parent at (10, 20, 30), unscaled and unrotated, the child's world position is
        // (11, 22, 33).
        trans->setLocalPosition({1.0f, 2.0f, 3.0f});
        trans->setLocalScale({2.0f, 3.0f, 4.0f});
    }
};

// Every operation on a missing target, given as null or as a handle whose object is gone.
TEST_F(VelTransformTest, MissingTargetDoesNothing) {
    host::Object* doomed = world.createObject("doomed");
    host::Handle<host::Transform> gone(doomed);
    // Destroyed at once rather than later, so the handle already refers to a missing object when
    // the loop uses it.
    doomed->destroyNow();
    // Most calls have no result to compare; the check is that they return normally for both kinds
    // of missing target. The scale getter has to return something and gives 1, the neutral scale.
    for (VelTransform::Trans t : {VelTransform::Trans(nullptr), VelTransform::Trans(gone)}) {
        VelTransform::SetObjectActive(t, false);
        EXPECT_EQ(VelTransform::GetLocalScaleY(t), 1.0f);
        VelTransform::SetLocalScaleX(t, 1);
        VelTransform::SetLocalScaleY(t, 1);
        VelTransform::SetLocalScaleXY(t, 1, 1);
        VelTransform::SetLocalScaleXYZ(t, 1, 1, 1);
        VelTransform::SetX(t, 1);
        VelTransform::SetY(t, 1);
        VelTransform::SetZ(t, 1);
        VelTransform::SetXY(t, 1, 1);
        VelTransform::SetXY(t, Vec2{1, 1});
        VelTransform::SetXYZ(t, Vec3{1, 1, 1});
        VelTransform::SetLocalX(t, 1);
        VelTransform::SetLocalY(t, 1);
        VelTransform::SetLocalZ(t, 1);
        VelTransform::SetLocalXY(t, 1, 1);
        VelTransform::SetLocalXY(t, Vec2{1, 1});
        VelTransform::SetLocalXYZ(t, 1, 1, 1);
        VelTransform::SetLocalPosition(t, Vec3{1, 1, 1});
        VelTransform::SetLocalRotationZ(t, 1);
    }
    host::Object* painted = world.createObject("painted");
    // The handle is to the component, which goes away together with its object.
    host::Handle<host::SpriteRenderer> goneSprite(painted->addComponent<host::SpriteRenderer>());
    painted->destroyNow();
    for (VelTransform::Sprite s : {VelTransform::Sprite(nullptr), VelTransform::Sprite(goneSprite)}) {
        VelTransform::SetSpriteColor(s, host::Color32{1, 2, 3, 4});
        VelTransform::SetSpriteAlpha(s, 0.5f);
    }
}

TEST_F(VelTransformTest, ScaleSettersKeepTheOtherAxes) {
    // The start scale (2, 3, 4) differs on each axis, so a value written to or copied from the
    // wrong one would be noticed.
    VelTransform::SetLocalScaleX(trans, 5.0f);
    EXPECT_EQ(trans->localScale(), (Vec3{5.0f, 3.0f, 4.0f}));
    VelTransform::SetLocalScaleY(trans, 6.0f);
    EXPECT_EQ(trans->localScale(), (Vec3{5.0f, 6.0f, 4.0f}));
    EXPECT_EQ(VelTransform::GetLocalScaleY(trans), 6.0f);
    VelTransform::SetLocalScaleXY(trans, 7.0f, 8.0f);
    EXPECT_EQ(trans->localScale(), (Vec3{7.0f, 8.0f, 4.0f}));
    VelTransform::SetLocalScaleXYZ(trans, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(trans->localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(VelTransformTest, WorldPositionSettersKeepTheOtherCoordinates) {
    // Unit scale on the child keeps world values exact.
    trans->setLocalScale({1.0f, 1.0f, 1.0f});
    // World x becomes 100 although the parent sits at 10. The other two stay at 20 + 2 and 30 + 3.
    VelTransform::SetX(trans, 100.0f);
    EXPECT_EQ(trans->position(), (Vec3{100.0f, 22.0f, 33.0f}));
    VelTransform::SetY(trans, 200.0f);
    VelTransform::SetZ(trans, 300.0f);
    EXPECT_EQ(trans->position(), (Vec3{100.0f, 200.0f, 300.0f}));
    // z stays at the 300 set above, as the two-value forms leave depth alone.
    VelTransform::SetXY(trans, 5.0f, 6.0f);
    EXPECT_EQ(trans->position(), (Vec3{5.0f, 6.0f, 300.0f}));
    VelTransform::SetXY(trans, Vec2{7.0f, 8.0f});
    EXPECT_EQ(trans->position(), (Vec3{7.0f, 8.0f, 300.0f}));
    VelTransform::SetXYZ(trans, Vec3{11.0f, 21.0f, 31.0f});
    EXPECT_EQ(trans->position(), (Vec3{11.0f, 21.0f, 31.0f}));
    // World values are turned into local ones by taking off the parent's position: 11 - 10, 21 -
    // 20 and 31 - 30 each give 1.
    EXPECT_EQ(trans->localPosition(), (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(VelTransformTest, LocalPositionSettersKeepTheOtherCoordinates) {
    VelTransform::SetLocalX(trans, 5.0f);
    EXPECT_EQ(trans->localPosition(), (Vec3{5.0f, 2.0f, 3.0f}));
    VelTransform::SetLocalY(trans, 6.0f);
    VelTransform::SetLocalZ(trans, 7.0f);
    EXPECT_EQ(trans->localPosition(), (Vec3{5.0f, 6.0f, 7.0f}));
    // z keeps the 7 set just before, through both two-value forms.
    VelTransform::SetLocalXY(trans, 8.0f, 9.0f);
    EXPECT_EQ(trans->localPosition(), (Vec3{8.0f, 9.0f, 7.0f}));
    VelTransform::SetLocalXY(trans, Vec2{1.0f, 2.0f});
    EXPECT_EQ(trans->localPosition(), (Vec3{1.0f, 2.0f, 7.0f}));
    VelTransform::SetLocalXYZ(trans, 4.0f, 5.0f, 6.0f);
    EXPECT_EQ(trans->localPosition(), (Vec3{4.0f, 5.0f, 6.0f}));
    VelTransform::SetLocalPosition(trans, Vec3{0.0f, 0.0f, 0.0f});
    // A local position of zero puts the child exactly on its parent, which ties the local setters
    // back to world space.
    EXPECT_EQ(trans->position(), (Vec3{10.0f, 20.0f, 30.0f}));
}

TEST_F(VelTransformTest, RotationAndActiveFlag) {
    VelTransform::SetLocalRotationZ(trans, 90.0f);
    EXPECT_FLOAT_EQ(trans->localRotation(), 90.0f);
    // Switched off through a handle and on again through a raw pointer, so both ways of naming the
    // target are covered with a live object.
    VelTransform::SetObjectActive(host::Handle<host::Transform>(trans), false);
    EXPECT_FALSE(trans->activeSelf());
    VelTransform::SetObjectActive(trans, true);
    EXPECT_TRUE(trans->activeSelf());
}

TEST_F(VelTransformTest, SpriteColourAndAlpha) {
    auto* sprite = trans->addComponent<host::SpriteRenderer>();
    // Byte channels are stored as fractions of 255, so 255 reads back as 1.0.
    VelTransform::SetSpriteColor(sprite, host::Color32{255, 0, 0, 255});
    EXPECT_EQ(sprite->color(), (host::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Alpha is given as a fraction, not a byte, and red, green and blue stay as they were.
    VelTransform::SetSpriteAlpha(sprite, 0.5f);
    EXPECT_EQ(sprite->color(), (host::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    VelTransform::SetSpriteColor(host::Handle<host::SpriteRenderer>(sprite), host::Color32{0, 51, 255, 102});
    // Compared as bytes, since 51 and 102 become 0.2 and 0.4, which floats can't hold exactly. The
    // way back has to round to the same bytes.
    EXPECT_EQ(sprite->color32(), (host::Color32{0, 51, 255, 102}));
}

}  // namespace
