// The host's scripted headless demo: the game's own runtime, the host's part of the start scene and the
// headless window, a scene of the drawing rules, and scripts/host_demo.script played on it. The PNGs stay in
// screenshots/host_demo/ for a look.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/script.hpp"
#include "app/script_runner.hpp"
#include "app/start_scene.hpp"
#include "host/core/window.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/render/camera.hpp"
#include "host/render/shader.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/texture.hpp"
#include "host/ui/button.hpp"
#include "host/ui/font.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "host/window/sdl_window.hpp"

namespace {

using host::Color;
using host::Color32;
using host::Object;
using host::Vec3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kShots = "screenshots/host_demo/";
// The font file the content's font bundle is made from; used when the content is not built.
constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

const Color kBackground{0.25f, 0.25f, 0.3f, 1.0f};
const Color kLight{0.6f, 0.6f, 0.6f, 1.0f};

class HostDemoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::device::setScreenSize(kWidth, kHeight);
        host::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        host::installSdlWindow(options);
        host::Status opened = host::windowBackend()->open(runtime.world(), kWidth, kHeight);
        ASSERT_TRUE(opened) << opened.error();
        scene = app::buildHostScene(runtime);
        camera = scene.mainCamera->getComponent<host::Camera>();
        camera->setBackgroundColor(kBackground);

