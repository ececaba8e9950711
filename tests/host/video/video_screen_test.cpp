/*
 * Draws a two-coloured clip on headless devices of several shapes and finds the colour edge in the
 * pixels to tell cropping from stretching. The other tests add the screen to a world as a system,
 * so that world steps advance the clip and deliver the tap that cancels it. A screen must be
 * removed from its world before it is destroyed.
 */
#include "host/video/video_screen.hpp"

#include <gtest/gtest.h>

#include "clip_folder.hpp"
#include "host/render/render_device.hpp"

namespace host::video {
namespace {

class VideoScreenTest : public testing::ClipFolder {};

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const Bytes& pixels, int width, int x, int y) {
    // Rows are packed without padding, three bytes a pixel. In a picture 320 wide, pixel (1, 1)
    // starts at byte (320 + 1) * 3 = 963.
    std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

TEST_F(VideoScreenTest, FillsTheScreenCroppingTheOverflow) {
    if (!makeClip("PeloM.mp4", true)) GTEST_SKIP() << "the ffmpeg tool is not available";
    struct Case {
        int width, height;
        // Fraction of the screen's width where blue turns red. Stretching would put it at 26/64 on every
        // screen; a portrait screen shows only the clip's middle 20 columns, from column 22.
        double edge;
    };
    // On 180 x 320 the clip shows 36 * 180 / 320 = 20.25 columns, and blue fills about 4 of them.
    // The 400 x 100 screen loses only rows, so its edge stays at 26/64.
    for (Case c : {Case{320, 180, 26.0 / 64}, Case{180, 320, 4.0 / 20.25}, Case{400, 100, 26.0 / 64}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        WindowOptions options;
        options.headless = true;
        options.width = c.width;
        options.height = c.height;
        auto device = RenderDevice::create(options);
        if (!device) GTEST_SKIP() << device.error();
        VideoScreen screen;
        ASSERT_TRUE(screen.play("PeloM.mp4")) << logged;
        screen.drawOn(**device);
        // The size is taken from the device, so the sampling follows the surface it really has.
        int width = (*device)->width();
        int height = (*device)->height();
        auto pixels = (*device)->readPixelsRgb24(0, 0, width, height, false);
        ASSERT_TRUE(pixels.ok()) << pixels.error();
        // Corners are covered by the picture (no white border), blue on the left, red on the right.
        for (int y : {1, height / 2, height - 2}) {
            Rgb left = pixelAt(*pixels, width, 1, y);
            Rgb right = pixelAt(*pixels, width, width - 2, y);
            EXPECT_GT(left.b, 200);
            EXPECT_LT(left.r, 60);
            EXPECT_GT(right.r, 200);
            EXPECT_LT(right.b, 60);
        }
        // One sample is halfway into the blue part, the other a quarter into the red. On the 180
        // wide screen they are x = 17 and x = 71. A stretched clip would turn red only at about
        // 73, so the second sample would catch it.
        Rgb beforeEdge = pixelAt(*pixels, width, static_cast<int>(width * c.edge / 2), height / 2);
        Rgb afterEdge =
            pixelAt(*pixels, width, static_cast<int>(width * (c.edge + (1 - c.edge) / 4)), height / 2);
        EXPECT_GT(beforeEdge.b, 150);
        EXPECT_GT(afterEdge.r, 150);
    }
}

TEST_F(VideoScreenTest, StepsInFrameTimeAndATapCancels) {
    if (!makeClip("PeloL.mp4")) GTEST_SKIP() << "the ffmpeg tool is not available";
    World world;
    VideoScreen screen;
    world.addSystem(screen);
    ASSERT_TRUE(screen.play("PeloL.mp4"));
    // At 60 steps a second, ten steps are a sixth of a second, about five pictures of a 30 a
    // second clip.
    world.run(10);
    EXPECT_TRUE(screen.playing());
    EXPECT_GT(screen.player().picturesDecoded(), 3);
    world.input().press(0, {5.0f, 5.0f});
    // The press is only queued input until this step hands it to the systems.
    world.step();
    EXPECT_FALSE(screen.playing());
    // The screen is declared after the world and so destroyed before it; the world must not keep
    // it as a system.
    world.removeSystem(screen);
}

TEST_F(VideoScreenTest, EndsByItselfWithoutADevice) {
    if (!makeClip("PeloH.mp4")) GTEST_SKIP() << "the ffmpeg tool is not available";
    World world;
    VideoScreen screen;
    world.addSystem(screen);
    ASSERT_TRUE(screen.play("PeloH.mp4"));
    // Ten steps more than the 60 that one second needs at 60 a second, and no device is ever
    // attached.
    world.run(70);
    EXPECT_FALSE(screen.playing());
    world.removeSystem(screen);
}

}  // namespace
}  // namespace host::video
