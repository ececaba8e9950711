/*
 * Builds canvas objects in a headless window, renders one frame and compares single pixels read
 * back from the device with the expected colours. The fixture makes the device, renderer, world
 * with a main camera, UI root and white sprite anew for each test, in that order, and drops them
 * in reverse. The helpers place rectangles in canvas units from the parent's centre, and at()
 * converts a canvas point to a pixel. The default font is shared beyond the fixture, so tests that
 * need one set it and teardown clears it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../render/headless_device.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/render/camera.hpp"
#include "host/render/render_device.hpp"
#include "host/render/scene_renderer.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/ui/font.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/text.hpp"
#include "host/ui/ui_root.hpp"

namespace host::test {
namespace {

// A CJK font from the system's packages (the UI is tested apart from the demo content).
constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A 640 x 480 headless window: the 2048 x 1536 canvas at 0.3125 pixels per unit, over a grey scene.
class UiScreenshotTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void SetUp() override {
        auto created = openHeadlessDevice(kWidth, kHeight);
        // A fatal failure here ends SetUp early and the test body is not run, but TearDown still
        // is. Its resets are harmless on pointers that were never filled.
        ASSERT_TRUE(created) << created.error();
        device = std::move(created).value();
        // The member named device does not hide the namespace here, because a name before :: is
        // looked up only among namespaces and types. The same holds for ui further down.
        device::setScreenSize(kWidth, kHeight);
        renderer = std::make_unique<SceneRenderer>(*device);
        world = std::make_unique<World>();
        auto* camera = world->createObject("Main Camera")->addComponent<Camera>();
        camera->setMain(true);
        // This grey is what at() returns wherever no UI covers the scene, so the tests use it to
        // mean "nothing drawn here".
        camera->setBackgroundColor(Color::fromColor32({60, 60, 60, 255}));
        ui = ui::createUiRoot(*world);
        // Sixteen white pixels of three bytes each. With a white sprite the colour set on an image
        // reaches the screen unchanged, so tests can compare pixels with that colour directly.
        const std::uint8_t white[4 * 4 * 3] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                               255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                               255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                               255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        auto texture = Texture::fromRgb24(4, 4, white, RowOrder::BottomFirst, "white").value();
        sprite = Sprite::fromTexture(texture, {0.5f, 0.5f}, "white").value();
    }

    void TearDown() override {
        // The default font outlives the fixture's members, so it is cleared here; otherwise a font
        // set by one test would still be there for the next.
        ui::fonts::setDefaultFont(nullptr);
        // The world goes first, while the renderer and device that drew it still exist, and the
        // device goes last because the renderer was built on it.
        world.reset();
        renderer.reset();
        sprite.reset();
        device.reset();
    }

    // A null parent puts the object directly in the UI layer. Otherwise centre counts from the
    // parent's centre, so nested offsets add up.
    Object* rect(const char* name, Object* parent, Vec2 centre, Vec2 size) {
        Object* object = world->createObject(name, parent ? parent : ui.uiLayer);
        auto* r = object->addComponent<ui::RectTransform>();
        r->setSizeDelta(size);
        r->setAnchoredPosition(centre);
        return object;
    }
    ui::Image* image(const char* name, Object* parent, Vec2 centre, Vec2 size, Color32 color) {
        auto* img = rect(name, parent, centre, size)->addComponent<ui::Image>();
        img->setSprite(sprite);
        img->setColor(Color::fromColor32(color));
        return img;
    }

    // The pixel at a canvas point given from the canvas centre.
    Color32 at(Vec2 canvas) const {
        // The scale 0.3125 is 640 / 2048 and also 480 / 1536. Canvas y grows upwards while rows
        // here count down from the top, hence the minus. For example (300, -350) gives x = 320 +
        // 93.75, cut to 413, and y = 240 + 109.375, cut to 349.
        const int x = static_cast<int>(kWidth / 2 + canvas.x * 0.3125f);
        const int y = static_cast<int>(kHeight / 2 - canvas.y * 0.3125f);
        auto bytes = device->readPixelsRgb24(x, y, 1, 1, false);
        EXPECT_TRUE(bytes) << bytes.error();
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so a failed read has to leave here before the bytes are touched.
        if (!bytes) return {};
        return {bytes.value()[0], bytes.value()[1], bytes.value()[2], 255};
    }

    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<World> world;
    ui::UiRoot ui;
    std::shared_ptr<Sprite> sprite;
};

TEST_F(UiScreenshotTest, APanelWithTextFillsAndAFadedGroup) {
    auto font = files::read(kFontFile);
    if (!font) GTEST_SKIP() << "no font file: " << font.error();
    auto opened = ui::Font::fromBytes(std::move(font).value(), "myfont.ttf");
    ASSERT_TRUE(opened) << opened.error();
    // The title below is given no font of its own, so it depends on this default being set before
    // the render.
    ui::fonts::setDefaultFont(std::move(opened).value());

    const Color32 blue{40, 110, 200, 255};
    // The panel spans -800 to 800 across and -550 to 550 up, so it leaves a strip of the grey
    // scene visible on every side.
    ui::Image* panel = image("Panel", nullptr, {0, 0}, {1600, 1100}, blue);
    Object* title = rect("Title", &panel->object(), {0, 380}, {1500, 200});
    auto* text = title->addComponent<ui::Text>();
    text->setText("Pebbletown 你好");
    text->setFontSize(140);
    text->setColor(kWhite);
    text->setAlignment({ui::TextAlignX::Center, ui::TextAlignY::Middle});

    // The reset ring half full (from the top, clockwise: the right half) and a bar a quarter full.
    ui::Image* ring = image("Ring", &panel->object(), {-450, -150}, {400, 400}, {250, 200, 40, 255});
    ring->setType(ui::ImageType::Filled);
    // The ring spans -650 to -250 across. Its right half, from -450 on, is filled, so x = -350
    // shows the ring and x = -550 the panel behind it.
    ring->setFillAmount(0.5f);
    ui::Image* bar = image("Bar", &panel->object(), {300, -50}, {800, 100}, {80, 200, 90, 255});
    bar->setType(ui::ImageType::Filled);
    bar->setFillMethod(ui::FillMethod::Horizontal);
    // The bar runs from -100 to 700, and a quarter of its 800 units ends at 100. So x = 0 is
    // filled and x = 200 is not.
    bar->setFillAmount(0.25f);
    // A red square at half alpha through its group, partly outside a mask that clips it.
    Object* mask = rect("Mask", &panel->object(), {300, -350}, {400, 200});
    // The mask covers x from 100 to 500 while the square inside it covers 0 to 600. The point x =
    // 560 lies within the square but outside the mask and must stay blue.
    mask->addComponent<ui::RectMask2D>();
    image("Faded", mask, {0, 0}, {600, 150}, {255, 0, 0, 255})
        ->object()
        .addComponent<ui::CanvasGroup>()
        ->setAlpha(0.5f);

    // No world step comes before this render, so the test also relies on the layout being current
    // without one.
    renderer->render(world.get());
    const std::string path = ::testing::TempDir() + "ui_panel.png";
    // The saved picture is there for a person to look at; the checks below read the device, not
    // the file.
    ASSERT_TRUE(device->saveScreenshot(path));
    std::printf("screenshot: %s\n", path.c_str());

    EXPECT_EQ(at({-700, 0}), blue);
    // x = 900 is past the panel's right edge at 800, so the scene's background shows.
    EXPECT_EQ(at({900, 0}), (Color32{60, 60, 60, 255}));
    EXPECT_EQ(at({-350, -150}), (Color32{250, 200, 40, 255}));
    EXPECT_EQ(at({-550, -150}), blue);
    EXPECT_EQ(at({0, -50}), (Color32{80, 200, 90, 255}));
    EXPECT_EQ(at({200, -50}), blue);
    const Color32 faded = at({300, -350});
    // Half red over the blue panel: red is (255 + 40) / 2 = 147 and blue is 200 / 2 = 100. The
    // tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(faded.r, (255 + 40) / 2, 2);
    EXPECT_NEAR(faded.b, 200 / 2, 2);
    EXPECT_EQ(at({560, -350}), blue);

    // The title's row holds white glyph pixels, centred: some left and some right of the middle.
    int left = 0, right = 0;
    // Canvas y = 380 is the title's centre line: 380 * 0.3125 = 118.75 is cut to 118, which gives
    // row 240 - 118 = 122. The ring, the bar and the mask all lie lower down.
    auto row = device->readPixelsRgb24(0, kHeight / 2 - static_cast<int>(380 * 0.3125f), kWidth, 1, false);
    ASSERT_TRUE(row);
    for (int x = 0; x < kWidth; ++x) {
        const std::uint8_t* p = &row.value()[static_cast<std::size_t>(x) * 3];
        // All three channels must be high, so neither the panel, whose red is 40, nor the grey
        // scene counts. Only the brighter part of the glyphs does.
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) (x < kWidth / 2 ? left : right)++;
    }
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);
}

TEST_F(UiScreenshotTest, ARadialFillCoversItsSweepWhicheverWayItTurns) {
    // Three quarters from the top: clockwise leaves the upper-left quarter empty, counter-clockwise the
    // upper-right one (its corners then come in the opposite order to the rectangle's).
    struct Case {
        bool clockwise;
        Vec2 emptyQuarter;
    };
    const Color32 gold{250, 200, 40, 255}, grey{60, 60, 60, 255};
    // Near the centre, where slices joined in the wrong order would overlap the empty quarter.
    const Vec2 quarters[] = {{-60, 60}, {60, 60}, {-60, -60}, {60, -60}};
    for (const Case& c : {Case{true, {-60, 60}}, Case{false, {60, 60}}}) {
        SCOPED_TRACE(c.clockwise ? "clockwise" : "counter-clockwise");
        ui::Image* ring = image("Ring", nullptr, {0, 0}, {400, 400}, gold);
        ring->setType(ui::ImageType::Filled);
        ring->setFillClockwise(c.clockwise);
        ring->setFillAmount(0.75f);
        renderer->render(world.get());
        for (Vec2 quarter : quarters) {
            // Exact comparison of floats is fine here because both sides come from the same
            // literals.
            const bool empty = quarter.x == c.emptyQuarter.x && quarter.y == c.emptyQuarter.y;
            EXPECT_EQ(at(quarter), empty ? grey : gold) << quarter.x << ", " << quarter.y;
        }
        // The ring must be gone before the next pass. The clockwise ring fills the upper-right
        // quarter, which is the one the counter-clockwise pass expects to be empty.
        ring->object().destroyNow();
    }
}

TEST_F(UiScreenshotTest, ATextWithoutAFontDrawsNothing) {
    ui::fonts::setDefaultFont(nullptr);
    auto* text = rect("Title", nullptr, {0, 0}, {1000, 200})->addComponent<ui::Text>();
    text->setText("x");
    text->setFontSize(200);
    // Rendering must get through a text that has no font and leave the scene's grey at the centre.
    renderer->render(world.get());
    EXPECT_EQ(at({0, 0}), (Color32{60, 60, 60, 255}));
    // A damaged font file is refused with a reason.
    auto broken = ui::Font::fromBytes(Bytes{1, 2, 3, 4}, "broken.ttf");
    // Four arbitrary bytes are no font. The caller must get an error with some text in it, not an
    // empty one.
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.error().empty());
}

TEST_F(UiScreenshotTest, ACanvasMadeWithoutTheHelperFindsItsCameraByName) {
    Object* root = world->createObject("Canvas2");
    root->addComponent<ui::RectTransform>();
    root->addComponent<ui::Canvas>();
    // The canvas is never handed this camera. The name "UICamera" and its place under the canvas
    // are all there is to find it by.
    auto* eye = world->createObject("UICamera", root)->addComponent<Camera>();
    eye->setDepth(200);
    // Clearing nothing keeps what the main camera has drawn, and the empty culling mask keeps this
    // camera from drawing scene layers a second time.
    eye->setClear(CameraClear::Nothing);
    eye->setCullingMask(0);
    Object* dot = world->createObject("Dot", root);
    auto* r = dot->addComponent<ui::RectTransform>();
    r->setSizeDelta({200, 200});
    // No sprite is set, so this also shows that an image without one is drawn as a plain block of
    // its colour.
    dot->addComponent<ui::Image>()->setColor({0, 1, 0, 1});
    world->step();
    renderer->render(world.get());
    EXPECT_EQ(at({0, 0}), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace host::test
