// The built town map layout as the player meets it: bare town scrolls, the decorations it carries run,
// and the reset button's completion bounce stays on the screen.
#include <utility>
#include <vector>

#include "host/ui/event_system.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/scroll_rect.hpp"
#include "tests/views/map/MapViewFixture.hpp"
#include "views/map/MapViewCableCar.hpp"
#include "views/map/MapViewFlyItem.hpp"

namespace maptest {
namespace {

using MapLayoutTest = MapViewFixture;

// The screen point of a point of the town, in the town picture's units from its lower-left corner.
host::Vec2 OnScreen(const MapView& map, float x, float y) {
    const host::Object* area = map.GetChild("ScrollView/Area");
    const host::Vec3 centre = area->position();
    const host::Vec3 scale = area->lossyScale();
    return {centre.x + (x - 2560.0f) * scale.x, centre.y + (y - 768.0f) * scale.y};
}

TEST_F(MapLayoutTest, ADragOnBareTownScrollsIt) {
    MapView& map = OpenMapThroughController();
    // Sky between the salon and the home.
    const host::Vec2 finger = OnScreen(map, 1550.0f, 1300.0f);
    std::vector<host::Object*> hits;
    host::ui::EventSystem::current()->raycastAll(finger, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->name(), "Town");

    host::Input& input = world_.input();
    const float before = map.scrollRect->horizontalNormalizedPosition();
    input.press(0, finger);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        input.move(0, {finger.x - 30.0f * i, finger.y});
        Frame();
    }
    input.release(0, {finger.x - 300.0f, finger.y});
    Frames(2);
    EXPECT_GT(map.scrollRect->horizontalNormalizedPosition(), before + 0.02f);
    EXPECT_EQ(clr_->sceneType, SceneType::MAP_VIEW);
}

TEST_F(MapLayoutTest, TheBirdAndTheCableCarRunWhereTheLayoutPutsThem) {
    MapView& map = OpenMap();
    host::Object* bird = Find(map, "ScrollView/Area/Bird");
    host::Object* cable = Find(map, "ScrollView/Area/CableCar");
    ASSERT_TRUE(bird && bird->getComponent<MapViewFlyItem>());
    ASSERT_TRUE(cable && cable->getComponent<MapViewCableCar>());
    Frames(FramesOf(2.0));
    const host::Vec2 flying = host::ui::rectOf(*bird)->anchoredPosition();
    EXPECT_GE(flying.x, -1350.0f);
    EXPECT_LE(flying.x, 200.0f);
    EXPECT_GE(flying.y, 1400.0f);
    EXPECT_LE(flying.y, 1440.0f);
    // It starts at the rope's left end and rides right along it, at the rope's height.
    const host::Vec2 riding = host::ui::rectOf(*cable)->anchoredPosition();
    EXPECT_NEAR(riding.x, 1440.0f + 100.0f, 0.1f);
    EXPECT_FLOAT_EQ(riding.y, 1490.0f);
}

TEST_F(MapLayoutTest, TheResetButtonStaysOnTheScreenAtItsLargestBounce) {
    for (const auto& [width, height] : {std::pair{2048, 1536}, std::pair{2732, 1536}, std::pair{1280, 720}}) {
        host::device::setScreenSize(width, height);
        MapView& map = OpenMap();
        Frame();
        const host::Object* reset = Find(map, "BtnReset");
        // Held it grows to 1.25, and the completion adds a fifth of that.
        const float half = 90.0f * 1.25f * 1.2f * reset->lossyScale().x;
        const host::Vec3 centre = reset->position();
        EXPECT_LE(centre.x + half, static_cast<float>(width)) << width << " x " << height;
        EXPECT_LE(centre.y + half, static_cast<float>(height)) << width << " x " << height;
        CloseMap();
    }
}

}  // namespace
}  // namespace maptest
