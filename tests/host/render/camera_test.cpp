/*
 * Checks how cameras turn world points into pixels and back, which objects each one draws, and
 * where the picture goes: the window, or a texture that can be read back and shown on a quad.
 * Tests place sprites, render the whole world and compare single pixels, with 100 window pixels to
 * a world unit where colours are sampled. Changes to the cameras last within a test, so later
 * renders build on earlier settings.
 */
#include "host/render/camera.hpp"

#include <gtest/gtest.h>

#include "host/render/draw_batch.hpp"
#include "scene_fixture.hpp"

namespace host::test {
namespace {

using CameraTest = SceneFixture;

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWays) {
    // The scene camera of a 16:9 screen: half height 5.12, bottom-left corner of the view at world (0, 0).
    device::setScreenSize(1280, 720);
    // About 9.1 units, so the view is 18.2 by 10.24 units and one unit covers 70.3 pixels both
    // ways.
    const float halfWidth = 5.12f * 1280.0f / 720.0f;
    camera->setOrthographicSize(5.12f);
    camera->object().setPosition({halfWidth, 5.12f, -6.0f});
    struct Case {
        Vec3 world, screen;
    };
    // Screen z is the distance in front of the camera, which stands at z = -6: world z of 0, -5
    // and 9 give 6, 1 and 15.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 6}},
                          {{halfWidth, 5.12f, -5}, {640, 360, 1}},
                          {{2 * halfWidth, 10.24f, 9}, {1280, 720, 15}}};
    for (const Case& c : cases) {
        const Vec3 screen = camera->worldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4f);
        const Vec3 world = camera->screenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_NEAR(world.z, c.world.z, 1e-4f);
    }
    // Neighbouring pixels lie about 0.0142 units apart, the view width divided by 1280.
    EXPECT_NEAR(camera->screenToWorldPoint({1, 0, 0}).x - camera->screenToWorldPoint({0, 0, 0}).x,
                2 * halfWidth / 1280.0f, 1e-6f);
}

TEST_F(CameraTest, AShortFarPlaneHidesThePlaceButNotTheCanvas) {
    addSprite("place", white, {2, 1.5f, 0}, {1, 0, 0, 1});
    Object* uiEye = world->createObject("UICamera");
    auto* ui = uiEye->addComponent<Camera>();
    // Drawn after the scene camera and without clearing, so the square below stays visible around
    // the panel.
    ui->setDepth(10);
    ui->setClear(CameraClear::Nothing);
    // Layer 5 only: this camera must not draw the square itself, or the square would still show
    // after the scene camera loses it.
    ui->setCullingMask(1u << 5);
    // A 20-pixel panel in the lower-left corner, drawn as the canvas would.
    ui->setOverlay([](OverlayContext& context) {
        QuadDraw panel;
        panel.corners = {QuadCorner{{0, 0}, {}}, QuadCorner{{20, 0}, {}}, QuadCorner{{20, 20}, {}},
                         QuadCorner{{0, 20}, {}}};
        panel.color = {0, 0, 255, 255};
        context.batch.draw(panel);
    });

    render();
    EXPECT_EQ(at(2, 1.5f), rgb(255, 0, 0));
    EXPECT_EQ(at(0.1f, 0.1f), rgb(0, 0, 255));

    // The square lies 6 units from the scene camera, far beyond 0.1, while the overlay belongs to
    // the other camera and is untouched.
    camera->setFarClip(0.1f);
    render();
    EXPECT_EQ(at(2, 1.5f), rgb(0, 0, 0));
    EXPECT_EQ(at(0.1f, 0.1f), rgb(0, 0, 255));
}

TEST_F(CameraTest, CullingMaskAndDepthRangeChooseWhatIsDrawn) {
    SpriteRenderer* onUiLayer = addSprite("ui", white, {1, 1.5f, 0}, {0, 1, 0, 1});
    onUiLayer->object().setLayer(5);
    addSprite("behind", white, {2, 1.5f, 10.0f}, {1, 0, 0, 1});   // 16 from the camera, past the far plane
    addSprite("tooNear", white, {3, 1.5f, -5.8f}, {1, 0, 0, 1});  // inside the near plane
    // Takes out layer 5 alone. The other two sprites are on layers still in the mask, so only
    // their distance can hide them.
    camera->setCullingMask(~(1u << 5));
    render();
    EXPECT_EQ(at(1, 1.5f), rgb(0, 0, 0));
    EXPECT_EQ(at(2, 1.5f), rgb(0, 0, 0));
    EXPECT_EQ(at(3, 1.5f), rgb(0, 0, 0));
    camera->setCullingMask(~0u);
    render();
    EXPECT_EQ(at(1, 1.5f), rgb(0, 255, 0));
}

