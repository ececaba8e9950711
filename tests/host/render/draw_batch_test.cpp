/*
 * Draws quads and polygons through a DrawBatch onto the headless window, then reads pixels back or
 * compares the batch's counters. Each test sets the view before it draws and flushes before it
 * reads pixels, because triangles may still be waiting in the batch. The counters tell the two
 * drawing paths apart: upright rectangles are copied one by one, while other shapes are gathered
 * into submits.
 */
#include "host/render/draw_batch.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "headless_device.hpp"
#include "host/render/texture.hpp"

namespace host::test {
namespace {

// pixelView maps y to 120 - y, so the strip between y 0 and 1 lands in window row 119. That is why
// at() reads row kHeight - 1 - y.
class DrawBatchTest : public HeadlessDevice {
  protected:
    // Positions in window pixels from the lower left.
    Affine2 pixelView() const { return {1, 0, 0, -1, 0, static_cast<float>(kHeight)}; }
    // A square from (x0, y0) to (x1, y1), texture coordinates 0..1.
    static QuadDraw square(float x0, float y0, float x1, float y1) {
        QuadDraw q;
        // The corners run lower left, lower right, upper right, upper left, and v grows upwards to
        // match BottomFirst textures. Code that moves a single corner relies on this order:
        // corners[3] is the upper left.
        q.corners = {QuadCorner{{x0, y0}, {0, 0}}, QuadCorner{{x1, y0}, {1, 0}}, QuadCorner{{x1, y1}, {1, 1}},
                     QuadCorner{{x0, y1}, {0, 1}}};
        return q;
    }
    // The pixel at (x, y) from the lower left.
    Color32 at(int x, int y) const { return pixel(x, kHeight - 1 - y); }
    void clear() {
        SDL_SetRenderDrawColor(device->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(device->renderer());
    }
};

TEST_F(DrawBatchTest, FillCutsTheQuadAtTheTextureRowAndWaterTintsBelowTheLine) {
    std::vector<std::uint8_t> white(8 * 8 * 3, 255);
    auto texture = Texture::fromRgb24(8, 8, white, RowOrder::BottomFirst);
    ASSERT_TRUE(texture);
    clear();
    DrawBatch batch(device->renderer());
    batch.setView(pixelView());

    QuadDraw filled = square(10, 10, 50, 50);
    filled.texture = texture.value()->deviceTexture(*device);
    filled.color = rgb(255, 0, 0);
    // The square spans y 10 to 50, so v 0.5 lies at y 10 + 0.5 * 40 = 30. The samples at y 28 and
    // 33 sit on either side of that cut.
    filled.maxV = 0.5f;
    batch.draw(filled);

    QuadDraw water = square(80, 10, 120, 50);
    water.texture = filled.texture;
    water.color = rgb(255, 255, 255);
    // The water line is given in the same coordinates as the corners, before the view flips them:
    // y 15 is under water and y 25 is not.
    water.waterY = 20.0f;
    water.waterColor = rgb(0, 0, 255);
    batch.draw(water);

    // A flat quad that is rotated by 45 degrees and clipped by the water line as well.
    QuadDraw diamond;
    diamond.corners = {QuadCorner{{140, 10}, {}}, QuadCorner{{155, 25}, {}}, QuadCorner{{140, 40}, {}},
                       QuadCorner{{125, 25}, {}}};
    diamond.color = rgb(0, 255, 0);
    diamond.waterY = 25.0f;
    // Green multiplied by yellow would still be green. The yellow expected at (140, 18) therefore
    // means that waterColor replaces the quad's colour below the line.
    diamond.waterColor = rgb(255, 255, 0);
    batch.draw(diamond);
    batch.flush();

    EXPECT_TRUE(near(at(30, 15), rgb(255, 0, 0)));
    EXPECT_TRUE(near(at(30, 28), rgb(255, 0, 0)));
    EXPECT_TRUE(near(at(30, 33), rgb(0, 0, 0)));
    EXPECT_TRUE(near(at(30, 45), rgb(0, 0, 0)));

    EXPECT_TRUE(near(at(100, 15), rgb(0, 0, 255)));
    EXPECT_TRUE(near(at(100, 25), rgb(255, 255, 255)));
    EXPECT_TRUE(near(at(100, 45), rgb(255, 255, 255)));

    EXPECT_TRUE(near(at(140, 30), rgb(0, 255, 0)));
    EXPECT_TRUE(near(at(140, 18), rgb(255, 255, 0)));
    // This point is inside the diamond's bounding box but outside the diamond: it is 10 + 13 = 23
    // away from the centre (140, 25), counted along both axes, and the edge is at 15.
    EXPECT_TRUE(near(at(150, 38), rgb(0, 0, 0)));
}

TEST_F(DrawBatchTest, UprightQuadsAreCopiedAndTurnedOnesOfOneTextureShareASubmit) {
    std::vector<std::uint8_t> white(4 * 4 * 3, 255);
    auto a = Texture::fromRgb24(4, 4, white, RowOrder::BottomFirst);
    auto b = Texture::fromRgb24(4, 4, white, RowOrder::BottomFirst);
    ASSERT_TRUE(a && b);
    DrawBatch batch(device->renderer());
    batch.setView(pixelView());
    auto diamond = [](float x, float y) {
        QuadDraw q;
        q.corners = {QuadCorner{{x, y - 3}, {0, 0}}, QuadCorner{{x + 3, y}, {1, 0}},
                     QuadCorner{{x, y + 3}, {1, 1}}, QuadCorner{{x - 3, y}, {0, 1}}};
        return q;
    };
    for (int i = 0; i < 10; ++i) {
        QuadDraw upright = square(i * 5.0f, 0, i * 5.0f + 4, 4);
        upright.texture = a.value()->deviceTexture(*device);
        batch.draw(upright);
    }
    // Read before any flush: copies are counted as soon as they are drawn, and none of the upright
    // quads went into a submit.
    EXPECT_EQ(batch.rectangleCopies(), 10);
    EXPECT_EQ(batch.submits(), 0);
    for (int i = 0; i < 10; ++i) {
        QuadDraw turned = diamond(10.0f + i * 7, 30);
        turned.texture = a.value()->deviceTexture(*device);
        batch.draw(turned);
    }
    QuadDraw other = diamond(10, 60);
    other.texture = b.value()->deviceTexture(*device);
    batch.draw(other);
    batch.flush();
    // The ten turned quads of texture a make one submit; the change to texture b starts the
    // second.
    EXPECT_EQ(batch.submits(), 2);

    // Fully transparent and fully clipped quads add nothing.
    QuadDraw hidden = diamond(10, 90);
    hidden.color.a = 0;
    batch.draw(hidden);
    QuadDraw empty = diamond(20, 90);
    // The quad's v runs from 0 to 1, so a limit of -1 cuts all of it away.
    empty.maxV = -1.0f;
    batch.draw(empty);
    batch.flush();
    EXPECT_EQ(batch.submits(), 2);
    EXPECT_EQ(batch.rectangleCopies(), 10);
}

TEST_F(DrawBatchTest, OpaqueTexturesBlendOnlyWhereATintMakesThemTranslucent) {
    std::vector<std::uint8_t> white(4 * 4 * 3, 255);
    auto texture = Texture::fromRgb24(4, 4, white, RowOrder::BottomFirst);
    ASSERT_TRUE(texture);
    SDL_Texture* sdl = texture.value()->deviceTexture(*device);
    // Starts as the mode that is not expected, so a query that fails to write it cannot pass the
    // check.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(sdl, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    clear();
    DrawBatch batch(device->renderer());
    batch.setView(pixelView());
    struct Case {
        float x;
        bool turned;
        std::uint8_t alpha;
        Color32 seen;
    };
    // The four cases pair both drawing paths with an opaque and a translucent tint. The background
    // is black, so red at alpha 128 must come out near 128; an unblended draw would leave 255.
    const Case cases[] = {{5, false, 255, rgb(255, 0, 0)},
                          {45, false, 128, rgb(128, 0, 0)},
                          {85, true, 128, rgb(128, 0, 0)},
                          {125, true, 255, rgb(255, 0, 0)}};
    for (const Case& c : cases) {
        QuadDraw quad = square(c.x, 10, c.x + 30, 50);
        if (c.turned) {
            // A slanted left edge: not a rectangle, so it goes as triangles.
            quad.corners[3].position.x += 4.0f;
        }
        quad.texture = sdl;
        quad.color = rgb(255, 0, 0);
        quad.color.a = c.alpha;
        batch.draw(quad);
    }
    batch.flush();
    // The slant takes at most 4 pixels off the left edge, so the sample 15 pixels in lies inside
    // the turned quads too.
    for (const Case& c : cases) EXPECT_TRUE(near(at(static_cast<int>(c.x) + 15, 30), c.seen)) << c.x;
    // The texture is left as it was found.
    SDL_GetTextureBlendMode(sdl, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
}

TEST_F(DrawBatchTest, ConvexPolygonsAndTheClipRectangle) {
    clear();
    DrawBatch batch(device->renderer());
    batch.setView(pixelView());
    // A pentagon; the clip rectangle keeps only the columns left of x 30.
    const QuadCorner pentagon[] = {QuadCorner{{10, 10}, {}}, QuadCorner{{50, 10}, {}},
                                   QuadCorner{{60, 40}, {}}, QuadCorner{{30, 60}, {}},
                                   QuadCorner{{0, 40}, {}}};
    // Clip rectangles are in window pixels, not in the view's coordinates. This one covers columns
    // 0 to 29 at full height, so the flipped y makes no difference.
    const SDL_Rect left{0, 0, 30, kHeight};
    batch.setClipRect(&left);
    batch.drawConvex(nullptr, pentagon, rgb(255, 0, 255));
    // The clip is lifted before the flush, yet (40, 30), which is inside the pentagon, must stay
    // black: a shape keeps the clip that was set when it was drawn.
    batch.setClipRect(nullptr);
    batch.drawConvex(nullptr, std::span(pentagon, 2), rgb(255, 255, 255));  // too few corners: nothing
    batch.flush();
    EXPECT_TRUE(near(at(20, 30), rgb(255, 0, 255)));
    EXPECT_TRUE(near(at(10, 38), rgb(255, 0, 255)));
    EXPECT_TRUE(near(at(40, 30), rgb(0, 0, 0)));
    EXPECT_TRUE(near(at(20, 11), rgb(255, 0, 255)));
}

}  // namespace
}  // namespace host::test
