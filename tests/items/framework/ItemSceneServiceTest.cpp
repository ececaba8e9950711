// The place scene and the character's poses as services of the item's world: the stand-ins of a world
// without them, a registered scene for its own world only, and nothing left once it goes.
#include <gtest/gtest.h>

#include <vector>

#include "items/framework/ICharacterPoses.hpp"
#include "items/framework/IItemScene.hpp"
#include "tests/items/TestItemScene.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

class ItemSceneService : public ItemFixture {};

TEST_F(ItemSceneService, WithoutAScenePuttingOnALayerOnlyLeavesTheDepthTreeAndNothingIsFoundOrMade) {
    BaseItem* shelf = MakeItem("Shelf");
    BaseItem* cup = MakeItem("Cup");
    ASSERT_TRUE(shelf->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, false));
    ASSERT_EQ(cup->depthSystem->parentNode, shelf->depthSystem.get());

    IItemScene& none = cup->ItemScene();
    none.AttachItemToLayer(cup, 0);
    EXPECT_EQ(cup->depthSystem->parentNode, nullptr);
    none.AttachItemToLayer(nullptr, 0);
    EXPECT_EQ(none.GetItem(cup->Index()), nullptr);
    EXPECT_EQ(none.GetItemById(cup->ConfigId()), nullptr);
    EXPECT_EQ(none.GetItemByScriptType(cup->ScriptType()), nullptr);
    std::vector<BaseItem*> found{cup};
    none.GetItemsByScriptType(cup->ScriptType(), found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(none.CreateItem("1001", {}, 0), nullptr);
    EXPECT_EQ(none.ChangeItem(cup, "1001"), nullptr);
    EXPECT_EQ(none.GetMapId(), 0);
    EXPECT_EQ(none.GetMapBorder(), 0.0f);
    EXPECT_FALSE(none.IsRiderOfPresentVehicle(101));

    // No character class: nothing is refused a seat.
    EXPECT_TRUE(ICharacterPoses::Of(world).TakePose(*cup, BaseItem::AttachType::Sit));
}

TEST_F(ItemSceneService, ARegisteredSceneServesItsOwnWorldUntilItGoes) {
    BaseItem* cup = MakeItem("Cup");
    IItemScene* standIn = &IItemScene::Of(world);
    {
        TestItemScene scene(world);
        scene.Add(cup);
        EXPECT_EQ(&cup->ItemScene(), &scene);
        EXPECT_EQ(cup->ItemScene().GetItem(cup->Index()), cup);
        host::World other;
        EXPECT_EQ(&IItemScene::Of(other), standIn) << "another world has a scene of its own or none";
    }
    EXPECT_EQ(&cup->ItemScene(), standIn);
}

}  // namespace
}  // namespace items_test
