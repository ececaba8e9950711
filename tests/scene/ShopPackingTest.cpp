// The shop's packer on the demo content: the teddy lying on its belt, lifted and put down again under the
// hood without leaving the belt's zone, stays on the packer and is wrapped into a new box.
#include <gtest/gtest.h>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/shop/PackerItem.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {
namespace {

class ShopPackingTest : public PlaceFixture {
  protected:
    int PackingBoxes() const {
        int count = 0;
        for (const auto& [index, item] : ItemsByIndex())
            count += item->ScriptType() == ItemScriptTypeConst::PACKING_BOX;
        return count;
    }
};

TEST_F(ShopPackingTest, AnItemLiftedOffTheBeltAndPutBackUnderTheHoodIsPacked) {
    host::PhysicsWorld physics(world_);
    ASSERT_TRUE(Enter(SceneType::SCENE_3));
    auto* packer = dynamic_cast<PackerItem*>(TheScene().GetItemByScriptType(ItemScriptTypeConst::PACKER));
    ASSERT_NE(packer, nullptr);
    BaseItem* teddy = nullptr;
    for (const auto& [index, item] : ItemsByIndex())
        if (item->parentItem.get() == packer) teddy = item;
    ASSERT_NE(teddy, nullptr);
    ASSERT_TRUE(packer->waitPackItems.empty());
    const std::uint32_t teddyIndex = teddy->Index();
    const int boxes = PackingBoxes();

    TouchEventData touch{0};
    touch.curPos = teddy->GetPosition().xy();
    teddy->TouchDown(touch);
    Frame();
    // Slowly along the belt to the hood, so the teddy never leaves the belt's zone.
    const float startX = touch.curPos.x;
    const float travel = packer->packPoint->position().x - teddy->GetPosition().x;
    for (int step = 1; step <= 10; ++step) {
        touch.curPos.x = startX + travel * static_cast<float>(step) / 10.0f;
        teddy->TouchMove(touch);
        Frame();
    }
    teddy->TouchUp(touch);
    Frame();
    ASSERT_EQ(teddy->parentItem.get(), packer) << "dropped back on the belt, it stays on the packer";
    EXPECT_EQ(packer->waitPackItems.size(), 1u);

    Frames(60);
    ASSERT_TRUE(ItemsByIndex().contains(teddyIndex));
    const BaseItem* box = teddy->parentItem.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ScriptType(), ItemScriptTypeConst::PACKING_BOX) << "wrapped into a box";
    EXPECT_EQ(PackingBoxes(), boxes + 1);
}

}  // namespace
}  // namespace scenetest