TEST_F(CameraTest, AnItemCameraRendersIntoATargetThatReadsBackAndShowsOnAQuad) {
    // A photo camera over a red and a green square, its picture shown on a quad elsewhere.
    addSprite("red", white, {10.0f, 10.0f, 0}, {1, 0, 0, 1});
    SpriteRenderer* green = addSprite("green", white, {10.0f, 10.4f, 0}, {0, 1, 0, 1});
    green->object().setLocalScale({4.0f, 1.0f, 1.0f});
    auto target = Texture::createRenderTarget(150, 136, "photo");
    ASSERT_TRUE(target);
    Object* photoEye = world->createObject("Camera");
    photoEye->setPosition({10.0f, 10.0f, -0.7f});
    auto* photo = photoEye->addComponent<Camera>();
    photo->setOrthographicSize(0.68f);  // 100 pixels per unit on 136 rows
    // From here the camera draws into the texture instead of the window.
    photo->setTargetTexture(target.value());
    photo->setBackgroundColor({0, 0, 1, 1});

    auto* screen = world->createObject("Plane")->addComponent<SpriteRenderer>();
    // The photo camera sees x from 9.25 to 10.75, so the quad stays out of its own picture.
    screen->object().setPosition({2.0f, 1.5f, 0});
    screen->object().setLocalScale({1.5f, 1.36f, 1.0f});
    screen->material().setMainTexture(target.value());

    render();
    auto pixels = target.value()->readPixelsRgb24(RowOrder::BottomFirst);
    ASSERT_TRUE(pixels) << pixels.error();
    ASSERT_EQ(pixels.value().size(), 150u * 136u * 3u);
    auto rgbAt = [&](int x, int yFromBottom) {
        // Rows follow each other without padding, 450 bytes apiece, so pixel (75, 118) starts at
        // byte 53325.
        const std::uint8_t* p = &pixels.value()[(yFromBottom * 150 + x) * 3];
        return rgb(p[0], p[1], p[2]);
    };
    EXPECT_EQ(rgbAt(75, 68), rgb(255, 0, 0));
    // Row 118 is 50 rows above the middle row 68, which is world y = 10.5, on the green square.
    EXPECT_EQ(rgbAt(75, 118), rgb(0, 255, 0)) << "the bottom row comes first";
    EXPECT_EQ(rgbAt(5, 5), rgb(0, 0, 255));

    // The quad is 150 x 136 window pixels around (200, 150), showing the picture the right way up.
    EXPECT_EQ(at(2.0f, 1.5f), rgb(255, 0, 0));
    // Half a unit above the quad's centre is the same picture row 118; a flipped picture would
    // show blue here.
    EXPECT_EQ(at(2.0f, 2.0f), rgb(0, 255, 0));
    EXPECT_EQ(at(1.3f, 0.9f), rgb(0, 0, 255));

    // Reading a target before any camera has drawn into it is an error rather than a blank
    // picture, and a target with a zero side is not created.
    auto stray = Texture::createRenderTarget(8, 8);
    ASSERT_TRUE(stray);
    EXPECT_FALSE(stray.value()->readPixelsRgb24(RowOrder::BottomFirst)) << "never drawn";
    EXPECT_FALSE(Texture::createRenderTarget(0, 10));
}

TEST_F(CameraTest, MainFindsTheFirstLiveMarkedCamera) {
    EXPECT_EQ(Camera::main(), camera);
    Object* other = world->createObject("Second");
    auto* second = other->addComponent<Camera>();
    // Marking a second camera does not displace the first, which stays the main one while it is
    // active.
    second->setMain(true);
    EXPECT_EQ(Camera::main(), camera);
    camera->object().setActive(false);
    EXPECT_EQ(Camera::main(), second);
    // The first camera is still inactive, so no candidate is left and the result is null.
    other->destroyNow();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace host::test
