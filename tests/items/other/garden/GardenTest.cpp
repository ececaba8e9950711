// The garden: plants growing stage by stage through the scene's change, back into the holder they stood
// in; mounds taking plants only from above; what the holders keep when a child leaves; the sprinkler
// watering the mounds in its reach by turns; the bush sliding its front aside.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/garden/BushItem.hpp"
#include "items/other/garden/FlowerpotItem.hpp"
#include "items/other/garden/GrowPlantItem.hpp"
#include "items/other/garden/MoundItem.hpp"
#include "items/other/garden/SprinklerItem.hpp"
#include "tests/items/other/garden/GardenFixture.hpp"

namespace items_test {
namespace {

using Garden = GardenFixture;

// Grows plants through their holders, by the sprinkler or alone, and checks who holds what
// afterwards. Each growth goes through the fixture's scene change, which builds a new plant from
// the old one's record and removes the old one, so a pointer to a plant is dead once it has grown
// and must be fetched again from the holder or from the result of GrowUp. The fixture's `changes`
// counts the successful growths. Timed parts run on frames of 0.02 s.
TEST_F(Garden, APlantGrowsStageByStageBackIntoItsMoundUntilTheLastStage) {
    auto* mound = MakeHolder<MoundItem>("mound", S::MOUND);
    GrowPlantItem* seed = Plant("seed");
    ASSERT_TRUE(mound->AttachItem(seed, DepthType::Front, AttachType::Place, true));
    // The number must survive both growths, since each new stage takes over the same record.
    const std::uint32_t index = seed->Index();
    ASSERT_EQ(mound->plantItem.get(), seed);

    for (const char* next : {"sprout", "flower"}) {
        ForgetSounds();
        ASSERT_TRUE(mound->CanGrowUp());
        ASSERT_TRUE(mound->GrowUp()) << next;
        GrowPlantItem* grown = mound->plantItem.get();
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(StageOf(grown), next);
        EXPECT_EQ(grown->Index(), index);
        // The scene change hands back a plant that stands free. Its holder, attach type and depth
        // have to be put back as part of the growth, or the mound would lose its plant.
        EXPECT_EQ(grown->parentItem.get(), mound);
        EXPECT_EQ(grown->attachType, AttachType::Place);
        EXPECT_EQ(grown->depthSystem->depthType, DepthType::Front);
        EXPECT_TRUE(Heard(AudioConst::EXPLODE));
    }
    // The flower's row has no change ids, so growth stops before the scene is asked and the count
    // stays at 2.
    EXPECT_FALSE(mound->CanGrowUp());
    EXPECT_FALSE(mound->GrowUp());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(StageOf(mound->plantItem.get()), "flower");
}

TEST_F(Garden, AFreePlantGrowsWhereItStoodAndARefusedChangeKeepsThePlant) {
    GrowPlantItem* seed = Plant("seed", {4.0f, 2.0f});
    BaseItem* sprout = seed->GrowUp();
    ASSERT_NE(sprout, nullptr);
    EXPECT_EQ(sprout->parentItem.get(), nullptr);
    EXPECT_FLOAT_EQ(sprout->GetPosition().x, 4.0f);

    // The next stage names no configured kind: nothing grows, the pot keeps its plant.
    rows.erase("flower");
    auto* pot = MakeHolder<FlowerpotItem>("pot", S::FLOWERPOT);
    ASSERT_TRUE(pot->AttachItem(sprout, DepthType::Front, AttachType::Place, true));
    pot->GrowUp();
    EXPECT_EQ(StageOf(pot->plant.get()), "sprout");
}

TEST_F(Garden, AMoundTakesPlantsOnlyFromAbove) {
    auto* mound = MakeHolder<MoundItem>("mound", S::MOUND, {0.0f, 2.0f});
    EXPECT_FALSE(mound->CanPlaceItem(nullptr));
    // The mound stands at y 2.0: a plant at 1.5 is below it and refused, one at 2.5 is above it
    // and taken.
    EXPECT_FALSE(mound->CanPlaceItem(Plant("seed", {0.0f, 1.5f})));
    EXPECT_TRUE(mound->CanPlaceItem(Plant("seed", {0.0f, 2.5f})));
}

TEST_F(Garden, HoldersForgetTheirPlantOnlyWhenThePlantItselfLeaves) {
    auto* mound = MakeHolder<MoundItem>("mound", S::MOUND);
    auto* pot = MakeHolder<FlowerpotItem>("pot", S::FLOWERPOT);
    GrowPlantItem* inMound = Plant("seed");
    BaseItem* toy = Add(MakePlain("toy", Row("toy")));
    ASSERT_TRUE(mound->AttachItem(inMound, DepthType::Front, AttachType::Place, true));
    ASSERT_TRUE(mound->AttachItem(toy, DepthType::Front, AttachType::Place, true));
    // The toy is a child of the mound too, so clearing the plant on every release would wrongly
    // forget the seed.
    mound->ReleaseAttachItem(toy);
    EXPECT_EQ(mound->plantItem.get(), inMound);
    mound->ReleaseAttachItem(inMound);
    EXPECT_EQ(mound->plantItem.get(), nullptr);

    GrowPlantItem* inPot = Plant("sprout");
    EXPECT_TRUE(pot->CanAttatchItem());
    ASSERT_TRUE(pot->AttachItem(inPot, DepthType::Front, AttachType::Place, true));
    // One child at most.
    EXPECT_FALSE(pot->CanAttatchItem());
    // The pot never held the toy. Releasing a stranger must leave both the plant and the full pot
    // as they are.
    pot->ReleaseAttachItem(toy);
    EXPECT_EQ(pot->plant.get(), inPot);
    pot->ReleaseAttachItem(inPot);
    EXPECT_EQ(pot->plant.get(), nullptr);
    EXPECT_TRUE(pot->CanAttatchItem());
}

TEST_F(Garden, TheSprinklerGrowsTheMoundsInItsReachByTurnsUntilSwitchedOff) {
    // Two mounds stand 2 units to either side of the origin and one 9 units off, so the list of
    // two shows that the reach covers both sides but ends before 9.
    auto* near = MakeHolder<MoundItem>("near", S::MOUND, {2.0f, 0.0f});
    auto* other = MakeHolder<MoundItem>("other", S::MOUND, {-2.0f, 0.0f});
    auto* far = MakeHolder<MoundItem>("far", S::MOUND, {9.0f, 0.0f});
    for (MoundItem* mound : {near, other, far})
        ASSERT_TRUE(mound->AttachItem(Plant("seed"), DepthType::Front, AttachType::Place, true));
    auto row = Row("sprinkler");
    row->scriptType = S::SPRINKER;
    row->canTouch = true;
    auto* sprinkler = Add(MakePlain<SprinklerItem>("sprinkler", row));
    Frames(1);

    sprinkler->QuicklyTouch(touch);
    ASSERT_TRUE(sprinkler->mounds.has_value());
    ASSERT_EQ(sprinkler->mounds->size(), 2u);
    EXPECT_TRUE(Heard(AudioConst::BTN_1));
    // Every 3 to 4 s one mound grows, the mound that grew going last.
    Frames(201);
    EXPECT_EQ(changes, 1);
    // At 8.02 s the second growth is due by 8 s and a third not before 9 s. Two sprouts, not one
    // flower, show that the mounds took turns.
    Frames(200);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(StageOf(near->plantItem.get()), "sprout");
    EXPECT_EQ(StageOf(other->plantItem.get()), "sprout");
    EXPECT_EQ(StageOf(far->plantItem.get()), "seed");

    sprinkler->QuicklyTouch(touch);
    EXPECT_EQ(sprinkler->state, SprinklerItem::State::Close);
    // Another 8 s would bring at least two growths if it still ran, and both sprouts could still
    // become flowers, so an unchanged count means it has stopped.
    Frames(400);
    EXPECT_EQ(changes, 2);
}

TEST_F(Garden, TheBushSlidesItsFrontAsideInOneSecondAndKeepsItsState) {
    host::Object* root = MakeModel("Bush", {.front = true});
    // The end point sets how far the front slides, here 1.5 units.
    Child(root->findChild("Model"), "EndPoint", {1.5f, 0.0f});
    auto* bush = Build<BushItem>(root, Row("bush"));
    bush->ResetState();
    host::Transform* front = bush->frontMask.get();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(bush->state, BushItem::State::Close);
    EXPECT_FLOAT_EQ(front->localPosition().x, 0.0f);

    bush->QuicklyTouch(touch);
    EXPECT_EQ(bush->state, BushItem::State::Open);
    EXPECT_TRUE(Heard(AudioConst::BUSH_1));
    Frames(25);
    // Half a second is half the way, 1.5 / 2 = 0.75. The tolerance allows for about one frame,
    // which moves the front 0.03.
    EXPECT_NEAR(front->localPosition().x, 0.75f, 0.05f);
    // A tap during the slide does nothing.
    bush->QuicklyTouch(touch);
    EXPECT_EQ(bush->state, BushItem::State::Open);
    Frames(30);
    // After 55 frames, 1.1 s, the front stands exactly at the end and has not run past it. The
    // collider's offset must follow, or taps would still land where the front used to be.
    EXPECT_FLOAT_EQ(front->localPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(bush->coll->offset().x, 1.5f);

    JsonValue obj = JsonValue::MakeObject();
    bush->PackData(obj);
    ASSERT_NE(obj.Find(AttributeName::STATE), nullptr);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
}

}  // namespace
}  // namespace items_test
