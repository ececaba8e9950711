/*
 * Runs blinking eyes, waving hands and turning rays on bare objects and reads the results back
 * from the child transforms. The tests add a component to a parent with named children, step the
 * world 1/60 s at a time and compare scales and rotations with the values due at that time. The
 * wait before a blink may be 3 or 4 s, so the tests accept both or search a stretch of frames
 * instead of expecting one exact frame.
 */
#include <vector>

#include "tests/views/map/DecorationFixture.hpp"
#include "views/map/MapViewBlinker.hpp"
#include "views/map/MapViewCat.hpp"
#include "views/map/MapViewCharacter.hpp"
#include "views/map/MapViewSunMoon.hpp"

namespace maptest {
namespace {

using BlinkAndWaveTest = DecorationFixture;

TEST(MapViewBlinkerCurve, TheEyeClosesToATenthAndOpensAgain) {
    struct Case {
        float t, scale;
    };
    // The points lie on two straight lines that meet at t 0.5. At t 0.25 the eye is halfway to
    // closed: 1 - 0.9 * 0.5 = 0.55.
    for (const Case& c :
         std::vector<Case>{{0.0f, 1.0f}, {0.25f, 0.55f}, {0.5f, 0.1f}, {0.75f, 0.55f}, {1.0f, 1.0f}}) {
        EXPECT_NEAR(MapViewBlinker::EyeScaleAt(c.t), c.scale, 1e-5f) << "t " << c.t;
    }
}

TEST_F(BlinkAndWaveTest, ACharacterWavesOncePerSecondAndBlinksAtOnceThenEveryThreeOrFourSeconds) {
    host::Object* kid = Make("Character1", nullptr, {"LeftHand", "RightHand", "Eye"});
    auto* character = kid->addComponent<MapViewCharacter>();
    const host::Object* eye = kid->findChild("Eye");
    const host::Object* left = kid->findChild("LeftHand");
    const host::Object* right = kid->findChild("RightHand");

    // The blink starts in the first frame: closed near 0.1 s, open again after 0.2 s.
    Frames(FramesOf(0.1) + 1);
    EXPECT_TRUE(character->isBlink);
    EXPECT_LT(eye->localScale().y, 0.2f);
    Frames(FramesOf(0.15));
    EXPECT_FALSE(character->isBlink);
    EXPECT_FLOAT_EQ(eye->localScale().y, 1.0f);
    // A new wait of 3 or 4 s, already running for a frame or two.
    EXPECT_GT(character->blinkTimer, 2.9f);
    EXPECT_LE(character->blinkTimer, 4.0f);

    // The hands at times within the second swing (the clock has run 0.25 s): left -2..2, right -9..9.
    struct Case {
        double at;
        float leftAngle, rightAngle;
    };
    // `at` counts from the start while Frames only adds, so `now` keeps the time reached and each
    // case steps the difference: 15, 15 and then 30 frames.
    double now = 0.25;
    for (const Case& c : std::vector<Case>{{0.5, 2.0f, 9.0f}, {0.75, 0.0f, 0.0f}, {1.25, 0.0f, 0.0f}}) {
        Frames(FramesOf(c.at - now));
        now = c.at;
        EXPECT_NEAR(Signed(left->localRotation()), c.leftAngle, 0.2f) << "at " << c.at;
        // The right hand swings 4.5 times as far in the same time, so being a frame off shifts it
        // more; hence the wider tolerance.
        EXPECT_NEAR(Signed(right->localRotation()), c.rightAngle, 0.7f) << "at " << c.at;
    }

    // The next blink comes 3 or 4 s after the first, and the hands keep waving through it.
    Frames(FramesOf(3.0 - 0.25 - 1.0) - 2);
    // The clock now stands two frames short of 3 s, before the earliest second blink.
    EXPECT_FALSE(character->isBlink);
    bool blinked = false;
    float lastLeft = left->localRotation();
    bool handsMovedInBlink = false;
    // Searching 1.6 s from here reaches past 4.5 s, which covers the longer wait too.
    for (int i = 0; i < FramesOf(1.6) && !blinked; ++i) {
        Frames(1);
        if (character->isBlink) {
            // Three frames are well within a blink of 0.2 s (12 frames), so the angle read next
            // belongs to the blink; `lastLeft` is from the frame before it began.
            Frames(3);
            handsMovedInBlink = left->localRotation() != lastLeft;
            blinked = true;
        }
        lastLeft = left->localRotation();
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(handsMovedInBlink);
}

TEST_F(BlinkAndWaveTest, TheCatAndTheSunWaitThreeOrFourSecondsBeforeTheirFirstBlink) {
    host::Object* catObj = Make("Cat1", nullptr, {"Eye"});
    host::Object* sunObj = Make("Sun", nullptr, {"Eye", "Light"});
    const std::vector<const MapViewBlinker*> blinkers{catObj->addComponent<MapViewCat>(),
                                                      sunObj->addComponent<MapViewSunMoon>()};
    // -1 means no blink seen yet. A blinker that never blinks keeps it and fails both windows
    // below.
    std::vector<int> firstBlinkFrame(blinkers.size(), -1);
    for (int frame = 1; frame <= FramesOf(4.5); ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < blinkers.size(); ++i) {
            if (blinkers[i]->isBlink && firstBlinkFrame[i] < 0) firstBlinkFrame[i] = frame;
        }
    }
    for (int frame : firstBlinkFrame) {
        // One frame of slack for the countdown: 180 or 181 frames count as three seconds, 240 or
        // 241 as four.
        const bool afterThree = frame >= FramesOf(3.0) && frame <= FramesOf(3.0) + 1;
        const bool afterFour = frame >= FramesOf(4.0) && frame <= FramesOf(4.0) + 1;
        EXPECT_TRUE(afterThree || afterFour) << "first blink in frame " << frame;
    }
}

TEST_F(BlinkAndWaveTest, TheSunsRaysTurnClockwiseTenDegreesASecond) {
    host::Object* sunObj = Make("Sun", nullptr, {"Eye", "Light"});
    sunObj->addComponent<MapViewSunMoon>();
    Frames(FramesOf(1.0));
    // The rotation reads back as 350, which Signed turns into -10. After two more seconds the
    // total is three, hence -30 below.
    EXPECT_NEAR(Signed(sunObj->findChild("Light")->localRotation()), -10.0f, 0.05f);
    Frames(FramesOf(2.0));
    EXPECT_NEAR(Signed(sunObj->findChild("Light")->localRotation()), -30.0f, 0.05f);
}

TEST_F(BlinkAndWaveTest, WithoutAnEyeOrRaysNothingBreaks) {
    host::Object* bare = Make("Moon");
    bare->addComponent<MapViewSunMoon>();
    Make("Cat2")->addComponent<MapViewCat>();
    Make("Character3")->addComponent<MapViewCharacter>();
    // Five seconds outlast the longest wait, so the blinks also come due with no eye to scale.
    Frames(FramesOf(5.0));
    // With no "Light" child the turn must not fall on the object itself.
    EXPECT_FLOAT_EQ(bare->localRotation(), 0.0f);
}

}  // namespace
}  // namespace maptest
