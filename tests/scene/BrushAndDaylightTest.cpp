// The brush colour reaching the drawing board, and day and night: the sun's share of the light and the
// star field that the sun's state shows and hides.
#include <gtest/gtest.h>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "tests/scene/SeamItemsFixture.hpp"

namespace scenetest {
namespace {

class BrushAndDaylightTest : public SeamItemsFixture {
  protected:
    void SetUp() override {
        SeamItemsFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(Enter(SceneType::SCENE_1));
    }
};

TEST_F(BrushAndDaylightTest, APickedBrushLiftsTheOthersGoDownAndTheFirstBoardPaintsInItsColour) {
    const int BRUSH = ItemScriptTypeConst::BRUSH;
    TestBrush* red = Make<TestBrush>("cup", BRUSH, 4.0f, 1.92f);
    TestBrush* blue = Make<TestBrush>("ball", BRUSH, 5.0f, 1.92f);
    TestBrush* green = Make<TestBrush>("ball", BRUSH, 6.0f, 1.92f);
    TestBoard* board = Make<TestBoard>("table", ItemScriptTypeConst::PAINT_BOARD, 8.0f, 1.92f);
    TestBoard* secondBoard = Make<TestBoard>("table", ItemScriptTypeConst::PAINT_BOARD, 11.0f, 1.92f);
    ASSERT_TRUE(red && blue && green && board && secondBoard);
    red->color = {255, 0, 0, 255};
    blue->color = {0, 0, 255, 255};
    green->color = {0, 255, 0, 255};
    const Color32 untouched = secondBoard->paintColor;

    red->Pick();
    EXPECT_TRUE(red->isUp);
    EXPECT_FALSE(blue->isUp);
    EXPECT_FALSE(green->isUp);
    EXPECT_EQ(board->paintColor, red->color);
    EXPECT_EQ(secondBoard->paintColor, untouched) << "only the first board takes the colour";

    // Two brushes of one kind both lift; the later one's colour wins.
    blue->Pick();
    EXPECT_FALSE(red->isUp);
    EXPECT_TRUE(blue->isUp);
    EXPECT_TRUE(green->isUp);
    EXPECT_EQ(board->paintColor, green->color);

    // An id no brush has: every brush down, the board transparent.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_BRUSH, std::string("no-such-brush")));
    EXPECT_FALSE(red->isUp || blue->isUp || green->isUp);
    EXPECT_EQ(board->paintColor, (Color32{0, 0, 0, 0}));
}

TEST_F(BrushAndDaylightTest, AtNightTheStarsAreScatteredAndShownAndFullDaylightHidesThem) {
    Scene& scene = TheScene();
    TestSun* sun = Make<TestSun>("plant", ItemScriptTypeConst::SUN, 16.0f, 6.0f);
    TestStar* stars = Make<TestStar>("plant", ItemScriptTypeConst::STAR, 16.0f, 7.0f);
    ASSERT_TRUE(sun && stars);
    // The end of a build finds the place's sun and stars, gives them its width and goes by the sun.
    sun->isMoon = true;
    scene.InitSunLight();
    EXPECT_EQ(scene.sun.get(), sun);
    EXPECT_EQ(scene.star.get(), stars);
    EXPECT_EQ(sun->width, scene.GetMapBorder());
    EXPECT_EQ(stars->width, scene.GetMapBorder());
    EXPECT_EQ(scene.sunPercent, 0.0f);
    EXPECT_EQ(stars->scatters, 1);
    EXPECT_TRUE(stars->visible);

    sun->Move(0.6f);
    EXPECT_TRUE(stars->visible) << "stars stay until full daylight";
    sun->Move(1.0f);
    EXPECT_FALSE(stars->visible);
    sun->Turn(true);
    EXPECT_EQ(stars->scatters, 1) << "the sun coming up changes nothing itself";
    sun->Turn(false);
    EXPECT_EQ(stars->scatters, 2);
    EXPECT_TRUE(stars->visible);

    sun->isMoon = false;
    scene.InitSunLight();
    EXPECT_EQ(scene.sunPercent, 1.0f);
    EXPECT_FALSE(stars->visible);
}

TEST_F(BrushAndDaylightTest, WithoutStarsOrBoardTheEventsChangeNothingButTheLight) {
    Scene& scene = TheScene();
    EXPECT_FALSE(scene.sun);
    EXPECT_FALSE(scene.star);
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_STATE, false));
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_BRUSH, std::string("cup")));
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_LIGHT, 0.3f));
    EXPECT_EQ(scene.sunPercent, 0.3f);
    EXPECT_EQ(Level(), 0.0f) << "the demo places have no sun light";
}

}  // namespace
}  // namespace scenetest
