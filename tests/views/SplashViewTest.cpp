/*
 * Times the splash frame by frame, from the ladybird's start to the title screen, and checks that
 * a tap ends it early. OpenSplash lets the controller open the view, and the end shows as the
 * controller's splashView becoming empty, so that handle is tested before each use.
 */
#include "views/SplashView.hpp"

#include <vector>

#include "core/ui/UIEventSystem.hpp"
#include "tests/flow/ControllerFixture.hpp"

namespace viewtest {
namespace {

class SplashViewTest : public scenetest::ControllerFixture {
  protected:
    SplashView& OpenSplash() {
        StartAtTitle();
        clr_->OCSplashView(true);
        EXPECT_TRUE(FramesUntil([&] { return clr_->splashView && clr_->splashView->IsOpen(); }));
        return *clr_->splashView;
    }
};

TEST_F(SplashViewTest, TheLadybirdCrossesInFiveAndAHalfSecondsDroppingFourDotsThenTheTitleFollows) {
    SplashView& splash = OpenSplash();
    ASSERT_EQ(splash.points.size(), 4u);
    // The ladybird starts this far before startX and must cover it before the equal steps begin,
    // so it is added to every expected distance.
    const float margin = splash.startX - splash.curX;
    EXPECT_GT(margin, 0.0f);
    // The frames at which the dots should drop: the 3rd to 6th of nine equal steps of the inner path.
    std::vector<int> expected;
    for (int k = SplashView::FIRST_POINT_STEP; k <= SplashView::LAST_POINT_STEP; ++k) {
        expected.push_back(static_cast<int>((margin + splash.step * (k + 1)) / splash.moveSpeed * 60.0f));
    }
    std::vector<host::Handle<host::Transform>> points = splash.points;
    std::vector<int> dropped;
    int frame = 0;
    int lastIndex = 0;
    // About 330 frames are expected; the limit of 400 ends the loop if the splash never closes.
    while (clr_->splashView && frame < 400) {
        Frame();
        ++frame;
        // The frame just run may have ended the splash, so the handle is tested again.
        if (clr_->splashView && clr_->splashView->curPointIndex != lastIndex) {
            lastIndex = clr_->splashView->curPointIndex;
            dropped.push_back(frame);
        }
    }
    EXPECT_NEAR(frame, 5.5 * 60, 3) << "the crossing ends the splash";
    EXPECT_FALSE(clr_->splashView);
    ASSERT_EQ(dropped.size(), expected.size());
    for (std::size_t i = 0; i < dropped.size(); ++i)
        EXPECT_NEAR(dropped[i], expected[i], 2) << "dot " << i + 1;
    EXPECT_EQ(clr_->sceneType, SceneType::MAIN_VIEW);
}

TEST_F(SplashViewTest, ATapOnTheCloseMaskEndsItAtOnce) {
    SplashView& splash = OpenSplash();
    host::Object* mask = splash.GetChild("CloseMask");
    ASSERT_NE(mask, nullptr);
    host::ui::PointerEventData data;
    mask->getComponent<UIEventSystem>()->onPointer(host::ui::PointerEventKind::Down, data);
    // The controller has let go of the view within the press itself, so splash and mask are not
    // touched again.
    EXPECT_FALSE(clr_->splashView);
    Frames(30);
    EXPECT_EQ(CountUnderUiLayer("SplashView"), 0);
}

}  // namespace
}  // namespace viewtest
