// The swinging car-wash tool: a triangle swing of +-15 degrees a second while dragged, level again on
// release.
#include <gtest/gtest.h>

#include "items/other/carwash/CarToolItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

class CarTool : public BehaviourFixture {};

TEST_F(CarTool, ItSwingsToFifteenDegreesEachWayWhileDraggedAndLevelsOnRelease) {
    host::Object* root = MakeModel("Tool");
    Child(root->findChild("Model"), "Tool");
    auto* item = Add(Build<CarToolItem>(root, Row("tool")));
    item->TouchDown(touch);
    item->isDrag = true;
    struct Step {
        int frames;
        float degrees;
    };
    // Frames of 0.02 s: 0.08 phase each.
    const Step steps[] = {{5, 6.0f}, {8, 15.0f}, {13, -0.6f}, {12, -15.0f}};
    for (const Step& step : steps) {
        Frames(step.frames);
        const float a = item->tool->localRotation();
        EXPECT_NEAR(a > 180.0f ? a - 360.0f : a, step.degrees, 1e-2f);
    }
    item->TouchUp(touch);
    EXPECT_FLOAT_EQ(item->tool->localRotation(), 0.0f);
}

}  // namespace
}  // namespace items_test
