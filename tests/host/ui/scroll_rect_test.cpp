#include "host/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include "tests/host/ui/ui_fixture.hpp"

namespace host::test {
namespace {

// A town twice as wide as the screen in a full-screen horizontal scroll view, as the town map has it:
// 2048 canvas units of it are hidden, its left end at the view's left edge at position 0.
class ScrollRectTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = box("ScrollView", nullptr, {0, 0}, {2048, 1536}, false);
        // The town picture takes the finger, so a drag anywhere on it scrolls.
        area = box("Area", view, {0, 0}, {4096, 1536});
        scroll = view->addComponent<ui::ScrollRect>();
        scroll->setContent(area);
        scroll->setVertical(false);
        scroll->setHorizontalNormalizedPosition(0.0f);
        frames(1);
    }

    // A finger on the town moved by dx canvas units in steps of 100.
    void dragBy(float dx, bool lift = true) {
        press({0, 0});
        const float step = dx < 0 ? -100.0f : 100.0f;
        for (float x = step; std::fabs(x) <= std::fabs(dx); x += step) moveTo({x, 0});
        if (lift) release({dx, 0});
    }

    Object* view = nullptr;
    Object* area = nullptr;
    ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionReadsBackWhatWasSet) {
    for (float value : {0.0f, 0.388f, 0.5f, 1.0f, -0.1f, 1.2f}) {
        scroll->setHorizontalNormalizedPosition(value);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), value, 1e-4f) << value;
    }
    // Centred content shows its middle; at 0 its left edge is on the view's.
    scroll->setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(area->getComponent<ui::RectTransform>()->anchoredPosition().x, 0.0f, 1e-2f);
    scroll->setHorizontalNormalizedPosition(0.0f);
    EXPECT_NEAR(area->getComponent<ui::RectTransform>()->anchoredPosition().x, 1024.0f, 1e-2f);
    // Nothing to scroll vertically: the content fills the view's height.
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, APullPastAnEndShowsLessThanThePullAndSpringsBack) {
    dragBy(800.0f, false);
    const float pulled = scroll->horizontalNormalizedPosition();
    EXPECT_LT(pulled, -0.1f);
    EXPECT_GT(pulled, -800.0f / 2048.0f + 0.1f);
    release({800, 0});
    frames(60);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3f);
    EXPECT_EQ(scroll->velocity().x, 0.0f);

    // The same at the right end.
    scroll->setHorizontalNormalizedPosition(1.0f);
    frames(1);
    dragBy(-800.0f);
    frames(60);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollRectTest, AValueChangedListenerMayHoldTheOverscrollAtABound) {
    // The town map's rule: never further than the bounds past either end.
    const float left = -0.05f, right = 1.05f;
    std::vector<float> seen;
    scroll->addOnValueChanged([&](Vec2 value) {
        seen.push_back(value.x);
        if (value.x < left) scroll->setHorizontalNormalizedPosition(left);
        if (value.x > right) scroll->setHorizontalNormalizedPosition(right);
    });
    dragBy(1200.0f, false);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), left, 1e-4f);
    ASSERT_FALSE(seen.empty());
    release({1200, 0});
    frames(60);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3f);
    // Called for each change, not again for the listener's own setting, and not while nothing moves.
    const std::size_t calls = seen.size();
    frames(5);
    EXPECT_EQ(seen.size(), calls);
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndStopsInsideTheEnds) {
    scroll->setHorizontalNormalizedPosition(0.5f);
    frames(1);
    dragBy(-400.0f);
    const float released = scroll->horizontalNormalizedPosition();
    EXPECT_LT(scroll->velocity().x, 0.0f);
    frames(300);
    const float settled = scroll->horizontalNormalizedPosition();
    EXPECT_GT(settled, released);
    EXPECT_LE(settled, 1.0f + 1e-3f);
    EXPECT_EQ(scroll->velocity().x, 0.0f);

    // A press stops the glide.
    scroll->setHorizontalNormalizedPosition(0.2f);
    scroll->setVelocity({-3000.0f, 0.0f});
    press({0, 0});
    EXPECT_EQ(scroll->velocity().x, 0.0f);
}

TEST_F(ScrollRectTest, AContentNoWiderThanTheViewDoesNotScroll) {
    area->getComponent<ui::RectTransform>()->setSizeDelta({1000, 1536});
    frames(1);
    scroll->setHorizontalNormalizedPosition(0.7f);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    dragBy(-300.0f);
    frames(60);
    EXPECT_NEAR(area->getComponent<ui::RectTransform>()->anchoredPosition().x, 0.0f, 1e-2f);
}

TEST_F(ScrollRectTest, ClampedMovementNeverPassesAnEnd) {
    scroll->setMovementType(ui::MovementType::Clamped);
    dragBy(600.0f, false);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3f);
    release({600, 0});
}

}  // namespace
}  // namespace host::test
