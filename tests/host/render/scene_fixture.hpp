/*
 * Builds a small scene for each test and reads back what was rendered. SetUp goes from the device
 * to the renderer, the world with its camera, and the sprites. A test then adds sprites, calls
 * render() and compares single pixels through at().
 */
#pragma once
// A headless device, a world with a scene camera and an atlas of test sprites.
// The camera shows world (0, 0) to (4, 3) on a 400 x 300 window: one world unit is 100 pixels.
#include <memory>
#include <vector>

#include "headless_device.hpp"
#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/render/camera.hpp"
#include "host/render/scene_renderer.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"

namespace host::test {

class SceneFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        auto created = openHeadlessDevice(kWidth, kHeight);
        ASSERT_TRUE(created) << created.error();
        device = std::move(created).value();
        // The screen size is kept apart from the device object, so it has to be set to the
        // window's size separately.
        device::setScreenSize(kWidth, kHeight);
        renderer = std::make_unique<SceneRenderer>(*device);
        world = std::make_unique<World>();

        Object* eye = world->createObject("Main Camera");
        eye->setPosition({2.0f, 1.5f, -6.0f});
        camera = eye->addComponent<Camera>();
        camera->setMain(true);
        // This is half the visible height: 3 world units over 300 pixels give 100 pixels per unit,
        // and the 400 x 300 shape makes the width 4. Centred on (2, 1.5), the view starts at (0,
        // 0), which at() depends on.
        camera->setOrthographicSize(1.5f);
        camera->setFarClip(15.0f);
        camera->setBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});

        // Atlas 80 x 40: left half white; right half red (x 40..59) then green (x 60..79).
        std::vector<std::uint8_t> pixels(80 * 40 * 3);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 80; ++x) {
                std::uint8_t* p = &pixels[(y * 80 + x) * 3];
                // In the green strip both flags are false: x 70 gives the bytes 0, 255, 0.
                const bool white = x < 40, red = x >= 40 && x < 60;
                p[0] = white || red ? 255 : 0;
                p[1] = white || !red ? 255 : 0;
                p[2] = white ? 255 : 0;
            }
        }
        atlas = Texture::fromRgb24(80, 40, pixels, RowOrder::BottomFirst, "atlas").value();
        white = Sprite::create(atlas, {0, 0, 40, 40}, {0.5f, 0.5f}, kPixelsPerUnit, "white").value();
        // Red on the left, green on the right, pivot in the middle.
        arrow = Sprite::create(atlas, {40, 10, 40, 20}, {0.5f, 0.5f}, kPixelsPerUnit, "arrow").value();
    }

    void TearDown() override {
        // The world goes first, since its objects use the sprites, and the device goes last, after
        // the renderer and the textures made for it. The camera pointer is invalid from here on.
        world.reset();
        renderer.reset();
        atlas.reset();
        white.reset();
        arrow.reset();
        device.reset();
        clearGlobalColors();
    }

    SpriteRenderer* addSprite(const char* name, std::shared_ptr<Sprite> sprite, Vec3 position,
                              Color color = kWhite, Object* parent = nullptr) {
        Object* object = world->createObject(name, parent);
        // With a parent the position is relative to it, so the parent's scale and rotation apply;
        // without one it is a world position.
        if (parent) {
            object->setLocalPosition(position);
        } else {
            object->setPosition(position);
        }
        // This local name hides the fixture's SceneRenderer member inside the function.
        auto* renderer = object->addComponent<SpriteRenderer>();
        renderer->setSprite(std::move(sprite));
        renderer->setColor(color);
        return renderer;
    }

    void render() { renderer->render(world.get()); }

    // The window pixel at a world point.
    Color32 at(float worldX, float worldY) const {
        // World (0.5, 2.5) becomes x 50 and y 300 - 1 - 250 = 49 from the top. Points must stay
        // below 4 in x and 3 in y, or they fall outside the window.
        const int x = static_cast<int>(worldX * 100.0f);
        const int y = kHeight - 1 - static_cast<int>(worldY * 100.0f);
        auto bytes = device->readPixelsRgb24(x, y, 1, 1, false);
        // ASSERT_TRUE works only in functions returning void, so a failed read is recorded here
        // and a default colour returned.
        EXPECT_TRUE(bytes) << bytes.error();
        if (!bytes) return {};
        return {bytes.value()[0], bytes.value()[1], bytes.value()[2], 255};
    }

    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<World> world;
    // Owned by the world through its object; never delete it here.
    Camera* camera = nullptr;
    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Sprite> white;
    std::shared_ptr<Sprite> arrow;
};

}  // namespace host::test
