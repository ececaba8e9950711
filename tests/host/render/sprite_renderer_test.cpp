/*
 * Checks sprite renderers from the outside: a test puts sprites in the fixture's world, changes a
 * renderer or its object, and calls render() before at() reads a pixel back by world position.
 * Draw order and visibility are judged by the colour of that pixel, so overlapping sprites get
 * different tints. Material ownership is judged by the live count of materials, while colours and
 * bounds are read straight from the renderer.
 */
#include "host/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include "scene_fixture.hpp"

namespace host::test {
namespace {

using SpriteRendererTest = SceneFixture;

TEST_F(SpriteRendererTest, SmallerZIsDrawnOnTopDownToAHundredThousandth) {
    struct Case {
        float nearZ, farZ;
    };
    // The camera sits at z -6 with a far clip of 15, so the visible depth ends at z 9 and the last
    // pair lies right at that limit. The pairs cover both signs and zero because the spacing of
    // floats changes with their size.
    const Case cases[] = {{0.99999f, 1.0f}, {1.0f, 1.00001f},  {-5.1f, -5.09999f},
                          {4.99999f, 5.0f}, {-0.00001f, 0.0f}, {8.99999f, 9.0f}};
    for (const Case& c : cases) {
        // Both creation orders are tried, so the near sprite cannot win merely by being created
        // last.
        for (bool nearFirst : {true, false}) {
            // Replacing the world destroys the previous one with its camera, so the camera pointer
            // must be set again before render().
            world = std::make_unique<World>();
            Object* eye = world->createObject("Main Camera");
            eye->setPosition({2.0f, 1.5f, -6.0f});
            camera = eye->addComponent<Camera>();
            camera->setOrthographicSize(1.5f);
            camera->setFarClip(15.0f);
            if (nearFirst) {
                addSprite("near", white, {2, 1.5f, c.nearZ}, {0, 1, 0, 1});
                addSprite("far", white, {2, 1.5f, c.farZ}, {1, 0, 0, 1});
            } else {
                addSprite("far", white, {2, 1.5f, c.farZ}, {1, 0, 0, 1});
                addSprite("near", white, {2, 1.5f, c.nearZ}, {0, 1, 0, 1});
            }
            render();
            EXPECT_EQ(at(2, 1.5f), rgb(0, 255, 0))
                << c.nearZ << " vs " << c.farZ << " near first " << nearFirst;
        }
    }
}

TEST_F(SpriteRendererTest, EqualZKeepsCreationOrderFrameAfterFrame) {
    addSprite("first", white, {2, 1.5f, 1}, {1, 0, 0, 1});
    SpriteRenderer* second = addSprite("second", white, {2, 1.5f, 1}, {0, 0, 1, 1});
    addSprite("third", white, {2, 1.5f, 1}, {0, 1, 0, 1});
    // Several frames are drawn because an unstable sort of equal depths could pass once and
    // flicker later.
    for (int frame = 0; frame < 3; ++frame) {
        render();
        EXPECT_EQ(at(2, 1.5f), rgb(0, 255, 0)) << frame;
    }
    // Moving one away and back leaves the order as it was.
    second->object().setZ(0.5f);
    render();
    EXPECT_EQ(at(2, 1.5f), rgb(0, 0, 255));
    // Returning to z 1 must not count as being added again: blue goes back under the third, green
    // sprite.
    second->object().setZ(1.0f);
    render();
    EXPECT_EQ(at(2, 1.5f), rgb(0, 255, 0));
}

TEST_F(SpriteRendererTest, EachRendererOwnsItsMaterialAndFreesIt) {
    // The count is compared with this starting value, so materials alive elsewhere do not matter.
    const int before = Material::liveCount();
    Object* root = world->createObject("cups");
    SpriteRenderer* a = addSprite("a", white, {1, 1, 0}, kWhite, root);
    SpriteRenderer* b = addSprite("b", white, {2, 1, 0}, kWhite, root);
    ASSERT_TRUE(a->material().setShader("Sprites/FillLit"));
    a->material().setFloat("_Fill", 0.5f);
    EXPECT_EQ(b->material().shader().name(), "Sprites/Default");
    EXPECT_FALSE(b->material().hasFloat(shaderprop::kFill));

    // Copying the root copies its children too. The copy starts with the fill of 0.5, but its
    // later change to 0.9 must not reach the original.
    Object* copy = world->copy(*root);
    auto* copied = copy->findChild("a")->getComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->material().getFloat("_Fill"), 0.5f);
    copied->material().setFloat("_Fill", 0.9f);
    EXPECT_FLOAT_EQ(a->material().getFloat("_Fill"), 0.5f);
    // Two renderers and their two copies.
    EXPECT_EQ(Material::liveCount(), before + 4);

