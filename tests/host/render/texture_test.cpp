/*
 * Follows pixels through a texture: in from raw RGB bytes or a PNG, up to a software device, and
 * back out through readPixelsRgb24(). Creation and reading return a result that holds either a
 * value or an error, so tests assert it before using the value. Textures are shared with the
 * sprites cut from them, and the sprite test at the end works out such a cut in pixels and world
 * units.
 */
#include "host/render/texture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "host/render/sprite.hpp"
#include "tests/host/render/headless_device.hpp"

namespace host {
namespace {

// 3x2 picture, bottom row first: red green blue / white black grey.
const std::vector<std::uint8_t> kPicture = {255, 0,   0,   0, 255, 0, 0,   0,   255,
                                            255, 255, 255, 0, 0,   0, 128, 128, 128};

// The two row orders are both read because a picture flipped on the way in and again on the way
// out would still pass the bottom-first comparison.
TEST(TextureTest, Rgb24BottomFirstReadsBackTheSameBytes) {
    auto texture = Texture::fromRgb24(3, 2, kPicture, RowOrder::BottomFirst, "photo");
    ASSERT_TRUE(texture) << texture.error();
    EXPECT_EQ(texture.value()->width(), 3);
    EXPECT_EQ(texture.value()->height(), 2);
    auto bottomFirst = texture.value()->readPixelsRgb24(RowOrder::BottomFirst);
    ASSERT_TRUE(bottomFirst);
    EXPECT_EQ(bottomFirst.value(), kPicture);
    // Top first starts with the white row.
    auto topFirst = texture.value()->readPixelsRgb24(RowOrder::TopFirst);
    ASSERT_TRUE(topFirst);
    EXPECT_EQ(std::vector<std::uint8_t>(topFirst.value().begin(), topFirst.value().begin() + 3),
              (std::vector<std::uint8_t>{255, 255, 255}));
}

// The pixels have one home at a time: the device after an upload, the texture's own memory once
// the device has gone. Reading must give the same bytes in both states.
TEST(TextureTest, ASoftwareDeviceHoldsUploadedPixelsAloneAndHandsThemBackBeforeItGoes) {
    auto made = Texture::fromRgb24(3, 2, kPicture, RowOrder::BottomFirst, "photo");
    ASSERT_TRUE(made) << made.error();
    Texture& texture = *made.value();
    // The second round uploads the same texture to a new device, which works only if the pixels
    // really came back from the first.
    for (int launch = 0; launch < 2; ++launch) {
        auto device = test::openHeadlessDevice(32, 32);
        ASSERT_TRUE(device) << device.error();
        ASSERT_TRUE(texture.deviceTexture(*device.value()));
        EXPECT_TRUE(texture.onlyOnDevice());
        // onlyOnDevice() has just held, so this read cannot rely on a copy kept in memory.
        auto read = texture.readPixelsRgb24(RowOrder::BottomFirst);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value(), kPicture);
        // Red in grey: 255 * 77 / 256.
        auto grey = texture.greyVersion().readPixelsRgb24(RowOrder::BottomFirst);
        ASSERT_TRUE(grey) << grey.error();
        EXPECT_EQ(std::vector<std::uint8_t>(grey.value().begin(), grey.value().begin() + 3),
                  (std::vector<std::uint8_t>{76, 76, 76}));
        // The device ends while the texture lives on, so the pixels must be fetched before the
        // device is gone. The same bytes are expected from the read that follows.
        device.value().reset();
        EXPECT_FALSE(texture.onlyOnDevice());
        read = texture.readPixelsRgb24(RowOrder::BottomFirst);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value(), kPicture);
    }
}

TEST(TextureTest, MalformedPicturesAreRefused) {
    struct Case {
        int width, height;
        size_t bytes;
    };
    // A 3x2 picture needs 3 * 2 * 3 = 18 bytes, so 17 and 19 miss by one on either side. The 0x2
    // and 100000x1 cases have matching byte counts and are refused for their dimensions alone.
    for (const Case& c :
         {Case{3, 2, 17}, Case{3, 2, 19}, Case{0, 2, 0}, Case{-1, 2, 6}, Case{100000, 1, 300000}}) {
        std::vector<std::uint8_t> bytes(c.bytes, 7);
        EXPECT_FALSE(Texture::fromRgb24(c.width, c.height, bytes, RowOrder::BottomFirst))
            << c.width << "x" << c.height << " " << c.bytes;
    }
    auto texture = Texture::fromRgb24(3, 2, kPicture, RowOrder::BottomFirst);
    ASSERT_TRUE(texture);
    // A refused update must leave the earlier picture whole, so the size has to be checked before
    // any pixel is overwritten.
    EXPECT_FALSE(texture.value()->setPixelsRgb24(3, 2, std::vector<std::uint8_t>(5), RowOrder::BottomFirst));
    EXPECT_EQ(texture.value()->readPixelsRgb24(RowOrder::BottomFirst).value(), kPicture);
}

