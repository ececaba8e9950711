/*
 * Clicks through the buttons of the test menu and checks what each does to the controller or to
 * the saved scene data.
 */
#include "views/MainTestView.hpp"

#include "core/model/SceneModel.hpp"
#include "host/ui/button.hpp"
#include "tests/flow/ControllerFixture.hpp"

namespace viewtest {
namespace {

class MainTestViewTest : public scenetest::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        CopyBundle("prefabs/ui/maintestview");
    }
    // A missing button fails the assertion but only leaves this helper; the test itself goes on.
    static void Click(const MainTestView& view, const char* name) {
        host::Object* obj = view.GetChild(name);
        ASSERT_NE(obj, nullptr) << name;
        obj->getComponent<host::ui::Button>()->click();
    }
};

TEST_F(MainTestViewTest, ItsButtonsOpenThePlacesInLetterOrderAndItsResetClearsThem) {
    StartAtTitle();
    MainTestView view(clr_.get());
    view.Open();
    ASSERT_TRUE(FramesUntil([&] { return view.IsOpen(); }));
    const char* names[] = {"BtnSceneA", "BtnSceneB", "BtnSceneC", "BtnSceneD", "BtnSceneE", "BtnSceneF"};
    for (int place = 1; place <= 6; ++place) {
        Click(view, names[place - 1]);
        // The scene types count from 1 and the names from 0: place 1 is BtnSceneA, place 6 is
        // BtnSceneF.
        EXPECT_EQ(clr_->sceneType, static_cast<SceneType>(place)) << names[place - 1];
    }
    // Gives the reset something to undo.
    SceneModel::Instance().maxItemIndex = 5000;
    Click(view, "BtnReset");
    EXPECT_EQ(SceneModel::Instance().maxItemIndex, SceneModel::MIN_INDEX);
    // The test made this view itself, so it ends it before the fixture takes down the controller
    // the view was given.
    view.Destroy();
}

}  // namespace
}  // namespace viewtest