        // A 200 x 100 texture: the left square white; the right square red on its left, green on its right.
        std::vector<std::uint8_t> pixels(200 * 100 * 3);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                std::uint8_t* p = &pixels[(y * 200 + x) * 3];
                const bool white = x < 100, red = x >= 100 && x < 150;
                p[0] = white || red ? 255 : 0;
                p[1] = white || !red ? 255 : 0;
                p[2] = white ? 255 : 0;
            }
        }
        atlas = host::Texture::fromRgb24(200, 100, pixels, host::RowOrder::BottomFirst, "demo").value();
        square = host::Sprite::create(atlas, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f, "square").value();
        arrow = host::Sprite::create(atlas, {100, 25, 100, 50}, {0.5f, 0.5f}, 100.0f, "arrow").value();
    }

    void TearDown() override {
        host::ui::fonts::setDefaultFont(nullptr);
        if (host::windowBackend()) host::windowBackend()->close();
        host::setWindowBackend(nullptr);
        host::clearGlobalColors();
    }

    host::SpriteRenderer* sprite(const char* name, std::shared_ptr<host::Sprite> picture, Vec3 at,
                                 Color color = host::kWhite, Object* parent = nullptr,
                                 const char* shader = nullptr) {
        Object* object = runtime.world().createObject(name, parent);
        object->setLocalPosition(at);
        auto* renderer = object->addComponent<host::SpriteRenderer>();
        renderer->setSprite(std::move(picture));
        renderer->setColor(color);
        if (shader) {
            EXPECT_TRUE(renderer->material().setShader(shader)) << shader;
        }
        return renderer;
    }

    void buildScene() {
        // Z order: green nearest, red next, blue farthest, a hundred-thousandth apart.
        sprite("Red", square, {-7.2f, 3.0f, 1.0f}, {1, 0, 0, 1});
        sprite("Green", square, {-6.8f, 3.0f, 0.99999f}, {0, 1, 0, 1});
        sprite("Blue", square, {-7.0f, 3.4f, 1.00001f}, {0, 0, 1, 1});

        // A mirrored shelf holding a straight and a turned arrow; a plain arrow beside it.
        Object* shelf = runtime.world().createObject("Shelf");
        shelf->setPosition({-3.5f, 3.0f, 0.0f});
        shelf->setLocalScale({-1.0f, 1.0f, 1.0f});
        sprite("Mirrored", arrow, {0.0f, 0.5f, 0.0f}, host::kWhite, shelf);
        sprite("Turned", arrow, {0.0f, -0.6f, 0.0f}, host::kWhite, shelf)->object().setLocalRotation(90.0f);
        sprite("Plain", arrow, {-1.5f, 3.5f, 0.0f});

        // The lit shaders take the scene light; the default shader does not.
        host::setGlobalColor("_SceneLightColor", kLight);
        sprite("Lit", square, {-7.0f, -1.0f, 0.0f}, host::kWhite, nullptr, "Sprites/Lit");
        sprite("Unlit", square, {-5.5f, -1.0f, 0.0f});

        // The arrow's rows, as fractions of its texture's height, and half of them shown.
        fill = sprite("Fill", arrow, {-3.0f, -1.0f, 0.0f}, host::kWhite, nullptr, "Sprites/FillLit");
        fill->object().setLocalScale({2.0f, 2.0f, 1.0f});
        fill->material().setFloat("_StartY", 25.0f / 100.0f);
        fill->material().setFloat("_TotalY", 50.0f / 100.0f);
        fill->material().setFloat("_Fill", 0.5f);

        // Tinted below the water line at y -1.
        host::SpriteRenderer* water =
            sprite("Water", square, {0.0f, -1.0f, 0.0f}, host::kWhite, nullptr, "Sprites/WaterLit");
        water->object().setLocalScale({1.5f, 1.5f, 1.0f});
        water->material().setFloat("_WaterHeight", -1.0f);

        // A panel with a title; the panel is a button that fills the fill sprite to the top.
        Object* panel = runtime.world().createObject("Panel", scene.ui.uiLayer);
        auto* rect = panel->addComponent<host::ui::RectTransform>();
        rect->setSizeDelta({900.0f, 400.0f});
        rect->setAnchoredPosition({800.0f, -450.0f});
        panel->addComponent<host::ui::Image>()->setColor(Color::fromColor32(kPanel));
        panel->addComponent<host::ui::Button>()->addOnClick(
            [this] { fill->material().setFloat("_Fill", 1.0f); });
        Object* title = runtime.world().createObject("Title", panel);
        auto* titleRect = title->addComponent<host::ui::RectTransform>();
        titleRect->setSizeDelta({880.0f, 200.0f});
        auto* text = title->addComponent<host::ui::Text>();
        text->setText("Pebbletown 你好");
        text->setFontSize(100.0f);
        text->setColor(host::kWhite);
        text->setAlignment({host::ui::TextAlignX::Center, host::ui::TextAlignY::Middle});
    }

    // The default font from the built content, else from the font file the content is made from.
    bool loadFont() {
        const std::string content = host::files::contentFolder();
        host::files::setContentFolder(PEBBLE_TEST_CONTENT_DIR);
        bool loaded = static_cast<bool>(host::ui::fonts::loadDefaultFont());
        host::files::setContentFolder(content);
        if (loaded) return true;
        auto bytes = host::files::read(kFontFile);
        if (!bytes) return false;
        auto font = host::ui::Font::fromBytes(std::move(bytes).value(), "myfont.ttf");
        if (!font) return false;
        host::ui::fonts::setDefaultFont(std::move(font).value());
        return true;
    }

    // The pixel of a PNG at a world point.
    Color32 at(const std::vector<std::uint8_t>& png, float x, float y) const {
        const Vec3 screen = camera->worldToScreenPoint({x, y, 0.0f});
        return pixel(png, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // Screen pixels from the lower left, as touches count them.
    static Color32 pixel(const std::vector<std::uint8_t>& png, int x, int y) {
        const std::uint8_t* p = &png[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 3];
        return {p[0], p[1], p[2], 255};
    }
    static std::vector<std::uint8_t> load(const std::string& name) {
        auto texture = host::Texture::loadPng(kShots + name + ".png");
        EXPECT_TRUE(texture) << texture.error();
        if (!texture) return std::vector<std::uint8_t>(kWidth * kHeight * 3);
        auto pixels = texture.value()->readPixelsRgb24(host::RowOrder::TopFirst);
        EXPECT_TRUE(pixels) << pixels.error();
        return pixels ? std::move(pixels).value() : std::vector<std::uint8_t>(kWidth * kHeight * 3);
    }

    static constexpr Color32 kPanel{40, 110, 200, 255};
    host::Runtime runtime;
    app::StartScene scene;
    host::Camera* camera = nullptr;
    std::shared_ptr<host::Texture> atlas;
    std::shared_ptr<host::Sprite> square, arrow;
    host::SpriteRenderer* fill = nullptr;
};

TEST_F(HostDemoTest, TheScriptedDemoShowsEveryDrawingRule) {
    const bool font = loadFont();
    buildScene();
    auto script = app::loadScript(std::string(PEBBLE_SOURCE_DIR) + "/scripts/host_demo.script");
    ASSERT_TRUE(script) << script.error();
    app::ScriptRunner runner(runtime.world(), {.screenshotDir = kShots, .maxFrames = {}});
    host::Status played = runner.run(script.value());
    ASSERT_TRUE(played) << played.error();
    ASSERT_EQ(runner.filesWritten(), 3);
    std::printf("screenshots: %s\n", kShots);

    const auto first = load("host-01-scene");
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const Color32 background = kBackground.toColor32(), grey = (host::kWhite * kLight).toColor32();
    EXPECT_EQ(at(first, -7.6f, 2.8f), red);
    EXPECT_EQ(at(first, -7.4f, 3.2f), red) << "red lies nearer than blue";
    EXPECT_EQ(at(first, -7.0f, 3.2f), green) << "green lies nearest";
    EXPECT_EQ(at(first, -7.0f, 3.7f), blue);

    EXPECT_EQ(at(first, -3.75f, 3.5f), green)
        << "the mirrored shelf shows the arrow's right half on the left";
    EXPECT_EQ(at(first, -3.25f, 3.5f), red);
    EXPECT_EQ(at(first, -3.5f, 2.15f), red) << "turned under the mirror, the arrow's left half points down";
    EXPECT_EQ(at(first, -3.5f, 2.65f), green);
    EXPECT_EQ(at(first, -1.75f, 3.5f), red);
    EXPECT_EQ(at(first, -1.25f, 3.5f), green);

    EXPECT_EQ(at(first, -7.0f, -1.0f), grey);
    EXPECT_EQ(at(first, -5.5f, -1.0f), (Color32{255, 255, 255, 255}));

    EXPECT_EQ(at(first, -3.5f, -1.25f), (Color{1, 0, 0, 1} * kLight).toColor32());
    EXPECT_EQ(at(first, -2.5f, -1.25f), (Color{0, 1, 0, 1} * kLight).toColor32());
    EXPECT_EQ(at(first, -3.5f, -0.75f), background) << "the upper half of the fill stays empty";

    const Color32 underWater = (host::kWhite * kLight * host::kDefaultWaterColor).toColor32();
    const Color32 wet = at(first, 0.0f, -1.5f);
    EXPECT_NEAR(wet.r, underWater.r, 2);
    EXPECT_NEAR(wet.b, underWater.b, 2);
    EXPECT_EQ(at(first, 0.0f, -0.5f), grey);

    // The panel, and its title's white glyphs on both sides of its middle.
    EXPECT_EQ(pixel(first, 1015 - 180, 149 - 70), kPanel);
    if (font) {
        int left = 0, right = 0;
        for (int x = 1015 - 200; x < 1015 + 200; ++x) {
            for (int y = 149 - 25; y < 149 + 25; ++y) {
                const Color32 p = pixel(first, x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) (x < 1015 ? left : right)++;
            }
        }
        EXPECT_GT(left, 20);
        EXPECT_GT(right, 20);
    }

    // The tap went through the script, the touch list and the UI to the button.
    const auto second = load("host-02-after-tap");
    EXPECT_EQ(at(second, -3.5f, -0.75f), (Color{1, 0, 0, 1} * kLight).toColor32());
    EXPECT_EQ(at(second, -7.0f, 3.2f), green);
}

}  // namespace
