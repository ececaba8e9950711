/*
 * Checks how BaseItem behaves in water: entering and leaving it, the line shown at the surface,
 * float heights, bobbing and diving. Most tests build a pool and a toy, attach the toy by hand and
 * then call InWater, and the order matters because the toy must already be a child of the pool.
 * CalculateFloatData only works out the numbers, ResetFloatPosition turns them into a position,
 * and LatedUpdateWaterLine shows or hides the line. WaterLines() is shared by the items, and its
 * despawned list proves that a line was handed back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ShaderConst.hpp"
#include "host/render/shader.hpp"
#include "items/framework/BaseItem.hpp"
#include "tests/items/framework/PlacementFixture.hpp"

namespace items_test {
namespace {

using AttachType = BaseItem::AttachType;
using MoveAnimType = BaseItem::MoveAnimType;

class BaseItemWaterTest : public PlacementFixture {
  protected:
    // A pool of the base class (the water kind's own attach is tested with its class): the items are
    // put in by hand, as its attach would.
    BaseItem* Pool(const std::string& params = "") {
        // The script parameters carry the pool's options, such as NoUnderWater in the float height
        // cases.
        auto row = PlatformRow();
        row->scriptType = ItemScriptTypeConst::WATER;
        row->scriptParams = params;
        return PlatformItem("Pool", {0.0f, 0.0f}, row);
    }

    // A floating toy 1 wide and 2 high, drawn with the lit sprite shader.
    BaseItem* Toy(int floatType = 0, float floatRange = 0.5f, host::Vec2 at = {0.0f, 3.0f}) {
        auto row = Row("1001");
        row->floatType = static_cast<std::uint8_t>(floatType);
        row->floatRange = floatRange;
        BaseItem* toy = Movable("Toy", at, {1.0f, 2.0f}, row);
        // Sets a known starting shader, so that a test can tell the switch to the water shader
        // from the switch back to Lit.
        for (const host::Handle<host::SpriteRenderer>& sprite : toy->sprites)
            sprite->material().setShader(ShaderConst::Lit);
        return toy;
    }

    // Attaches first and enters second, with the surface already stored in waterHeight. The attach
    // is checked with EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    BaseItem* FloatingIn(BaseItem* pool, BaseItem* toy, float surface) {
        toy->waterHeight = surface;
        EXPECT_TRUE(pool->AttachItem(toy, DepthType::Behind, AttachType::Place, false));
        toy->InWater(true, toy->waterHeight, true);
        return toy;
    }

    static std::string ShaderOf(const BaseItem* item) { return item->sprites[0]->material().shader().name(); }
};

TEST_F(BaseItemWaterTest, EnteringWaterSwitchesShadersAndSpawnsTheLine) {
    BaseItem* pool = Pool();
    BaseItem* toy = FloatingIn(pool, Toy(), 0.25f);
    EXPECT_TRUE(toy->inWater);
    EXPECT_TRUE(toy->ParentIsWater());
    EXPECT_EQ(ShaderOf(toy), ShaderConst::WATER);
    // The surface height must reach the material and the saved record as well as the item, and
    // 0.25 is looked for in each.
    EXPECT_FLOAT_EQ(toy->sprites[0]->material().getFloat(host::shaderprop::kWaterHeight), 0.25f);
    EXPECT_FLOAT_EQ(toy->archiveData->y, 0.25f);
    ASSERT_TRUE(toy->waterLine);
    EXPECT_FLOAT_EQ(toy->waterLine->position().y, 0.25f);
    // 1.44 times the toy's width.
    EXPECT_NEAR(toy->waterLine->localScale().x, 1.44f, 1e-5f);

    // A second entry changes nothing.
    host::Transform* line = toy->waterLine.get();
    // The item is already in water, so the new surface of 9 is dropped and no second line is
    // spawned.
    toy->InWater(true, 9.0f, true);
    EXPECT_FLOAT_EQ(toy->waterHeight, 0.25f);
    EXPECT_EQ(toy->waterLine.get(), line);
}

TEST_F(BaseItemWaterTest, LeavingWaterResetsTheItemAndItsChildrenAndReturnsTheLine) {
    BaseItem* pool = Pool();
    BaseItem* raft = FloatingIn(pool, Toy(), 0.0f);
    BaseItem* frog = MakeItem("Frog");
    // The frog joins a raft that is already floating, so the attach alone must mark it as in
    // water; InWater is not called on it.
    ASSERT_TRUE(raft->AttachItem(frog, DepthType::Front, AttachType::Place, false));
    EXPECT_TRUE(frog->inWater);
    // Non-zero values are planted on both items, since fields that were zero already would not
    // prove a reset.
    raft->floatY = -1.0f;
    raft->floatRange = 0.2f;
    raft->floatValue = 1.0f;
    frog->floatRange = 0.3f;

    raft->InWater(false, 0.0f, true);
    EXPECT_FALSE(raft->waterLine);
    // One line in all comes back for the raft and the frog together.
    EXPECT_EQ(WaterLines().despawned.size(), 1u);
    EXPECT_EQ(ShaderOf(raft), ShaderConst::Lit);
    for (const BaseItem* item : {raft, frog}) {
        EXPECT_FALSE(item->inWater);
        EXPECT_EQ(item->floatY, 0.0f);
        EXPECT_EQ(item->floatRange, 0.0f);
        EXPECT_EQ(item->floatValue, 0.0f);
        EXPECT_EQ(item->waterHeight, 0.0f);
    }
}

TEST_F(BaseItemWaterTest, TheLineShowsOnlyWhileTheItemIsNotAboveTheSurface) {
    BaseItem* toy = FloatingIn(Pool(), Toy(), 1.0f);
    toy->object().setPosition({0.0f, 3.0f, 0.0f});
    toy->LatedUpdateWaterLine();
    EXPECT_FALSE(toy->waterLine->activeSelf());
    toy->object().setPosition({0.0f, 0.5f, 0.0f});
    toy->LatedUpdateWaterLine();
    EXPECT_TRUE(toy->waterLine->activeSelf());
    // The line keeps to the surface at 1 and does not follow the item down to 0.5.
    EXPECT_FLOAT_EQ(toy->waterLine->position().y, 1.0f);
}

TEST_F(BaseItemWaterTest, FloatHeightByFloatKind) {
    struct Case {
        std::string what;
        int floatType;
        std::string waterParams;
        float placeAngle;
        float floatY;
        bool line;
    };
    // The toy is 2 high and 1 wide; its row sinks it by half; the surface is at y = 1.
    const std::vector<Case> cases = {
        {"floats", 0, "", 0.0f, 0.0f, true},
        {"lying, measured along its length", 0, "", 90.0f, 0.5f, true},
        {"under water", 1, "", 0.0f, -1.2f, false},
        {"under water in water that forbids it", 1, "NoUnderWater", 0.0f, 0.0f, false},
        {"static", 2, "", 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseItem* pool = Pool(c.waterParams);
        BaseItem* toy = Toy(c.floatType);
        toy->CalculateFloatData(pool, {0.5f, 1.0f}, c.placeAngle, true);
        EXPECT_NEAR(toy->floatY, c.floatY, 1e-5f);
        // The range is a tenth of the measured height: 0.2 for the toy standing 2 high, 0.1 for it
        // lying 1 high.
        EXPECT_NEAR(toy->floatRange, c.placeAngle == 0.0f ? 0.2f : 0.1f, 1e-5f);
        EXPECT_FLOAT_EQ(toy->floatValue, std::numbers::pi_v<float>);
        EXPECT_TRUE(toy->isMuteInWater);
        EXPECT_EQ(toy->moveAnimType, MoveAnimType::FreeFall);
        // The fall keeps the x of the point passed in, but its end is the float height and not
        // that point's y of 1.
        EXPECT_NEAR(toy->moveEndPoint.x, 0.5f, 1e-5f);
        EXPECT_NEAR(toy->moveEndPoint.y, c.floatY, 1e-5f);
        EXPECT_FALSE(toy->needRebound);
        FloatingIn(pool, toy, 1.0f);
        EXPECT_EQ(static_cast<bool>(toy->waterLine), c.line);
        // Removes this case's pool, so that pools do not pile up at one spot in the world the
        // cases share.
        pool->object().destroyNow();
    }
}

TEST_F(BaseItemWaterTest, BobbingFollowsTheCurveAboutTheFloatHeight) {
    BaseItem* toy = Toy();
    toy->floatY = -0.5f;
    toy->floatRange = 0.2f;
    // The sine of 1.5 pi is -1, the lowest point of the curve: -0.5 + 0.2 * -1 = -0.7.
    toy->floatValue = std::numbers::pi_v<float> * 1.5f;
    toy->ResetFloatPosition();
    EXPECT_NEAR(toy->object().position().y, -0.7f, 1e-5f);
    EXPECT_NEAR(toy->object().position().x, 0.0f, 1e-5f);
}

TEST_F(BaseItemWaterTest, DivingWithoutFloatingSlowsARunningFall) {
    BaseItem* stone = Toy();
    stone->FreeFall({0.0f, 3.0f}, {0.0f, -2.0f}, false);
    const float acceleration = stone->accSpeedY;
    // Without a real acceleration the check of the 0.05 factor would compare 0 with 0 and prove
    // nothing.
    ASSERT_NE(acceleration, 0.0f);
    stone->waterHeight = 1.0f;
    stone->IsDiving(true, "efc_bubble", false, false);
    EXPECT_FLOAT_EQ(stone->accSpeedY, acceleration * 0.05f);
    EXPECT_FLOAT_EQ(stone->moveYInitV, 1.0f);
    EXPECT_EQ(stone->waterHeight, 0.0f);

    // Diving with floating bobs about the record's height.
    BaseItem* fish = Toy(0, 0.5f, {2.0f, -1.5f});
    // The record's y of -1.5 becomes both the float height and the water height. The range comes
    // out as 0.2 and not as the row's 0.5, and since the sine of pi is 0 the bobbing starts at its
    // middle.
    fish->IsDiving(true, "efc_bubble", true, false);
    EXPECT_FLOAT_EQ(fish->floatY, -1.5f);
    EXPECT_FLOAT_EQ(fish->waterHeight, -1.5f);
    EXPECT_FLOAT_EQ(fish->floatRange, 0.2f);
    EXPECT_FLOAT_EQ(fish->floatValue, std::numbers::pi_v<float>);
    fish->IsDiving(false, "", true, false);
    EXPECT_FALSE(fish->isDiving);
    EXPECT_EQ(fish->floatRange, 0.0f);
}

TEST_F(BaseItemWaterTest, ARemovedFloatingItemReturnsItsLine) {
    BaseItem* toy = FloatingIn(Pool(), Toy(), 0.0f);
    ASSERT_TRUE(toy->waterLine);
    // The toy is read again straight after this call with no world step between, so the test
    // relies on the object outlasting DestroySelf.
    toy->DestroySelf();
    EXPECT_FALSE(toy->waterLine);
    // Must stop the test on failure, because the next check indexes the first entry.
    ASSERT_EQ(WaterLines().despawned.size(), 1u);
    // Back under the pool, not left on the water.
    EXPECT_FALSE(WaterLines().despawned[0]->object().activeSelf());
}

}  // namespace
}  // namespace items_test
