/*
 * Checks the crop calculation on plain numbers, then plays small generated clips through the
 * player without a screen. The player is driven by hand: play() opens a file and decodes its first
 * picture, step() advances by a frame time, and tap() cancels. Failures are checked through the
 * return value and the captured log. Tests that need a clip are skipped when it cannot be made.
 */
#include "host/video/video_player.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "clip_folder.hpp"

namespace host::video {
namespace {

TEST(FillCropTest, KeepsTheAspectRatioAndCropsTheOverflow) {
    struct Case {
        int pictureWidth, pictureHeight, screenWidth, screenHeight;
        CropRect expected;
    };
    // The crop is the largest centred part with the screen's shape. For 1280 x 720 on 720 x 1280
    // the width is 720 * 720 / 1280 = 405 and the left edge (1280 - 405) / 2 = 437.5, cut to 437.
    // A zero size on either side gives an empty crop.
    const Case cases[] = {
        {1280, 720, 1920, 1080, {0, 0, 1280, 720}},
        // A landscape clip on a portrait screen keeps its middle column.
        {1280, 720, 720, 1280, {437, 0, 405, 720}},
        // A 4:3 clip on a wide screen loses top and bottom.
        {640, 480, 1280, 720, {0, 60, 640, 360}},
        {640, 480, 480, 640, {140, 0, 360, 480}},
        {0, 480, 1280, 720, {}},
        {640, 480, 0, 720, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillCrop(c.pictureWidth, c.pictureHeight, c.screenWidth, c.screenHeight), c.expected)
            << c.pictureWidth << "x" << c.pictureHeight << " on " << c.screenWidth << "x" << c.screenHeight;
    }
}

class VideoPlayerTest : public testing::ClipFolder {
  protected:
    VideoPlayer player;
};

TEST_F(VideoPlayerTest, MissingFileIsReportedAndNothingPlays) {
    EXPECT_FALSE(player.play("PeloH.mp4"));
    EXPECT_FALSE(player.playing());
    EXPECT_TRUE(player.picture().empty());
    EXPECT_NE(logged.find("video not found: PeloH.mp4"), std::string::npos) << logged;
    // Stepping and tapping must be harmless when nothing was opened.
    player.step(1.0f / 60.0f);
    player.tap();
}

TEST_F(VideoPlayerTest, DamagedFileIsReportedAndNothingPlays) {
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before play() opens it.
    std::ofstream(folder + "PeloM.mp4") << "not a video at all";
    EXPECT_FALSE(player.play("PeloM.mp4"));
    EXPECT_FALSE(player.playing());
    EXPECT_NE(logged.find("video not played: "), std::string::npos) << logged;
}

TEST_F(VideoPlayerTest, PlaysInFrameTimeAndEnds) {
    if (!makeClip("PeloL.mp4")) GTEST_SKIP() << "the ffmpeg tool is not available";
    ASSERT_TRUE(player.play("PeloL.mp4")) << logged;
    ASSERT_EQ(player.pictureWidth(), 64);
    ASSERT_EQ(player.pictureHeight(), 36);
    // Three bytes a pixel with no padding between rows: 6912 bytes.
    ASSERT_EQ(player.picture().size(), 64u * 36u * 3u);
    // The clip is compressed with loss, so pure red comes back only approximately.
    EXPECT_NEAR(player.picture()[0], 255, 12);
    EXPECT_NEAR(player.picture()[1], 0, 12);
    // The visible width is 36 * 36 / 64 = 20.25 columns, kept as 20, and the left edge is (64 -
    // 20) / 2 = 22.
    EXPECT_EQ(player.crop(36, 64), (CropRect{22, 0, 20, 36}));
    EXPECT_EQ(VideoPlayer::kBackground, kWhite);

    int frames = 0;
    // The limit of 600 steps, ten seconds of play, turns a clip that never ends into a failure
    // instead of a hang.
    while (player.playing() && frames < 600) {
        player.step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_FALSE(player.playing());
    // One second of clip at 60 steps a second, 30 pictures.
    EXPECT_NEAR(frames, 60, 3);
    EXPECT_NEAR(player.picturesDecoded(), 30, 1);
}

TEST_F(VideoPlayerTest, LongFrameCatchesUpBoundedAndTapCancels) {
    if (!makeClip("PeloH.mp4")) GTEST_SKIP() << "the ffmpeg tool is not available";
    ASSERT_TRUE(player.play("PeloH.mp4"));
    player.step(10.0f);
    EXPECT_TRUE(player.playing());
    // The 1 is the picture decoded by play(). Ten seconds would cover the whole clip, but one step
    // decodes no more than the limit, so the clip is still playing.
    EXPECT_EQ(player.picturesDecoded(), 1 + VideoPlayer::kMaxPicturesPerStep);
    player.tap();
    EXPECT_FALSE(player.playing());
    EXPECT_TRUE(player.picture().empty());
}

}  // namespace
}  // namespace host::video
