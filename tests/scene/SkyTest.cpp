// The sky of an outdoor place with its own classes: a tap on the sun darkens the place and shows the
// stars, the sun coming up lightens it and hides them, and a moon left in the sky brings the night back
// when the place is entered again.
#include <gtest/gtest.h>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/sky/StarItem.hpp"
#include "items/other/sky/SunItem.hpp"
#include "tests/scene/SeamItemsFixture.hpp"

namespace scenetest {
namespace {

class SkyTest : public SeamItemsFixture {
  protected:
    SunItem* Sun() const {
        return dynamic_cast<SunItem*>(TheScene().GetItemByScriptType(ItemScriptTypeConst::SUN));
    }
    StarItem* Stars() const {
        return dynamic_cast<StarItem*>(TheScene().GetItemByScriptType(ItemScriptTypeConst::STAR));
    }
    // A tap on the sun and the whole 4 s turn.
    void Turn(SunItem* sun) {
        TouchEventData finger(0);
        sun->TouchUpOnSameItem(finger);
        ASSERT_TRUE(FramesUntil([&] { return sun->animState == SunItem::AnimState::Static; }, 600));
    }
};

TEST_F(SkyTest, TheSunTurnsThePlaceToNightAndBackAndASavedMoonKeepsItNight) {
    ASSERT_TRUE(Enter(SceneType::SCENE_4));
    Scene& scene = TheScene();
    SunItem* sun = Sun();
    StarItem* stars = Stars();
    ASSERT_TRUE(sun && stars);
    EXPECT_EQ(scene.sun.get(), sun);
    EXPECT_EQ(scene.star.get(), stars);
    EXPECT_EQ(stars->width, scene.GetMapBorder());
    EXPECT_FALSE(stars->isVisible) << "a place starts in daylight";
    // The demo places have no sun light of their own: the test gives the park some.
    scene.mapData.sunLight = 0.6f;
    scene.ResetLight();
    EXPECT_NEAR(Level(), 0.6f, 1e-5);

    Turn(sun);
    EXPECT_EQ(scene.sunPercent, 0.0f);
    EXPECT_NEAR(Level(), 0.0f, 1e-5) << "night darkens the place";
    EXPECT_TRUE(stars->isVisible);
    EXPECT_FALSE(stars->star2s.empty()) << "the stars are scattered over the park";

    // Left at night and entered again: still night.
    ASSERT_TRUE(Enter(SceneType::SCENE_6));
    ASSERT_TRUE(Enter(SceneType::SCENE_4));
    sun = Sun();
    stars = Stars();
    ASSERT_TRUE(sun && stars);
    EXPECT_TRUE(sun->IsMoon());
    EXPECT_EQ(scene.sunPercent, 0.0f);
    EXPECT_TRUE(stars->isVisible);

    scene.mapData.sunLight = 0.6f;
    Turn(sun);
    EXPECT_EQ(scene.sunPercent, 1.0f);
    EXPECT_NEAR(Level(), 0.6f, 1e-5) << "the sun lightens it again";
    EXPECT_FALSE(stars->isVisible);
}

TEST_F(SkyTest, TheSunStaysInViewAsTheCameraCrossesThePlace) {
    ASSERT_TRUE(Enter(SceneType::SCENE_6));
    SunItem* sun = Sun();
    ASSERT_TRUE(sun);
    CameraManager& cameras = CameraManager::Instance();
    for (float x : {0.0f, 48.0f, 200.0f}) {
        cameras.SetPositionX(x);
        EXPECT_TRUE(cameras.InCamera(sun->GetPosition(), 0.0f)) << x;
    }
}

}  // namespace
}  // namespace scenetest