TEST(TextureTest, PngDecodesFromFileAndBytesAndRefusesGarbage) {
    const std::string path = (std::filesystem::temp_directory_path() / "pebble_texture_test.png").string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface, nullptr);
    // One colour fills the picture, so the first pixel is enough to check and row order plays no
    // part. Three different channel values reveal a swap of red and blue.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);

    auto texture = Texture::loadPng(path);
    ASSERT_TRUE(texture) << texture.error();
    EXPECT_EQ(texture.value()->width(), 4);
    EXPECT_EQ(texture.value()->height(), 3);
    auto pixels = texture.value()->readPixelsRgb24(RowOrder::TopFirst);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels.value()[0], 10);
    EXPECT_EQ(pixels.value()[1], 200);
    EXPECT_EQ(pixels.value()[2], 30);
    std::filesystem::remove(path);

    // The data starts like a PNG and then breaks off, so a check of the first few bytes alone
    // would let it through.
    const std::vector<std::uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Texture::decodePng(garbage, "broken"));
    EXPECT_FALSE(Texture::decodePng({}, "empty"));
    EXPECT_FALSE(Texture::loadPng("/nonexistent/picture.png"));
}

TEST(TextureTest, TexturesAreFreedWithTheirLastSprite) {
    const int before = Texture::liveCount();
    {
        auto texture = Texture::fromRgb24(3, 2, kPicture, RowOrder::BottomFirst);
        ASSERT_TRUE(texture);
        auto sprite = Sprite::fromTexture(texture.value(), {0.5f, 0.5f});
        ASSERT_TRUE(sprite);
        // Overwriting the result drops the test's own reference. From here the sprite alone keeps
        // the texture alive, and the count falls back when the sprite leaves the scope.
        texture = Result<std::shared_ptr<Texture>>::failure("dropped");
        EXPECT_EQ(Texture::liveCount(), before + 1);
    }
    EXPECT_EQ(Texture::liveCount(), before);
}

TEST(SpriteTest, RectPivotAndBoundsInWorldUnits) {
    auto texture =
        Texture::fromRgb24(300, 200, std::vector<std::uint8_t>(300 * 200 * 3), RowOrder::BottomFirst);
    ASSERT_TRUE(texture);
    // The pivot is a fraction of the cut, not of the texture: 0.25 * 200 = 50 and 0.5 * 100 = 50
    // pixels. At 100 pixels per unit the left edge is -50 / 100 = -0.5 and the right edge (200 -
    // 50) / 100 = 1.5.
    auto sprite = Sprite::create(texture.value(), {100, 50, 200, 100}, {0.25f, 0.5f}, kPixelsPerUnit, "cup");
    ASSERT_TRUE(sprite) << sprite.error();
    EXPECT_EQ(sprite.value()->rect(), (PixelRect{100, 50, 200, 100}));
    EXPECT_EQ(sprite.value()->texture()->height(), 200);
    EXPECT_EQ(sprite.value()->pivotPixels(), (Vec2{50, 50}));
    EXPECT_EQ(sprite.value()->localMin(), (Vec2{-0.5f, -0.5f}));
    EXPECT_EQ(sprite.value()->localMax(), (Vec2{1.5f, 0.5f}));

    auto whole = Sprite::fromTexture(texture.value(), {0.0f, 0.0f});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.value()->rect(), (PixelRect{0, 0, 300, 200}));
    EXPECT_EQ(whole.value()->localMax(), (Vec2{3.0f, 2.0f}));

    // Starting at 250 with a width of 100 ends at 350, past the texture's 300. An empty cut and a
    // missing texture are refused as well.
    EXPECT_FALSE(Sprite::create(texture.value(), {250, 0, 100, 10}, {}));
    EXPECT_FALSE(Sprite::create(texture.value(), {0, 0, 0, 10}, {}));
    EXPECT_FALSE(Sprite::create(nullptr, {0, 0, 1, 1}, {}));
}

}  // namespace
}  // namespace host
