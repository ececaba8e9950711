// The place light: lamps that report themselves on the bus add their light, the place's basic and sun
// light join it, the level reaches the light service unclamped and the colour clamped; a lamp that goes
// away takes its light with it.
#include <gtest/gtest.h>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "tests/scene/SeamItemsFixture.hpp"

namespace scenetest {
namespace {

using PlaceLightTest = SeamItemsFixture;

TEST_F(PlaceLightTest, EveryDemoPlaceStartsDarkInDaylight) {
    const SceneType places[] = {SceneType::SCENE_1, SceneType::SCENE_2, SceneType::SCENE_3,
                                SceneType::SCENE_4, SceneType::SCENE_5, SceneType::SCENE_6};
    for (SceneType place : places) {
        SCOPED_TRACE(static_cast<int>(place));
        // A lamp left on in the place before must not light the next one.
        TheScene().OpenLamp(4242, 0.7f);
        ASSERT_TRUE(Enter(place));
        EXPECT_EQ(TheScene().sunPercent, 1.0f);
        EXPECT_EQ(TheScene().openLamps.Count(), 0u);
        EXPECT_EQ(Level(), 0.0f);
        EXPECT_EQ(LightManager::Instance().sceneLightColor, LightManager::Instance().minSceneLightColor);
    }
}

TEST_F(PlaceLightTest, LampsAddTheirValuesAndALampOnAgainTakesItsNewValue) {
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    TestLamp* a = Make<TestLamp>("lamp", ItemScriptTypeConst::LAMP, 10.0f, 1.92f);
    TestLamp* b = Make<TestLamp>("lamp", ItemScriptTypeConst::LAMP, 12.0f, 1.92f);
    ASSERT_TRUE(a && b);
    struct Step {
        TestLamp* lamp;
        bool on;
        float val;
        float level;
    };
    const Step steps[] = {
        {a, true, 0.3f, 0.3f},  {b, true, 0.5f, 0.8f},
        {a, true, 0.1f, 0.6f},                           // on twice: counted once, with its last value
        {a, false, 0.0f, 0.5f}, {a, false, 0.0f, 0.5f},  // off while off: nothing changes
        {a, true, 0.9f, 1.4f},  // above 1: the level as it is, the colour at its brightest
    };
    for (const Step& step : steps) {
        step.lamp->Switch(step.on, step.val);
        EXPECT_NEAR(Level(), step.level, 1e-6)
            << step.lamp->Index() << (step.on ? " on " : " off ") << step.val;
    }
    EXPECT_EQ(TheScene().openLamps.Count(), 2u);
    EXPECT_EQ(LightManager::Instance().sceneLightColor, LightManager::Instance().maxSceneLightColor);
}

TEST_F(PlaceLightTest, ThePlacesBasicLightAndItsSunLightByTheSunsShareJoinTheLamps) {
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    Scene& scene = TheScene();
    scene.mapData.basicLight = 0.1f;
    scene.mapData.sunLight = 0.4f;
    TestSun* sun = Make<TestSun>("plant", ItemScriptTypeConst::SUN, 16.0f, 6.0f);
    TestLamp* lamp = Make<TestLamp>("lamp", ItemScriptTypeConst::LAMP, 10.0f, 1.92f);
    ASSERT_TRUE(sun && lamp);
    sun->Move(0.5f);
    EXPECT_NEAR(Level(), 0.1f + 0.4f * 0.5f, 1e-6);
    lamp->Switch(true, 0.25f);
    EXPECT_NEAR(Level(), 0.25f + 0.1f + 0.4f * 0.5f, 1e-6);
    sun->Move(0.0f);
    EXPECT_NEAR(Level(), 0.25f + 0.1f, 1e-6);
}

TEST_F(PlaceLightTest, ALampRemovedWhileOnNoLongerLightsThePlace) {
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    TestLamp* kept = Make<TestLamp>("lamp", ItemScriptTypeConst::LAMP, 10.0f, 1.92f);
    TestLamp* binned = Make<TestLamp>("lamp", ItemScriptTypeConst::LAMP, 12.0f, 1.92f);
    ASSERT_TRUE(kept && binned);
    kept->Switch(true, 0.2f);
    binned->Switch(true, 0.5f);
    const std::uint32_t binnedIndex = binned->Index();
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, binnedIndex));
    EXPECT_FALSE(TheScene().GetItem(binnedIndex));
    EXPECT_FALSE(TheScene().openLamps.IsOpen(binnedIndex));
    EXPECT_NEAR(Level(), 0.2f, 1e-6);
    // A lamp changed into another kind reports itself anew; until then it adds nothing.
    BaseItem* changed = TheScene().ChangeItem(kept, "plant");
    ASSERT_TRUE(changed);
    EXPECT_EQ(Level(), 0.0f);
}

}  // namespace
}  // namespace scenetest
