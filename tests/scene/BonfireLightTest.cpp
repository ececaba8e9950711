// A bonfire in a place: lit, it adds its light to the place; taken away while it burns, its light goes
// with it.
#include <gtest/gtest.h>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/outdoor/BonfireItem.hpp"
#include "tests/scene/SeamItemsFixture.hpp"

namespace scenetest {
namespace {

using BonfireLightTest = SeamItemsFixture;

TEST_F(BonfireLightTest, ABonfireRemovedWhileItBurnsNoLongerLightsThePlace) {
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    // The lamp's model and row, with its light value, as a bonfire.
    auto* fire = Make<BonfireItem>("lamp", ItemScriptTypeConst::BONFIRE, 10.0f, 1.92f);
    ASSERT_TRUE(fire);
    TouchEventData touch(0);
    fire->QuicklyTouch(touch);
    const std::uint32_t index = fire->Index();
    EXPECT_TRUE(TheScene().openLamps.IsOpen(index));
    EXPECT_NEAR(Level(), 0.35f, 1e-6);

    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, index));
    EXPECT_FALSE(TheScene().GetItem(index));
    EXPECT_FALSE(TheScene().openLamps.IsOpen(index));
    EXPECT_EQ(Level(), 0.0f);
}

}  // namespace
}  // namespace scenetest
