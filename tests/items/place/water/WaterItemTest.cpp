#include "items/place/water/WaterItem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/log.hpp"
#include "tests/items/framework/PlacementFixture.hpp"

namespace items_test {
namespace {

using AttachType = BaseItem::AttachType;
using MoveAnimType = BaseItem::MoveAnimType;

class WaterItemTest : public PlacementFixture {
  protected:
    // A pool whose surface has its top at y = 0 and spans x -5..5, inside an area reaching up to y = 1.
    WaterItem* Pool(const std::string& params = "") {
        auto row = PlatformRow();
        row->scriptType = ItemScriptTypeConst::WATER;
        row->scriptParams = params;
        return PlatformItem<WaterItem>(
            "Pool", {0.0f, 0.0f}, row,
            PlatformSpec{
                .areaSize = {10.0f, 2.0f}, .surfacePos = {0.0f, -0.1f}, .surfaceSize = {10.0f, 0.2f}});
    }

    // A duck 1 wide and 1 high, half of it under the surface when it floats.
    BaseItem* Duck(host::Vec2 at = {1.0f, 3.0f}) {
        auto row = Row("1001");
        row->floatRange = 0.5f;
        return Movable("Duck", at, {1.0f, 1.0f}, row);
    }
};

TEST_F(WaterItemTest, ADroppedItemFloatsWithItsLineAndLeavesTheWater) {
    WaterItem* pool = Pool();
    BaseItem* duck = Duck();
    ASSERT_TRUE(duck->CheckWater(ContactsWith({pool})));

    EXPECT_EQ(duck->parentItem.get(), pool);
    EXPECT_TRUE(duck->inWater);
    EXPECT_TRUE(duck->ParentIsWater());
    EXPECT_NEAR(duck->waterHeight, 0.0f, 1e-4f);
    EXPECT_NEAR(duck->archiveData->x, 1.0f, 1e-4f);
    EXPECT_NEAR(duck->archiveData->y, 0.0f, 1e-4f);
    // It falls, without rebounding, to half its height under the surface, and bobs by a tenth of it.
    EXPECT_EQ(duck->moveAnimType, MoveAnimType::FreeFall);
    EXPECT_FALSE(duck->needRebound);
    EXPECT_NEAR(duck->moveEndPoint.y, -0.5f, 1e-4f);
    EXPECT_NEAR(duck->floatY, -0.5f, 1e-4f);
    EXPECT_NEAR(duck->floatRange, 0.1f, 1e-5f);
    ASSERT_TRUE(duck->waterLine);
    EXPECT_NEAR(duck->waterLine->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(duck->waterLine->position().y, 0.0f, 1e-4f);

    // It sinks to the float height and bobs about it, its line on the surface.
    for (int frame = 0; frame < 60; ++frame) world.step();
    EXPECT_EQ(duck->moveAnimType, MoveAnimType::Static);
    EXPECT_NEAR(duck->object().position().y, -0.5f, 0.1f + 1e-4f);
    EXPECT_NEAR(duck->object().position().x, 1.0f, 1e-4f);
    EXPECT_TRUE(duck->waterLine->activeSelf());

    // Picked up: out of its holder and out of the water.
    pool->ReleaseAttachItem(duck);
    duck->InWater(false, 0.0f, true);
    EXPECT_FALSE(duck->inWater);
    EXPECT_FALSE(duck->waterLine);
    EXPECT_EQ(WaterLines().despawned.size(), 1u);
}

TEST_F(WaterItemTest, WaterIsNoPlatformAndNoPlatformIsWater) {
    WaterItem* pool = Pool();
    BaseItem* duck = Duck();
    EXPECT_FALSE(duck->CheckPlatforms(ContactsWith({pool})));
    BaseItem* shelf = PlatformItem("Shelf", {0.0f, 5.0f}, PlatformRow());
    EXPECT_FALSE(duck->CheckWater(ContactsWith({shelf})));
    EXPECT_FALSE(duck->parentItem);
}

TEST_F(WaterItemTest, OnlyASuccessfulAttachPutsTheItemInWater) {
    WaterItem* pool = Pool();
    WaterItem* bath = Pool();
    BaseItem* duck = Duck();
    ASSERT_TRUE(bath->AttachItem(duck, DepthType::Behind, AttachType::Place, false));
    duck->InWater(false, 0.0f, true);
    // Already held by the bath: the pool refuses it and leaves it dry.
    EXPECT_FALSE(pool->AttachItem(duck, DepthType::Behind, AttachType::Place, false));
    EXPECT_FALSE(duck->inWater);
}

TEST_F(WaterItemTest, WaterWithoutLinesFloatsItemsWithoutOne) {
    WaterItem* pool = Pool("NoneWaterLine");
    BaseItem* duck = Duck();
    duck->waterHeight = 0.0f;
    ASSERT_TRUE(pool->AttachItem(duck, DepthType::Behind, AttachType::Place, false));
    EXPECT_TRUE(duck->inWater);
    EXPECT_FALSE(duck->waterLine);
}

TEST_F(WaterItemTest, ASavedItemOverTheWaterIsPutBackAfloatSilently) {
    WaterItem* pool = Pool();
    BaseItem* duck = Duck({2.0f, -0.05f});
    duck->PutBackPlatform();
    EXPECT_EQ(duck->parentItem.get(), pool);
    EXPECT_TRUE(duck->inWater);
    EXPECT_FLOAT_EQ(duck->waterHeight, -0.05f);
    EXPECT_TRUE(duck->isMuteInWater);
    EXPECT_NEAR(duck->floatY, -0.55f, 1e-5f);
}

TEST_F(WaterItemTest, WaterWithoutAPlatformAreaIsAContentError) {
    std::vector<std::string> lines;
    host::setLogSink([](host::LogLevel, std::string_view message,
                        void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(message); },
                     &lines);
    const bool wasShown = ClientConfig::showLog;
    ClientConfig::showLog = true;
    auto row = Row("3005");
    row->scriptType = ItemScriptTypeConst::WATER;
    host::Object* root = MakeModel("Puddle");
    root->addComponent<WaterItem>()->Init(Record(row));
    ClientConfig::showLog = wasShown;
    host::setLogSink(nullptr, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("水面未配置放置区域3005"), std::string::npos);
}

}  // namespace
}  // namespace items_test
