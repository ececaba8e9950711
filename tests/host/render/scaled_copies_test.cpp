#include "host/render/scaled_copies.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "headless_device.hpp"
#include "host/render/draw_batch.hpp"
#include "host/render/texture.hpp"

namespace host::test {
namespace {

class ScaledCopiesTest : public HeadlessDevice {
  protected:
    // A 4 x 4 picture of four coloured squares, the top left half transparent when asked.
    static std::shared_ptr<Texture> quarters(std::uint8_t shade) {
        std::vector<std::uint8_t> bytes;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const bool right = x >= 2, top = y < 2;
                bytes.insert(bytes.end(), {right ? shade : std::uint8_t(0), top ? shade : std::uint8_t(0),
                                           std::uint8_t(right == top ? 0 : shade)});
            }
        }
        return Texture::fromRgb24(4, 4, bytes, RowOrder::TopFirst).value();
    }
    // The window's pixels in a box, top row first.
    std::vector<Color32> box(int x0, int y0, int w, int h) const {
        std::vector<Color32> out;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) out.push_back(pixel(x, y));
        }
        return out;
    }
    // Draws the texture `width` wide and 18 pixels high (4.5 times its size) at (x, y) from the top left,
    // tinted, with or without the cache.
    void draw(DrawBatch& batch, Texture& texture, float x, float y, Color32 tint, bool flipped,
              float width = 18.6f, float height = 18.0f) {
        batch.setView({1, 0, 0, -1, 0, static_cast<float>(kHeight)});
        QuadDraw q;
        const float u0 = flipped ? 1.0f : 0.0f, u1 = 1.0f - u0;
        const float bottom = static_cast<float>(kHeight) - y - height, top = bottom + height;
        q.corners = {QuadCorner{{x, bottom}, {u0, 0}}, QuadCorner{{x + width, bottom}, {u1, 0}},
                     QuadCorner{{x + width, top}, {u1, 1}}, QuadCorner{{x, top}, {u0, 1}}};
        q.texture = texture.deviceTexture(*device);
        q.color = tint;
        batch.draw(q);
        batch.flush();
    }
    void clear() {
        SDL_SetRenderDrawColor(device->renderer(), 40, 40, 40, 255);
        SDL_RenderClear(device->renderer());
    }
};

TEST_F(ScaledCopiesTest, ACachedCopyDrawsTheSamePixelsAsTheScaledTexture) {
    auto texture = quarters(255);
    DrawBatch direct(device->renderer());
    DrawBatch cached(device->renderer(), true);
    const Color32 tints[] = {rgb(255, 255, 255), {200, 100, 50, 128}, rgb(200, 100, 50)};
    // Scaled, and at its own size (a mirrored copy is cached at any size).
    const float sizes[][2] = {{18.6f, 18.0f}, {4.0f, 4.0f}};
    for (const Color32 tint : tints) {
        for (const bool flipped : {false, true}) {
            for (const auto& size : sizes) {
                const auto drawn = [&](DrawBatch& batch) {
                    draw(batch, *texture, 10.5f, 20.25f, tint, flipped, size[0], size[1]);
                };
                clear();
                drawn(direct);
                const auto want = box(8, 18, 24, 24);
                // Once as the copy is made (twice for a lasting tint), then from the cache.
                drawn(cached);
                drawn(cached);
                clear();
                drawn(cached);
                const auto got = box(8, 18, 24, 24);
                for (std::size_t i = 0; i < want.size(); ++i) {
                    ASSERT_TRUE(near(got[i], want[i], 0)) << "pixel " << i << " tint alpha " << int(tint.a)
                                                          << " flipped " << flipped << " width " << size[0];
                }
            }
        }
    }
}

TEST_F(ScaledCopiesTest, TheBudgetDropsTheLeastRecentlyDrawnAndNewPixelsMakeANewCopy) {
    auto texture = quarters(255);
    SDL_Texture* sdl = texture->deviceTexture(*device);
    const SDL_Rect whole{0, 0, 4, 4};
    // Room for two copies of 10 x 10 pixels.
    ScaledCopies copies(device->renderer(), 2 * 10 * 10 * 4);
    SDL_Texture* first = copies.get(sdl, whole, 10, 10, 0);
    SDL_Texture* second = copies.get(sdl, {0, 0, 2, 2}, 10, 10, 0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(copies.get(sdl, whole, 10, 10, 0), first);
    // The third drops the second, which was drawn longest ago.
    ASSERT_TRUE(copies.get(sdl, {2, 2, 2, 2}, 10, 10, 0));
    EXPECT_EQ(copies.count(), 2u);
    EXPECT_EQ(copies.bytes(), 2u * 10 * 10 * 4);
    EXPECT_EQ(copies.get(sdl, whole, 10, 10, 0), first);
    EXPECT_EQ(copies.get(sdl, whole, 20, 20, 0), nullptr) << "larger than the whole budget";

    // A tint is baked once it lasts, and one that changes every draw never is.
    const Color32 dim = rgb(100, 100, 100);
    EXPECT_EQ(copies.getTinted(sdl, whole, 4, 4, 0, dim), nullptr);
    SDL_Texture* tinted = copies.getTinted(sdl, whole, 4, 4, 0, dim);
    ASSERT_TRUE(tinted);
    EXPECT_EQ(copies.getTinted(sdl, whole, 4, 4, 0, dim), tinted);
    for (std::uint8_t shade = 10; shade < 60; shade += 10) {
        EXPECT_EQ(copies.getTinted(sdl, {0, 0, 2, 2}, 4, 4, 0, rgb(shade, shade, shade)), nullptr);
    }

    // New pixels of the same texture are copied anew, never drawn from the old copy.
    DrawBatch cached(device->renderer(), true);
    clear();
    draw(cached, *texture, 10, 20, rgb(255, 255, 255), false);
    EXPECT_TRUE(near(pixel(24, 24), rgb(255, 255, 0)));
    std::vector<std::uint8_t> blue(4 * 4 * 3, 0);
    for (std::size_t i = 2; i < blue.size(); i += 3) blue[i] = 255;
    ASSERT_TRUE(texture->setPixelsRgb24(4, 4, blue, RowOrder::TopFirst));
    draw(cached, *texture, 10, 20, rgb(255, 255, 255), false);
    EXPECT_TRUE(near(pixel(24, 24), rgb(0, 0, 255)));
}

}  // namespace
}  // namespace host::test
