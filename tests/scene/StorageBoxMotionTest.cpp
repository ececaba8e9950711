// The storage box's column scroll (finger follow and spring-back) and its slide, as tables and runs.
#include "scene/StorageBoxMotion.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StorageBoxMotion, ElasticBlendsClampedAndSnapsWithinTheTolerance) {
    struct Case {
        float y, target, dt;
        float after;
        bool done;
    } cases[] = {
        {1.0f, 0.0f, 0.1f, 0.5f, false},     // half the gap at 5 x 0.1
        {1.0f, 0.0f, 0.3f, 0.0f, false},     // blend clamped to the whole gap; snapping waits a frame
        {-2.0f, 1.0f, 0.02f, -1.7f, false},  // upwards
        {0.004f, 0.0f, 0.02f, 0.0f, true},   // within 0.005: snapped
        {0.3f, 0.3f, 0.02f, 0.3f, true},
    };
    for (const Case& c : cases) {
        float y = c.y;
        EXPECT_EQ(StorageBoxMotion::Elastic(y, c.target, c.dt), c.done) << c.y << " -> " << c.target;
        EXPECT_NEAR(y, c.after, 1e-5f) << c.y << " -> " << c.target;
    }
}

TEST(StorageBoxMotion, FollowClosesTheGapUncappedAndStopsOnTheTarget) {
    struct Case {
        float y, target, dt;
        float after, v;
        bool done;
    } cases[] = {
        {0.0f, 1.0f, 0.01f, 1.0f / 3.0f, 1.0f / 0.03f, false},
        {0.0f, 1.0f, 0.05f, 1.0f, 1.0f / 0.03f, true},  // would pass: stops on it
        {0.0f, 30.0f, 0.01f, 10.0f, 1000.0f, false},    // no cap
        {2.0f, 1.0f, 0.01f, 2.0f - 1.0f / 3.0f, -1.0f / 0.03f, false},
        {2.0f, 1.0f, 0.05f, 1.0f, -1.0f / 0.03f, true},
        {1.0f, 1.0f, 0.02f, 1.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        float y = c.y;
        float v = 99.0f;
        EXPECT_EQ(StorageBoxMotion::Follow(y, c.target, c.dt, v), c.done) << c.y << " -> " << c.target;
        EXPECT_NEAR(y, c.after, 1e-3f) << c.y << " -> " << c.target;
        EXPECT_NEAR(v, c.v, 1e-2f) << c.y << " -> " << c.target;
    }
}

TEST(StorageBoxMotion, ASlideTakesHalfASecondAndReversesFromWhereItIs) {
    float offset = StorageBoxMotion::sbCloseX;
    int frames = 0;
    while (!StorageBoxMotion::Slide(offset, true, 0.05f)) ++frames;
    EXPECT_EQ(offset, StorageBoxMotion::sbOpenX);
    EXPECT_EQ(frames + 1, 10);

    // Pressed twice quickly: the shut slide starts from the offset reached so far.
    offset = 0.0f;
    for (int i = 0; i < 3; ++i) StorageBoxMotion::Slide(offset, true, 0.1f);
    EXPECT_NEAR(offset, 1.2f, 1e-5f);
    EXPECT_FALSE(StorageBoxMotion::Slide(offset, false, 0.1f));
    EXPECT_NEAR(offset, 0.8f, 1e-5f);
    // A long frame never leaves 0..2.
    EXPECT_TRUE(StorageBoxMotion::Slide(offset, false, 1.0f));
    EXPECT_EQ(offset, StorageBoxMotion::sbCloseX);
    EXPECT_TRUE(StorageBoxMotion::Slide(offset, true, 5.0f));
    EXPECT_EQ(offset, StorageBoxMotion::sbOpenX);
}

}  // namespace
