#include <gtest/gtest.h>

#include "core/util/MathUtil.hpp"

namespace {

TEST(MathUtilTest, GetCurveValue) {
    struct Case {
        float val;
        float expected;
    };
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
