/*
 * Exercises the town map: its buildings, scrolling, sky by the hour, decorations, lamps and reset
 * button. Tests that follow a change of scene open the map through the controller, while the rest
 * use OpenMap and CloseMap and look at the view alone. Scroll position lives in SceneModel and the
 * lamp switch in SaveManager, so both outlast a single view, and several tests close and reopen
 * the map to prove it. Input is mostly fired straight at an object; one test sends finger
 * positions through the input system instead.
 */
#include "views/MapView.hpp"

#include <vector>

#include "host/ui/scroll_rect.hpp"
#include "tests/views/map/MapViewFixture.hpp"
#include "views/map/MapViewCarManager.hpp"
#include "views/map/MapViewCat.hpp"
#include "views/map/MapViewCharacter.hpp"
#include "views/map/MapViewClound.hpp"
#include "views/map/MapViewSunMoon.hpp"

namespace maptest {
namespace {

using host::ui::PointerEventKind;
using MapViewTest = MapViewFixture;

TEST_F(MapViewTest, EachBuildingOpensItsPlaceAndTheLettersAreNotInPlaceOrder) {
    MapView& map = OpenMapThroughController();
    struct Case {
        const char* button;
        SceneType place;
    };
    for (const Case& c : std::vector<Case>{{"BtnSceneA", SceneType::SCENE_3},
                                           {"BtnSceneB", SceneType::SCENE_2},
                                           {"BtnSceneC", SceneType::SCENE_1},
                                           {"BtnSceneD", SceneType::SCENE_5},
                                           {"BtnSceneE", SceneType::SCENE_6},
                                           {"BtnSceneF", SceneType::SCENE_4}}) {
        // The previous click has changed the scene, so it is put back to the map before the next
        // building is tried.
        clr_->sceneType = SceneType::MAP_VIEW;
        // The click lands on the Image child, yet the place belongs to the button above it:
        // PlaceOf knows no place for "Image" itself.
        Fire(Find(map, (std::string("ScrollView/Area/") + c.button + "/Image").c_str()),
             PointerEventKind::Click);
        EXPECT_EQ(clr_->sceneType, c.place) << c.button;
    }
    EXPECT_FALSE(MapView::PlaceOf("BtnSceneG"));
    EXPECT_FALSE(MapView::PlaceOf("Image"));
}

TEST_F(MapViewTest, ABuildingSquashesWhilePressedAndHandsItsDragToTheScrollView) {
    MapView& map = OpenMap();
    ASSERT_EQ(map.btns.size(), 6u);
    host::Object* image = Find(map, "ScrollView/Area/BtnSceneB/Image");
    Fire(image, PointerEventKind::Down);
    Frames(15);
    // The press is fired at the image but the squash is read from its parent, so the whole
    // building changes shape: slightly wider at 1.01 and flatter at 0.95. The fifteen frames let
    // the scaling finish before it is measured.
    EXPECT_FLOAT_EQ(image->parent()->localScale().x, 1.01f);
    EXPECT_FLOAT_EQ(image->parent()->localScale().y, 0.95f);
    // A finger that slides off without lifting must restore the shape too, or the building would
    // stay squashed.
    Fire(image, PointerEventKind::Exit);
    Frames(15);
    EXPECT_FLOAT_EQ(image->parent()->localScale().y, 1.0f);

    auto* events = image->getComponent<UIEventSystem>();
    int dragKinds = 0;
    for (const auto& entry : events->entries()) {
        // Each comparison adds 0 or 1, so the sum counts the entries of the three drag kinds. The
        // image receives the pointer first, so without these entries a drag begun on a building
        // would not reach the scroll view.
        dragKinds += entry.kind == PointerEventKind::BeginDrag || entry.kind == PointerEventKind::Drag ||
                     entry.kind == PointerEventKind::EndDrag;
    }
    EXPECT_EQ(dragKinds, 3);
}

TEST_F(MapViewTest, TheFirstOpeningOfARunShowsTheMiddleAndALaterOneWhereThePlayerLeftIt) {
    MapView& first = OpenMapThroughController();
    EXPECT_NEAR(first.scrollRect->horizontalNormalizedPosition(), 0.388f, 1e-3f);
    first.scrollRect->setHorizontalNormalizedPosition(0.7f);
    Frames(2);

    clr_->ChangeScene(SceneType::MAIN_VIEW);
    ASSERT_TRUE(UntilCurtainGone());
    // Once the curtain is gone the controller no longer holds the map, so the position can only
    // come back from SceneModel. The reference taken from the first opening must not be used from
    // here on.
    EXPECT_FALSE(clr_->mapView);
    EXPECT_NEAR(SceneModel::Instance().mapViewScrollX, 0.7f, 1e-3f);

    MapView& again = OpenMapThroughController();
    EXPECT_NEAR(again.scrollRect->horizontalNormalizedPosition(), 0.7f, 1e-3f);

    // A relaunch starts with the position unset again: the middle once more.
    clr_->ChangeScene(SceneType::MAIN_VIEW);
    ASSERT_TRUE(UntilCurtainGone());
    SceneModel::Instance().mapViewScrollX = SceneModel::UNSET_SCROLL_X;
    EXPECT_NEAR(OpenMapThroughController().scrollRect->horizontalNormalizedPosition(), 0.388f, 1e-3f);
}

TEST_F(MapViewTest, ScrollingBeyondEitherEndIsHeldAtFivePercentOfTheAspectRatio) {
    MapView& map = OpenMap();
    const float aspect = 2048.0f / 1536.0f;
    // With an aspect ratio of 4:3, five percent is about 0.067, so the limits are about -0.067 and
    // 1.067. A pull to -0.4 is therefore held at -0.067 and one to 1.5 at 1.067, while 0.5 lies
    // between them and stays.
    EXPECT_FLOAT_EQ(map.leftBorad, -0.05f * aspect);
    EXPECT_FLOAT_EQ(map.rightBoard, 1.0f + 0.05f * aspect);
    struct Case {
        float pulledTo, heldAt;
    };
    for (const Case& c : std::vector<Case>{{-0.4f, map.leftBorad}, {1.5f, map.rightBoard}, {0.5f, 0.5f}}) {
        // Without inertia no leftover speed moves the content during the frame, so the position
        // read afterwards shows the limit alone.
        map.scrollRect->setInertia(false);
        map.scrollRect->setHorizontalNormalizedPosition(c.pulledTo);
        Frame();
        EXPECT_NEAR(map.scrollRect->horizontalNormalizedPosition(), c.heldAt, 0.01f)
            << "pulled to " << c.pulledTo;
    }
}

TEST_F(MapViewTest, TheSkyIsDayFromSevenToEighteenOClockAndNightOtherwise) {
    struct Case {
        int hour;
        bool day;
    };
    // Both edges are tried from each side: 7 and 18 still count as day, 6 and 19 as night. Hour 0
    // guards the turn of the day.
    for (const Case& c :
         std::vector<Case>{{6, false}, {7, true}, {18, true}, {19, false}, {0, false}, {12, true}}) {
        SCOPED_TRACE(c.hour);
        // The hour is set before the map opens, and the map is closed at the end of each turn, so
        // every case is judged on a fresh opening.
        SetHour(c.hour);
        MapView& map = OpenMap();
        EXPECT_EQ(map.isSun, c.day);
        const host::Object* sun = Find(map, "ScrollView/Area/Sun");
        const host::Object* moon = Find(map, "ScrollView/Area/Moon");
        EXPECT_EQ(sun->activeSelf(), c.day);
        EXPECT_EQ(moon->activeSelf(), !c.day);
        // Only the body that is showing is checked for the moving component, which is why the
        // lookup picks sun or moon by the case.
        EXPECT_NE((c.day ? sun : moon)->getComponent<MapViewSunMoon>(), nullptr);
        EXPECT_EQ(map.sky->color().toColor32(), c.day ? MapView::DAY_SKY : MapView::NIGHT_SKY);
        CloseMap();
    }
}

TEST_F(MapViewTest, EveryDecorationIsAttachedByTheNameOfItsObject) {
    MapView& map = OpenMap();
    struct Case {
        const char* path;
        // A lambda without captures converts to a plain function pointer, which lets one table
        // hold a check for a different component type in each row.
        bool (*has)(const host::Object&);
    };
    const std::vector<Case> cases{
        {"ScrollView/Area/Character1",
         [](const host::Object& o) { return o.getComponent<MapViewCharacter>() != nullptr; }},
        {"ScrollView/Area/Character2",
         [](const host::Object& o) { return o.getComponent<MapViewCharacter>() != nullptr; }},
        {"ScrollView/Area/Cat1",
         [](const host::Object& o) { return o.getComponent<MapViewCat>() != nullptr; }},
        {"ScrollView/Area/Cars",
         [](const host::Object& o) { return o.getComponent<MapViewCarManager>() != nullptr; }},
        {"ScrollView/Area/Clound3",
         [](const host::Object& o) { return o.getComponent<MapViewClound>() != nullptr; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.has(*Find(map, c.path))) << c.path;
    // The cars get two frames to appear before they are counted in both lanes.
    Frames(2);
    const auto* cars = Find(map, "ScrollView/Area/Cars")->getComponent<MapViewCarManager>();
    EXPECT_GE(cars->topCars.size(), 2u);
    EXPECT_GE(cars->bottomCars.size(), 2u);
}

TEST_F(MapViewTest, TheLampsSwitchTogetherAndStaySwitchedAtTheNextOpening) {
    MapView& map = OpenMap();
    const host::Object* lamps = Find(map, "ScrollView/Area/Light");
    EXPECT_FALSE(lamps->activeSelf());
    // Lamp 3 switches the lights on here and lamp 1 switches them off further down, which shows
    // that the buttons share one state and do not each keep their own.
    Fire(Find(map, "ScrollView/Area/BtnLight3"), PointerEventKind::Click);
    EXPECT_TRUE(lamps->activeSelf());
    EXPECT_TRUE(SaveManager::Instance().IsMapViewLampOpen());
    CloseMap();

    // The new view has to take the lit state from the save, since the view that was clicked has
    // been closed.
    MapView& again = OpenMap();
    EXPECT_TRUE(Find(again, "ScrollView/Area/Light")->activeSelf());
    Fire(Find(again, "ScrollView/Area/BtnLight1"), PointerEventKind::Click);
    EXPECT_FALSE(Find(again, "ScrollView/Area/Light")->activeSelf());
    EXPECT_FALSE(SaveManager::Instance().IsMapViewLampOpen());
}

// Through the UI's own routing: a tap on a building opens its place, a drag that starts on it scrolls.
TEST_F(MapViewTest, FingersTapABuildingIntoItsPlaceAndDragTheTownFromABuilding) {
    MapView& map = OpenMapThroughController();
    const host::Object* image = Find(map, "ScrollView/Area/BtnSceneC/Image");
    const host::Vec3 at = image->position();
    const host::Vec2 finger{at.x, at.y};
    host::Input& input = world_.input();

    // Serves twice: as the mark the drag is measured against, and as the place to scroll back to
    // before the tap.
    const float before = map.scrollRect->horizontalNormalizedPosition();
    input.press(0, finger);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 30 add up to 300, one per frame, so the scroll view sees a gradual drag.
        // The release comes at the same 300, adding no jump of its own.
        input.move(0, {finger.x - 30.0f * i, finger.y});
        Frame();
    }
    input.release(0, {finger.x - 300.0f, finger.y});
    Frames(2);
    EXPECT_GT(map.scrollRect->horizontalNormalizedPosition(), before + 0.02f)
        << "dragged left shows more to the right";
    EXPECT_EQ(clr_->sceneType, SceneType::MAP_VIEW) << "a drag is no tap";

    // The fling has carried the building away: back to where it was.
    map.scrollRect->setVelocity({0.0f, 0.0f});
    // The speed has to be cleared first, or the fling would go on through the next two frames and
    // shift the building again.
    map.scrollRect->setHorizontalNormalizedPosition(before);
    Frames(2);
    // The position is read afresh instead of reusing the one from before the drag, so the tap hits
    // the building where it stands now.
    const host::Vec3 now = image->position();
    input.press(0, {now.x, now.y});
    Frame();
    input.release(0, {now.x, now.y});
    Frames(2);
    EXPECT_EQ(clr_->sceneType, SceneType::SCENE_1);
}

TEST_F(MapViewTest, TheBackButtonLeadsToTheTitleScreen) {
    MapView& map = OpenMapThroughController();
    Fire(Find(map, "BtnBack"), PointerEventKind::Click);
    EXPECT_EQ(clr_->sceneType, SceneType::MAIN_VIEW);
}

// The layout's children are required parts, but a layout without them must not break the map.
TEST_F(MapViewTest, ALayoutWithoutItsChildrenOpensAnEmptyMapThatDoesNothing) {
    AssetFixture::WriteBundle("prefabs/ui/mapview", ModelBundle({"MapView"}));
    // A value that is neither unset nor the middle, so any write made while closing would show.
    SceneModel::Instance().mapViewScrollX = 0.25f;
    MapView& map = OpenMap();
    EXPECT_FALSE(map.scrollRect);
    EXPECT_TRUE(map.btns.empty());
    // The handlers are called directly because this layout has no buttons to fire at. The reset is
    // held for 1.5 seconds and then released, so the steps that follow a long press also run
    // without their objects.
    map.IsSunVisibled(false);
    host::ui::PointerEventData data;
    map.OnBtnLightClick(data);
    map.OnBtnResetDown(data);
    Frames(FramesOf(1.5));
    map.OnBtnResetUp(data);
    Frames(FramesOf(1.0));
    CloseMap();
    EXPECT_FLOAT_EQ(SceneModel::Instance().mapViewScrollX, 0.25f) << "no scroll view, nothing to remember";
}

}  // namespace
}  // namespace maptest
