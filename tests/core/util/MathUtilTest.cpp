/*
 * Runs MathUtil's curve, interpolation and angle functions over tables of inputs and expected
 * results. A loop in each test calls one function per row and streams the inputs into the failure
 * message, so a failing row can be told from its neighbours. The angle tables work in degrees and
 * pin down which way round a turn goes and whether the result is wrapped.
 */
#include <gtest/gtest.h>

#include "core/util/MathUtil.hpp"

namespace {

TEST(MathUtilTest, GetCurveValue) {
    struct Case {
        float val;
        float expected;
    };
    // For values from zero up the curve repeats every 4. With r as the remainder, it gives r up to
    // 1, then 2 - r up to 3, then r - 4. So 2.5 gives -0.5, and 7 leaves 3 and gives -1.
    const Case cases[] = {
        {0.0f, 0.0f},
        {0.5f, 0.5f},
        {1.0f, 1.0f},
        {1.5f, 0.5f},
        {2.0f, 0.0f},
        {2.5f, -0.5f},
        {3.0f, -1.0f},
        {3.5f, -0.5f},
        {4.0f, 0.0f},
        {5.0f, 1.0f},
        {7.0f, -1.0f},
        {401.0f, 1.0f},
        // Negative values keep the sign of their remainder and return it unchanged.
        {-1.0f, -1.0f},
        {-3.0f, -3.0f},
        {-3.5f, -3.5f},
        {-4.0f, 0.0f},
        {-5.0f, -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathUtil::GetCurveValue(c.val), c.expected) << "val " << c.val;
    }
}

}  // namespace

namespace {

// The meaning of by depends on the test: a share of the way for the Lerp functions, a largest step
// for the MoveTowards ones. The DeltaAngle table leaves it at 0 and doesn't pass it.
struct StepCase {
    float from;
    float to;
    float by;
    float expected;
};

TEST(MathUtilTest, LerpClampsItsShare) {
    // A share below 0 gives from and one above 1 gives to, so nothing is extrapolated.
    const StepCase cases[] = {
        {0.0f, 10.0f, 0.25f, 2.5f}, {0.0f, 10.0f, -1.0f, 0.0f}, {0.0f, 10.0f, 2.0f, 10.0f},
        {10.0f, 0.0f, 0.5f, 5.0f},  {3.0f, 3.0f, 0.7f, 3.0f},
    };
    for (const StepCase& c : cases) {
        EXPECT_FLOAT_EQ(MathUtil::Lerp(c.from, c.to, c.by), c.expected)
            << c.from << " " << c.to << " " << c.by;
    }
}

TEST(MathUtilTest, LerpAngleGoesTheShortWayRound) {
    // The result isn't wrapped into 0..360: from 350 to 10 the short way is +20, and half of it
    // gives 360, not 0. From 0 to 270 it is -90, so half gives -45.
    const StepCase cases[] = {
        {350.0f, 10.0f, 0.5f, 360.0f}, {10.0f, 350.0f, 0.5f, 0.0f},  {0.0f, 90.0f, 0.5f, 45.0f},
        {0.0f, 270.0f, 0.5f, -45.0f},  {-30.0f, 30.0f, 1.0f, 30.0f}, {0.0f, 720.0f, 0.5f, 0.0f},
        {20.0f, 200.0f, 1.0f, 200.0f}, {0.0f, 90.0f, 3.0f, 90.0f},   {0.0f, 90.0f, -1.0f, 0.0f},
    };
    for (const StepCase& c : cases) {
        EXPECT_NEAR(MathUtil::LerpAngle(c.from, c.to, c.by), c.expected, 1e-4f)
            << c.from << " " << c.to << " " << c.by;
    }
}

TEST(MathUtilTest, MoveTowardsStopsAtItsTarget) {
    // The step is a distance without a sign: 10 towards 0 by 4 goes down to 6.
    const StepCase cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {0.0f, 10.0f, 30.0f, 10.0f}, {10.0f, 0.0f, 4.0f, 6.0f},
        {5.0f, 5.0f, 1.0f, 5.0f},  {0.0f, -2.0f, 2.0f, -2.0f},
    };
    for (const StepCase& c : cases) {
        EXPECT_FLOAT_EQ(MathUtil::MoveTowards(c.from, c.to, c.by), c.expected) << c.from << " " << c.to;
    }
}

TEST(MathUtilTest, MoveTowardsAngleCrossesZeroAndArrivesExactly) {
    const StepCase cases[] = {
        // Across 0/360 both ways, the short way.
        {350.0f, 10.0f, 5.0f, 355.0f},
        {10.0f, 350.0f, 5.0f, 5.0f},
        // Within reach: exactly the target, however it is written.
        {355.0f, 10.0f, 20.0f, 10.0f},
        {0.0f, 359.0f, 2.0f, 359.0f},
        {90.0f, 180.0f, 30.0f, 120.0f},
        {180.0f, 90.0f, 30.0f, 150.0f},
        {45.0f, 45.0f, 1.0f, 45.0f},
    };
    for (const StepCase& c : cases) {
        EXPECT_FLOAT_EQ(MathUtil::MoveTowardsAngle(c.from, c.to, c.by), c.expected) << c.from << " " << c.to;
    }
}

TEST(MathUtilTest, DeltaAngleIsTheSignedShortWay) {
    // Results lie above -180 and up to 180. An exact half turn is +180 in both directions, and
    // -540 also comes out as 180 after two full turns are added.
    const StepCase cases[] = {
        {0.0f, 90.0f, 0.0f, 90.0f},    {0.0f, 270.0f, 0.0f, -90.0f}, {350.0f, 10.0f, 0.0f, 20.0f},
        {10.0f, 350.0f, 0.0f, -20.0f}, {0.0f, 180.0f, 0.0f, 180.0f}, {180.0f, 0.0f, 0.0f, 180.0f},
        {0.0f, -540.0f, 0.0f, 180.0f}, {0.0f, 725.0f, 0.0f, 5.0f},
    };
    for (const StepCase& c : cases) {
        EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(c.from, c.to), c.expected) << c.from << " " << c.to;
    }
}

}  // namespace
