/*
 * Drives a MapBackView built directly on the controller instead of opened by it, checking which
 * scene its letter buttons lead to and how a held reset button clears progress. Each test calls
 * OpenBack first, which starts at the title and runs frames until the view reports itself open.
 */
#include "views/MapBackView.hpp"

#include "core/ui/UIEventSystem.hpp"
#include "tests/views/map/MapViewFixture.hpp"

namespace maptest {
namespace {

using host::ui::PointerEventKind;

class MapBackViewTest : public MapViewFixture {
  protected:
    MapBackView& OpenBack() {
        StartAtTitle();
        back_ = std::make_unique<MapBackView>(clr_.get());
        back_->Open();
        EXPECT_TRUE(FramesUntil([&] { return back_->IsOpen(); }));
        return *back_;
    }
    void TearDown() override {
        // The view was built on the raw controller pointer, so it goes before the fixture takes
        // its own parts down.
        back_.reset();
        MapViewFixture::TearDown();
    }
    std::unique_ptr<MapBackView> back_;
};

TEST_F(MapBackViewTest, ItsPlainButtonsOpenThePlacesInLetterOrder) {
    MapBackView& back = OpenBack();
    EXPECT_EQ(back.prefabPath, "prefabs/ui/mapview");
    EXPECT_FALSE(back.scrollRect) << "no scroll view of its own";
    struct Case {
        const char* name;
        SceneType place;
    };
    for (const Case& c : {Case{"BtnA", SceneType::SCENE_1}, Case{"BtnC", SceneType::SCENE_3},
                          Case{"BtnF", SceneType::SCENE_6}}) {
        host::Object* button = world_.createObject(c.name, back.transform.get());
        back.AddButtonScript(button);
        Fire(button, PointerEventKind::Click);
        EXPECT_EQ(clr_->sceneType, c.place) << c.name;
    }
    // BtnG names no place, so the button must be left without an event component and cannot react
    // to a click.
    host::Object* other = world_.createObject("BtnG", back.transform.get());
    back.AddButtonScript(other);
    EXPECT_EQ(other->getComponent<UIEventSystem>(), nullptr);
}

TEST_F(MapBackViewTest, HoldingItsResetButtonClearsEveryPlaceWithTheFlash) {
    MapBackView& back = OpenBack();
    // Starts well away from MIN_INDEX, so that the check below proves a change.
    SceneModel::Instance().maxItemIndex = 5000;
    Fire(back.GetChild("BtnReset"), PointerEventKind::Down);
    Frames(FramesOf(1.05));
    EXPECT_EQ(SceneModel::Instance().maxItemIndex, SceneModel::MIN_INDEX);
    EXPECT_TRUE(back.mask->object().activeSelf());
    Frames(FramesOf(3.5));
    EXPECT_FALSE(back.mask->object().activeSelf());
    EXPECT_FALSE(back.IsResetRingBusy());
}

}  // namespace
}  // namespace maptest
