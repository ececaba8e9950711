// The shop's claw machine with its own class: a tile fetched and zapped becomes a garment the shop has
// loaded, dropped out of the chute, and the machine is saved with its used tile.
#include <gtest/gtest.h>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/physics.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/elements/ElementCreatorItem.hpp"
#include "tests/scene/SeamItemsFixture.hpp"

namespace scenetest {
namespace {

class ClawMachineTest : public SeamItemsFixture {
  protected:
    // The tiles and the button are found by a point query, as in the game.
    host::PhysicsWorld physics_{world_};
};

TEST_F(ClawMachineTest, AFetchedTileIsZappedIntoAGarmentThatDropsOutOfTheChute) {
    ASSERT_TRUE(Enter(SceneType::SCENE_3));
    Scene& scene = TheScene();
    auto* machine =
        dynamic_cast<ElementCreatorItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::ELEMENT_CREATOR));
    ASSERT_TRUE(machine);
    TouchEventData finger(0);
    const host::Vec3 tile = machine->elements->findChild("pants1")->position();
    finger.curPos = {tile.x, tile.y};
    machine->QuicklyTouch(finger);
    ASSERT_EQ(machine->anim, ElementCreatorItem::Anim::Clamp);
    ASSERT_TRUE(FramesUntil([&] { return machine->anim == ElementCreatorItem::Anim::Static; }, 1200));
    ASSERT_TRUE(machine->clampElement);

    const std::size_t before = scene.items.size();
    const host::Vec3 button = machine->btnElectric->position();
    finger.curPos = {button.x, button.y + 0.4f};
    machine->TouchDown(finger);
    machine->TouchUp(finger);
    ASSERT_TRUE(machine->isPlayElectricEfc);
    ASSERT_TRUE(FramesUntil([&] { return !machine->isPlayElectricEfc; }, 300));
    ASSERT_EQ(scene.items.size(), before + 1);
    BaseItem* made = scene.items.back().get();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->ConfigId() == "pants2" || made->ConfigId() == "pants3") << made->ConfigId();
    ASSERT_TRUE(FramesUntil([&] { return made->IsStatic(); }, 300));
    EXPECT_NEAR(made->GetPosition().x, machine->checkPoint->position().x, 0.5f) << "out of the chute";
    EXPECT_EQ(machine->useIndexs, std::vector<int>{1});
}

}  // namespace
}  // namespace scenetest