    // Each round writes to a copy's material before destroying it. A material left behind per
    // round would show as 200 extra in the final count.
    for (int i = 0; i < 200; ++i) {
        Object* made = world->copy(*root);
        made->getComponentInChildren<SpriteRenderer>()->material().setFloat("_WaterHeight", float(i));
        made->destroyNow();
    }
    copy->destroyNow();
    root->destroyNow();
    EXPECT_EQ(Material::liveCount(), before);
    EXPECT_TRUE(SpriteRenderer::all().empty());
}

TEST_F(SpriteRendererTest, ColourClampsAndRoundTripsAndAlphaStandsAlone) {
    SpriteRenderer* r = addSprite("s", white, {2, 1.5f, 0});
    // Channels are held to 0..1, so 1.5 becomes 1, -0.5 becomes 0, and 0.25 stays.
    r->setColor({1.5f, -0.5f, 0.25f, 2.0f});
    EXPECT_EQ(r->color(), (Color{1.0f, 0.0f, 0.25f, 1.0f}));
    r->setColor32({12, 34, 56, 78});
    EXPECT_EQ(r->color32(), (Color32{12, 34, 56, 78}));
    r->setColor({1, 0, 0, 1});
    r->setAlpha(0.5f);
    EXPECT_EQ(r->color(), (Color{1, 0, 0, 0.5f}));
    r->setAlpha(-3.0f);
    EXPECT_EQ(r->alpha(), 0.0f);
}

TEST_F(SpriteRendererTest, EnabledFlagIsApartFromTheObjectsActiveFlag) {
    SpriteRenderer* r = addSprite("s", white, {2, 1.5f, 0}, {0, 0, 1, 1});
    render();
    EXPECT_EQ(at(2, 1.5f), rgb(0, 0, 255));

    r->setEnabled(false);
    render();
    EXPECT_EQ(at(2, 1.5f), rgb(0, 0, 0));
    EXPECT_TRUE(r->object().activeSelf());

    // The renderer is enabled again first, so only the inactive object can explain the black
    // pixel.
    r->setEnabled(true);
    r->object().setActive(false);
    render();
    EXPECT_EQ(at(2, 1.5f), rgb(0, 0, 0));
    EXPECT_TRUE(r->enabled());

    r->object().setActive(true);
    r->setSprite(nullptr);
    render();
    EXPECT_EQ(at(2, 1.5f), rgb(0, 0, 0));
}

TEST_F(SpriteRendererTest, BoundsFollowRotationAndMirroring) {
    SpriteRenderer* r = addSprite("arrow", arrow, {1, 1, 2});
    const Bounds straight = r->bounds();
    EXPECT_EQ(straight.center, (Vec3{1, 1, 2}));
    EXPECT_NEAR(straight.size.x, 0.4f, 1e-5f);
    EXPECT_NEAR(straight.size.y, 0.2f, 1e-5f);
    r->object().setLocalRotation(90.0f);
    const Bounds turned = r->bounds();
    EXPECT_NEAR(turned.size.x, 0.2f, 1e-5f);
    EXPECT_NEAR(turned.size.y, 0.4f, 1e-5f);
    r->object().setLocalRotation(0.0f);
    // A negative scale mirrors the sprite but must not give a negative size: 0.4 times 2 is 0.8.
    // The centre stays at x 1.
    r->object().setLocalScale({-2.0f, 1.0f, 1.0f});
    EXPECT_NEAR(r->bounds().size.x, 0.8f, 1e-5f);
    EXPECT_NEAR(r->bounds().center.x, 1.0f, 1e-5f);
    r->setSprite(nullptr);
    EXPECT_TRUE(r->bounds().empty());
}

}  // namespace
}  // namespace host::test
