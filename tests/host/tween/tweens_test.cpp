/*
 * Runs tweens in a bare world with no rendering, where each step() advances them by a fixed 0.05
 * seconds, so a duration translates into a known number of frames. Tests start a tween on an
 * object, step the world, and compare the object's transform and the completion callbacks. The
 * easing curves are checked on their own at the end.
 */
#include "host/tween/tweens.hpp"

#include <gtest/gtest.h>

#include "host/host.hpp"

namespace host::test {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    static WorldConfig config() {
        WorldConfig c;
        c.frameDt = 0.05f;
        return c;
    }
    // The tweens are built on the world, so the world must be declared first: members are
    // constructed in this order and destroyed in reverse.
    World world{config()};
    Tweens tweens{world};
};

TEST_F(TweenTest, JumpReachesItsPointRisingOnTheWayAndCallsBackOnce) {
    Object* cup = world.createObject("Cup");
    cup->setPosition({0.0f, 0.0f, 0.0f});
    int calls = 0;
    float highest = 0.0f;
    tweens.jumpTo(*cup, {2.0f, -1.0f, -0.001f}, 0.6f, 1,
                  {.duration = 0.35f, .ease = Ease::Linear, .onComplete = [&] { ++calls; }});
    // Six frames make 0.30 of the 0.35 seconds, so no callback may come yet. The seventh frame,
    // after the loop, completes the jump.
    for (int i = 0; i < 6; ++i) {
        world.step();
        highest = std::max(highest, cup->position().y);
        EXPECT_EQ(calls, 0);
    }
    // Half-way the hop adds its full power to the straight path (-0.5 there).
    EXPECT_GT(highest, 0.0f);
    world.step();
    EXPECT_EQ(calls, 1);
    // Compared exactly: the last step must put the cup on the target itself, without leftover
    // rounding.
    EXPECT_EQ(cup->position(), (Vec3{2.0f, -1.0f, -0.001f}));
    world.run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutCallingBack) {
    Object* cup = world.createObject("Cup");
    bool called = false;
    TweenId id = tweens.jumpTo(*cup, {1.0f, 0.0f, 0.0f}, 1.0f, 2,
                               {.duration = 1.0f, .onComplete = [&] { called = true; }});
    world.step();
    cup->destroy();
    // 40 frames are 2 seconds, twice the duration, so a tween that outlived its cup would have
    // called back by now.
    world.run(40);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tweens.running(id));
}

TEST_F(TweenTest, MoveAndScaleRunTogetherAndOtherWritersAreOverwrittenUntilTheExactEnd) {
    Object* parent = world.createObject("Bin");
    parent->setPosition({5.0f, 0.0f, 0.0f});
    Object* cup = world.createObject("Cup", parent);
    tweens.moveLocalTo(*cup, {1.0f, 1.0f, 0.0f}, {.duration = 0.5f, .ease = Ease::InOutQuad});
    tweens.scaleTo(*cup, {0.2f, 0.2f, 1.0f}, {.duration = 0.5f});
    world.step();
    // A move that added small steps to the current position would stay near -30. The next frame
    // must write the tween's own position instead.
    cup->setLocalPosition({-30.0f, 0.0f, 0.0f});
    world.step();
    EXPECT_GT(cup->localPosition().x, -1.0f);
    world.run(10);
    EXPECT_EQ(cup->localPosition(), (Vec3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(cup->position(), (Vec3{6.0f, 1.0f, 0.0f}));
    EXPECT_EQ(cup->localScale(), (Vec3{0.2f, 0.2f, 1.0f}));
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenAndKillCanComplete) {
    Object* cup = world.createObject("Cup");
    std::vector<int> order;
    tweens.moveTo(*cup, {1.0f, 0.0f, 0.0f},
                  {.duration = 0.1f, .onComplete = [&] {
                       order.push_back(1);
                       // This adds a tween from inside another's completion, while the tweens are
                       // being stepped, so the list must stand being changed at that point.
                       tweens.moveTo(*cup, {1.0f, 2.0f, 0.0f},
                                     {.duration = 0.1f, .onComplete = [&] { order.push_back(2); }});
                   }});
    world.run(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(cup->position(), (Vec3{1.0f, 2.0f, 0.0f}));

    TweenId id = tweens.moveTo(*cup, {9.0f, 9.0f, 0.0f},
                               {.duration = 10.0f, .onComplete = [&] { order.push_back(3); }});
    // Killing with true puts the cup on its target and calls back at once, without a frame in
    // between. Repeating it on the finished id does nothing, so the order stays at three entries.
    tweens.kill(id, true);
    EXPECT_EQ(cup->position(), (Vec3{9.0f, 9.0f, 0.0f}));
    EXPECT_EQ(order.back(), 3);
    tweens.kill(id, true);
    EXPECT_EQ(order.size(), 3u);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop takes the curves by number up to OutBack; one declared after it would need this
    // bound moved.
    for (int e = 0; e <= static_cast<int>(Ease::OutBack); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(applyEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f);
        EXPECT_EQ(applyEase(static_cast<Ease>(e), 1.0f), 1.0f);
        // Progress past the end is held at 1, so a long frame cannot overshoot the target.
        EXPECT_EQ(applyEase(static_cast<Ease>(e), 7.0f), 1.0f);
    }
    EXPECT_FLOAT_EQ(applyEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(applyEase(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
}  // namespace host::test
