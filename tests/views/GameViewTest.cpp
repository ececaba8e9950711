/*
 * Drives the place view's back button through pointer events sent straight to its event component.
 * The controller is taken from the title into a place first, and the scene's completion is
 * reported by hand so that the curtain lifts.
 */
#include "views/GameView.hpp"

#include "core/ui/UIEventSystem.hpp"
#include "core/widgets/ButtonObject.hpp"
#include "tests/flow/ControllerFixture.hpp"

namespace viewtest {
namespace {

using GameViewTest = scenetest::ControllerFixture;
using Kind = host::ui::PointerEventKind;

TEST_F(GameViewTest, TheBackButtonGrowsWhenPressedShrinksWhenLeftAndLeavesForTheMapOnClick) {
    StartAtTitle();
    EnterPlace(SceneType::SCENE_5);
    clr_->OnSceneInitComplete();
    ASSERT_TRUE(UntilCurtainGone());

    GameView& view = *clr_->gameView;
    ASSERT_TRUE(view.btnBack);
    ASSERT_TRUE(view.btnBackObj);
    UIEventSystem* events = view.btnBack->getComponent<UIEventSystem>();
    ASSERT_NE(events, nullptr);
    host::ui::PointerEventData data;

    events->onPointer(Kind::Down, data);
    EXPECT_EQ(view.btnBackObj->anim, ButtonObject::Anim::ZoomIn);
    Frames(20);
    EXPECT_FLOAT_EQ(view.btnBack->localScale().x, GameView::MAX_SCALE);
    // Exit and Up without a Click are a press dragged off the button: it shrinks back and the
    // place stays.
    events->onPointer(Kind::Exit, data);
    events->onPointer(Kind::Up, data);
    Frames(20);
    EXPECT_FLOAT_EQ(view.btnBack->localScale().x, GameView::MIN_SCALE);
    EXPECT_EQ(clr_->sceneType, SceneType::SCENE_5) << "pressed and dragged off: no change";
    EXPECT_FALSE(Curtain());

    events->onPointer(Kind::Click, data);
    // The scene type and the curtain change within the click itself. The view is gone once the
    // curtain lifts, so the checks from here on go through the controller and not through the
    // reference above.
    EXPECT_EQ(clr_->sceneType, SceneType::MAP_VIEW);
    EXPECT_TRUE(Curtain());
    ASSERT_TRUE(UntilCurtainGone());
    EXPECT_FALSE(clr_->gameView);
    EXPECT_TRUE(clr_->mapView->IsOpen());
}

}  // namespace
}  // namespace viewtest
