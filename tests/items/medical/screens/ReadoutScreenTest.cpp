// The medical screens' shared readouts: starts within their ranges, steps at the period within the bounds,
// the same seed giving the same run, and the displays and heart trace of a screen started and stopped.
#include <gtest/gtest.h>

#include <vector>

#include "items/medical/screens/ReadoutScreen.hpp"
#include "items/medical/screens/WanderingReadouts.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

using Readouts = WanderingReadouts;

// The upper end of a start range is left out: {60, 61} can only start at 60 and {98, 99} only at
// 98. That makes two of the three readouts predictable and puts them at or next to a bound.
TEST(WanderingReadouts, StartWithinTheirRangesAndStepWithinTheBoundsAtThePeriod) {
    host::Random random(7);
    Readouts readouts({60, 99}, {{70, 89}, {60, 61}, {98, 99}});
    // Fifty starts from one generator try many draws, so a start outside its range is unlikely to
    // slip through.
    for (int run = 0; run < 50; ++run) {
        readouts.Start(random);
        EXPECT_GE(readouts.Value(0), 70);
        EXPECT_LT(readouts.Value(0), 89);
        EXPECT_EQ(readouts.Value(1), 60);
        EXPECT_EQ(readouts.Value(2), 98);
    }
    // Readouts at the bounds stay inside them, however long they wander.
    bool movedOff = false;
    for (int step = 0; step < 500; ++step) {
        const int before = readouts.Value(0);
        readouts.Step(random);
        movedOff |= readouts.Value(0) != before;
        for (int value : readouts.Values()) {
            EXPECT_GE(value, 60);
            EXPECT_LE(value, 99);
        }
        // One step changes a readout by at most 2 either way, and holding it within the bounds can
        // only make the change smaller.
        EXPECT_LE(std::abs(readouts.Value(0) - before), 2);
    }
    EXPECT_TRUE(movedOff);

    // The step waits for the full period and restarts the timer.
    readouts.Start(random);
    // The period is 0.2 s: 0.1 and 0.09 add up to 0.19 and return false, and the last 0.01
    // completes it. The timer then reads exactly 0, ready for a new full period.
    EXPECT_FALSE(readouts.Advance(0.1f, random));
    EXPECT_FALSE(readouts.Advance(0.09f, random));
    EXPECT_TRUE(readouts.Advance(0.01f, random));
    EXPECT_EQ(readouts.timer, 0.0f);

    // Zero is the display's rest value and is not held to the bounds, so even readouts limited to
    // 60 and above go to 0.
    readouts.Zero();
    EXPECT_EQ(readouts.Values()[0] + readouts.Values()[1] + readouts.Values()[2], 0);
}

// The generator and the readouts are made anew in each run, so the seed is the only thing that
// differs. The values are noted after every frame of 0.05 s, stepped or not, so a step at a
// different time would show as well as a different value.
TEST(WanderingReadouts, TheSameSeedWandersTheSameWay) {
    auto run = [](std::uint64_t seed) {
        host::Random random(seed);
        Readouts readouts({0, 99}, {{10, 30}, {30, 60}, {60, 90}, {10, 89}});
        readouts.Start(random);
        std::vector<int> seen;
        for (int frame = 0; frame < 100; ++frame) {
            readouts.Advance(0.05f, random);
            seen.insert(seen.end(), readouts.Values().begin(), readouts.Values().end());
        }
        return seen;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

// Adds nothing of its own; it lends the shared helpers for digits, displays and frame animations
// to the tests of a whole screen.
class ReadoutScreens : public MedicalFixture {};

// Ranges one wide fix the starts at 5 and 42, so the exact text can be checked: 5 is drawn as
// "05". Find must come before Start, as it ties the screen to its displays and trace.
TEST_F(ReadoutScreens, StartDrawsPaddedDigitsAndRunsTheTraceStopShowsZerosAtRest) {
    host::Object* screenObject = world.createObject("Screen");
    SpriteAssets* digits = Digits(screenObject);
    Displays(screenObject, 2);
    FrameAnimation* ecg = Frames(Child(screenObject, "ECG"), 4);
    ReadoutScreen screen({0, 99}, {{5, 6}, {42, 43}});
    screen.Find(screenObject, digits);

    screen.Start(world.random());
    EXPECT_EQ(Shown(screenObject, 1), "05");
    EXPECT_EQ(Shown(screenObject, 2), "42");
    EXPECT_TRUE(ecg->isPlaying);
    EXPECT_FALSE(ecg->isLoop);

    // Lets a few frames go by so that Stop acts on a running screen; the trace must end on frame 0
    // wherever it had got to.
    Frames(3);
    screen.Stop();
    EXPECT_EQ(Shown(screenObject, 1), "00");
    EXPECT_EQ(Shown(screenObject, 2), "00");
    EXPECT_FALSE(ecg->isPlaying);
    EXPECT_EQ(ecg->curFrame, 0);
}

// Values are kept apart from their drawing, so the readouts go on counting when there is nothing
// to draw on. One range means one display is looked for, hence the single message naming Num1.
TEST_F(ReadoutScreens, AScreenWithoutDisplaysTraceOrDigitsStillCountsAndNamesTheMissingDisplay) {
    host::Object* bare = world.createObject("Bare");
    ReadoutScreen screen({0, 99}, {{10, 30}});
    assettest::FullLog log;
    screen.Find(bare, nullptr);
    EXPECT_EQ(log.Count("Num1"), 1);
    screen.Start(world.random());
    screen.Advance(0.2f, world.random());
    screen.Stop();
    EXPECT_EQ(screen.readouts.Value(0), 0);
    // A null screen object is accepted too, and a Start after it still draws a value from the
    // range.
    screen.Find(nullptr, nullptr);
    screen.Start(world.random());
    EXPECT_GE(screen.readouts.Value(0), 10);
}

}  // namespace
}  // namespace items_test
