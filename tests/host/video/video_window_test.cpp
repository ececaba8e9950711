/*
 * Opens a headless window on a world, plays a red clip through the shared video screen and reads
 * the window's centre pixel during play and after a tap.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "clip_folder.hpp"
#include "host/video/video_screen.hpp"
#include "host/window/sdl_window.hpp"

namespace host::video {
namespace {

class VideoWindowTest : public testing::ClipFolder {};

// The window's frame shows the video over the scene while it plays, and the scene again after a tap.
TEST_F(VideoWindowTest, WindowDrawsThePlayingVideo) {
    if (!makeClip("PeloH.mp4")) GTEST_SKIP() << "the ffmpeg tool is not available";
    // The dummy driver needs no display. It has to be chosen before the window is opened.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    World world;
    SdlWindow window{WindowOptions{.headless = true}};
    ASSERT_TRUE(window.open(world, 320, 240));
    world.addSystem(videoScreen());
    ASSERT_TRUE(videoScreen().play("PeloH.mp4"));
    auto centre = [&] {
        auto pixels = window.device()->readPixelsRgb24(160, 120, 1, 1, false);
        // A failed read gives empty bytes, which the size checks catch before any index is used.
        return pixels.ok() ? *pixels : Bytes{};
    };
    world.step();
    Bytes playing = centre();
    ASSERT_EQ(playing.size(), 3u);
    EXPECT_GT(playing[0], 200);
    EXPECT_LT(playing[1], 60);
    world.input().press(0, {160.0f, 120.0f});
    world.step();
    EXPECT_FALSE(videoScreen().playing());
    // One more frame is drawn after the cancelling step, so the pixel read next belongs to a frame
    // without the video.
    world.step();
    Bytes after = centre();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_LT(after[0], 200);
    // The shared screen outlives this test's world, so it is taken out before the world goes.
    world.removeSystem(videoScreen());
}

}  // namespace
}  // namespace host::video
