// The camera's follow, glide and edge-scroll steps, as tables and as runs over many frames.
#include "scene/CameraMotion.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One step at 60 frames per second. The glide's decay factor 1 - 2 * kFrame is then 29/30 per
// frame.
constexpr float kFrame = 1.0f / 60.0f;

TEST(CameraMotion, FollowSpeedClosesTheGapAndIsCapped) {
    struct Case {
        float x, target, speed;
    } cases[] = {
        {10.0f, 10.0f, 0.0f},   // on the target
        {10.0f, 10.3f, 10.0f},  // 0.3 units over 0.03 s
        {10.0f, 9.7f, -10.0f},  // to the left: negative
        {10.0f, 12.4f, 80.0f},  // exactly the cap
        {10.0f, 40.0f, 80.0f},  // far away: capped
        {10.0f, -30.0f, -80.0f},
    };
    for (const Case& c : cases) {
        // The speed is the gap divided by 0.03 s, held within 80 either way: from 10 to -30 the
        // gap of -40 would give about -1333 and is cut to -80.
        EXPECT_NEAR(CameraMotion::FollowSpeed(c.x, c.target), c.speed, 1e-3f) << c.x << " -> " << c.target;
    }
}

// Standing exactly on the target does not count as passed, but a speed of zero does, wherever the
// camera is. A follow that lands exactly on its target thus ends one frame later, when its speed
// comes out as zero.
TEST(CameraMotion, FollowPassedOnlyBeyondTheTargetInItsDirection) {
    struct Case {
        float v, target, newX;
        bool passed;
    } cases[] = {
        {5.0f, 10.0f, 9.9f, false},   {5.0f, 10.0f, 10.1f, true}, {5.0f, 10.0f, 10.0f, false},
        {-5.0f, 10.0f, 10.1f, false}, {-5.0f, 10.0f, 9.9f, true}, {0.0f, 10.0f, 3.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CameraMotion::FollowPassed(c.v, c.target, c.newX), c.passed) << c.v << " " << c.newX;
    }
}

TEST(CameraMotion, FollowOfAFarTargetRunsAtTheCapAndEndsOnItExactly) {
    float x = 0.0f;
    const float target = 20.0f;
    int frames = 0;
    // The limit keeps a follow that never arrives from hanging the test.
    for (; frames < 1000; ++frames) {
        const float v = CameraMotion::FollowSpeed(x, target);
        const float before = x;
        x += v * kFrame;
        EXPECT_LE(x - before, CameraMotion::MAX_CAMERA_MOVE_V * kFrame + 1e-4f);
        if (CameraMotion::FollowPassed(v, target, x)) {
            // The last step may overshoot, so the position is set to the target instead of keeping
            // the computed value.
            x = target;
            break;
        }
    }
    EXPECT_EQ(x, target);
    // 20 units at 80 per second take a quarter of a second, plus the slower last stretch.
    EXPECT_GE(frames, 15);
    // At the cap a frame covers 1.33 units. Once the gap is under 2.4, each frame closes 5/9 of
    // what is left, so the end takes extra frames but not many.
    EXPECT_LT(frames, 60);
}

TEST(CameraMotion, AFlingHalvesRoughlyEveryThirdOfASecondThenLosesAUnitPerFrameAndStops) {
    float v = 60.0f;
    int frames = 0;
    while (v > 30.0f) {
        ASSERT_TRUE(CameraMotion::Glide(v, kFrame));
        ++frames;
    }
    // Multiplying by 29/30 each frame, 60 falls to 30 in 21 frames, which is 0.35 s.
    EXPECT_NEAR(frames * kFrame, 0.35f, 0.05f);

    // Below 20 each frame takes one unit more than the decay alone.
    while (v >= CameraMotion::GLIDE_SLOW_V) ASSERT_TRUE(CameraMotion::Glide(v, kFrame));
    float before = v;
    ASSERT_TRUE(CameraMotion::Glide(v, kFrame));
    EXPECT_NEAR(v, before * (1.0f - 2.0f * kFrame) - 1.0f, 1e-4f);

    int slowFrames = 0;
    while (CameraMotion::Glide(v, kFrame)) {
        EXPECT_GE(std::fabs(v), CameraMotion::GLIDE_STOP_V - 1.0f);
        // From about 18, some 14 frames are enough to use up the speed, so 60 is a generous limit
        // against an endless glide.
        ASSERT_LT(++slowFrames, 60);
    }
    EXPECT_EQ(v, 0.0f);
}

TEST(CameraMotion, AGlideToTheLeftSlowsTowardsZeroFromBelow) {
    float v = -19.0f;
    ASSERT_TRUE(CameraMotion::Glide(v, kFrame));
    // The extra unit is taken off the size of the speed, so it is added here: -19 becomes about
    // -17.37.
    EXPECT_NEAR(v, -19.0f * (1.0f - 2.0f * kFrame) + 1.0f, 1e-4f);
    v = -2.01f;
    // The step alone would leave about -0.94; the glide reports its end and sets the speed to
    // exactly zero.
    EXPECT_FALSE(CameraMotion::Glide(v, kFrame));
    EXPECT_EQ(v, 0.0f);
}

// Speed rises linearly to 8 over each 200-pixel area: at 900 it is 8 * 100 / 200 = 4. The inner
// borders 200 and 800 belong to the areas, so they report scrolling at speed zero. An open box
// switches off the right area only.
TEST(CameraMotion, EdgeScrollGrowsTowardsTheEdgeAndSkipsTheRightWhileTheBoxIsOpen) {
    // A 1000-pixel screen: the areas end at 200 and begin at 800.
    struct Case {
        float x;
        bool boxOpen;
        bool scrolls;
        float v;
    } cases[] = {
        {0.0f, false, true, -8.0f},   {100.0f, false, true, -4.0f}, {200.0f, false, true, 0.0f},
        {201.0f, false, false, 0.0f}, {500.0f, false, false, 0.0f}, {799.0f, false, false, 0.0f},
        {800.0f, false, true, 0.0f},  {900.0f, false, true, 4.0f},  {1000.0f, false, true, 8.0f},
        {1000.0f, true, false, 0.0f}, {100.0f, true, true, -4.0f},
    };
    for (const Case& c : cases) {
        float v = 123.0f;
        EXPECT_EQ(CameraMotion::EdgeScroll(c.x, 200.0f, 800.0f, 1000.0f, c.boxOpen, v), c.scrolls)
            << c.x << (c.boxOpen ? " open" : " shut");
        // The speed is compared only when a scroll is reported; otherwise the result alone counts.
        if (c.scrolls) {
            EXPECT_NEAR(v, c.v, 1e-4f) << c.x;
        }
    }
}

}  // namespace
