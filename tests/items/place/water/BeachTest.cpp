// The watering can growing what it is held over, the two-look plant, floating and diving, surfboards and
// their riders, the rack board's look, the swaying swing and the ride-on toy's wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/garden/FlowerpotItem.hpp"
#include "items/other/garden/MoundItem.hpp"
#include "items/place/water/GrowPlantBItem.hpp"
#include "items/place/water/RideItem.hpp"
#include "items/place/water/SurfboardBItem.hpp"
#include "items/place/water/SurfboardItem.hpp"
#include "items/place/water/SwingBItem.hpp"
#include "items/place/water/WaterPotItem.hpp"
#include "items/place/water/WaterVatItem.hpp"
#include "tests/items/other/garden/GardenFixture.hpp"

namespace items_test {
namespace {

// Brings an angle into -180..180, so a wheel turned back by 36 degrees reads -36 whether the
// engine reports it as -36 or 324.
float Signed(float degrees) {
    return std::remainder(degrees, 360.0f);
}

class Beach : public GardenFixture {
  protected:
    // A can being carried at (x, 3): its spout reaches the box about (x - 0.666, 2.67).
    WaterPotItem* Can(float x) {
        host::Object* root = MakeModel("Can");
        // With x = 0.666 the spout comes out near (0, 2.67), just above the centre of a pot built
        // at x = 0.
        root->setPosition({x, 3.0f, 0.0f});
        stream = Child(root->findChild("Model"), "DragEfc");
        stream->setActive(false);
        auto* can = Add(Build<WaterPotItem>(root, Row("can")));
        // The drag fields are set before the can is handed out, so a test can run frames at once
        // without sending a touch.
        Carry(can, x);
        return can;
    }
    // The finger holds the can at (x, 3).
    static void Carry(WaterPotItem* can, float x) {
        // Writes the drag state directly instead of moving a finger; calling it again with another
        // x carries the can there during the next frames.
        can->isDrag = true;
        can->dragPosition = {x, 3.0f};
        can->dragDifVal = {};
    }
    // A pot at (x, 2.5, z) holding a seed.
    FlowerpotItem* PotWithSeed(float x, float z = 0.0f) {
        auto* pot = MakeHolder<FlowerpotItem>("pot" + std::to_string(x), S::FLOWERPOT, {x, 2.5f});
        // MakeHolder takes only x and y, so the depth is set afterwards. It matters when two
        // targets lie under one spout.
        pot->object().setPosition({x, 2.5f, z});
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function returns the pot.
        EXPECT_TRUE(pot->AttachItem(Plant("seed"), DepthType::Front, AttachType::Place, true));
        return pot;
    }
    // The stream object of the can built last; null until Can has run.
    host::Object* stream = nullptr;
};

// A frame here is 0.02 s. Growth is due at 2 s and 4 s, and the checks fall on either side: 90
// frames are 1.8 s (still a seed), 110 are 2.2 s (sprout), 220 are 4.4 s (flower).
TEST_F(Beach, TheWateringCanGrowsWhatItIsHeldOverEveryTwoSeconds) {
    FlowerpotItem* pot = PotWithSeed(0.0f);
    WaterPotItem* can = Can(0.666f);
    can->TouchDown(touch);
    // Puts the drag fields back to known values after the touch, so the spout is over the pot for
    // the frames counted below.
    Carry(can, 0.666f);
    EXPECT_TRUE(stream->activeSelf());
    Frames(90);
    EXPECT_EQ(StageOf(pot->plant.get()), "seed");
    Frames(20);
    EXPECT_EQ(StageOf(pot->plant.get()), "sprout");
    Frames(110);
    EXPECT_EQ(StageOf(pot->plant.get()), "flower");
    // The last stage: the pot is no target any more.
    Frames(110);
    // After 6.6 s a third growth would have been due; the count staying at 2 shows that a flower
    // is left alone.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(can->targetItem.get(), nullptr);
}

TEST_F(Beach, TheCanWatersTheNearestTargetAndRestartsOnANewOne) {
    FlowerpotItem* back = PotWithSeed(0.0f, 0.5f);
    auto* mound = MakeHolder<MoundItem>("mound", S::MOUND, {0.1f, 2.5f});
    // The mound gets the smaller z, -0.5 against the pot's 0.5, while the pot is the closer one
    // sideways: the spout is at about x = 0, the mound at 0.1.
    mound->object().setPosition({0.1f, 2.5f, -0.5f});
    ASSERT_TRUE(mound->AttachItem(Plant("seed"), DepthType::Front, AttachType::Place, true));
    FlowerpotItem* other = PotWithSeed(5.0f);
    WaterPotItem* can = Can(0.666f);
    Frames(2);
    // Nearest therefore means nearest in depth, not in x.
    EXPECT_EQ(can->targetItem.get(), mound);
    Frames(60);
    // Carried over to the other pot: the count starts again.
    Carry(can, 5.666f);
    // The mound had about 1.24 s of water and this pot now has 1.2 s. A count carried over would
    // have passed 2 s and grown something, so no change yet proves the restart.
    Frames(60);
    EXPECT_EQ(can->targetItem.get(), other);
    EXPECT_EQ(changes, 0);
    // 105 frames over this pot make 2.1 s, just past its own two seconds.
    Frames(45);
    EXPECT_EQ(StageOf(other->plant.get()), "sprout");
    EXPECT_EQ(StageOf(back->plant.get()), "seed");
    EXPECT_EQ(StageOf(mound->plantItem.get()), "seed");

    // The sprout below could still grow, so the target is cleared here by letting go, not by
    // running out of stages.
    can->TouchUp(touch);
    EXPECT_FALSE(stream->activeSelf());
    EXPECT_EQ(can->targetItem.get(), nullptr);
}

TEST_F(Beach, TheTwoLookPlantGrowsOnceAndTakesItsGrownLooksBox) {
    host::Object* root = MakeModel("Palm");
    host::Object* model = root->findChild("Model");
    host::Object* small = Child(model, "State1", {0.0f, 0.2f});
    small->addComponent<host::BoxCollider>()->setSize({0.4f, 0.4f});
    host::Object* grownLook = Child(model, "State2", {0.0f, 1.0f});
    auto* box = grownLook->addComponent<host::BoxCollider>();
    // Size, offset and the look's own position all differ from the small look's, so the checks
    // below can tell which box the item uses.
    box->setSize({1.2f, 2.0f});
    box->setOffset({0.1f, 0.0f});
    host::Object* platform = Child(model, "Platform");
    // Built after its children are in place: the platform was not switched off above, and it is
    // the item's set-up that hides it.
    auto* palm = Add(Build<GrowPlantBItem>(root, Row("palm")));
    EXPECT_FALSE(platform->activeSelf());
    EXPECT_FLOAT_EQ(palm->coll->size().x, 0.4f);

    ASSERT_TRUE(palm->CanGrowUp());
    EXPECT_EQ(palm->GrowUp(), palm);
    EXPECT_TRUE(Heard(AudioConst::EXPLODE));
    EXPECT_TRUE(platform->activeSelf());
    EXPECT_FALSE(small->activeSelf());
    EXPECT_FLOAT_EQ(palm->coll->size().y, 2.0f);
    // The item's box offset is the look's position plus the box's own offset: (0, 1) + (0.1, 0) =
    // (0.1, 1).
    EXPECT_FLOAT_EQ(palm->coll->offset().x, 0.1f);
    EXPECT_FLOAT_EQ(palm->coll->offset().y, 1.0f);
    EXPECT_FALSE(palm->CanGrowUp());
    // A grown plant answers null instead of itself, so a caller can tell that nothing grew.
    EXPECT_EQ(palm->GrowUp(), nullptr);
    JsonValue obj = JsonValue::MakeObject();
    palm->PackData(obj);
    // The grown look is saved as state 1.
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
}

TEST_F(Beach, ItemsInAVatDiveAndFloatUnlessItSaysExactlyDontFloat) {
    struct Case {
        const char* params;
        bool floats;
    };
    // The middle case contains the key word but is not equal to it, so it still floats: the whole
    // parameter is compared, not a part of it.
    for (const Case& c : {Case{"DontFloat", false}, Case{"DontFloat please", true}, Case{"", true}}) {
        SCOPED_TRACE(c.params);
        auto row = Row("vat");
        row->scriptParams = c.params;
        row->effect = "efc_bubbles";
        auto* vat = Add(MakePlain<WaterVatItem>("Vat", row));
        BaseItem* duck = Add(MakePlain("Duck", Row("duck")));
        ASSERT_TRUE(vat->AttachItem(duck, DepthType::Front, AttachType::Place, false));
        // Diving does not depend on the parameter; only the floating flag does. Release must end
        // the diving in each case.
        EXPECT_TRUE(duck->isDiving);
        EXPECT_EQ(duck->isDivingFloat, c.floats);
        vat->ReleaseAttachItem(duck);
        EXPECT_FALSE(duck->isDiving);
    }
}

TEST_F(Beach, SurfboardsCarryOnlyWhileLevelAndLoadedOnlyOntoHoldersOfAnything) {
    auto board = Add(MakePlain<SurfboardItem>("Board", Row("board")));
    EXPECT_TRUE(board->CanAttatchItem());
    // Half a degree of tilt is already enough to refuse a rider.
    board->object().setRotation(0.5f);
    EXPECT_FALSE(board->CanAttatchItem());
    board->object().setRotation(0.0f);

    auto rackRow = Row("rack");
    rackRow->canPlaceTypes = std::vector<int>{3};
    // Both holders have room for two, so a refusal below comes from the accepted types and the
    // board's load, not from a full holder.
    rackRow->placeAmount = 2;
    BaseItem* rack = Add(MakePlain("Rack", rackRow));
    auto anyRow = Row("pier");
    anyRow->canPlaceTypes = std::vector<int>{6666};
    anyRow->placeAmount = 2;
    BaseItem* pier = Add(MakePlain("Pier", anyRow));
    EXPECT_TRUE(board->CanPlaceOnItem(rack));
    BaseItem* rider = Add(MakePlain("Rider", Row("rider")));
    ASSERT_TRUE(board->AttachItem(rider, DepthType::Front, AttachType::Place, true));
    // The same rack took the empty board a moment ago; only the rider has changed the answer.
    EXPECT_FALSE(board->CanPlaceOnItem(rack));
    EXPECT_TRUE(board->CanPlaceOnItem(pier));
}

TEST_F(Beach, ARackBoardShowsItsRackLookOnlyEmptyInARackMadeForIt) {
    auto boardRow = Row("rackboard");
    // Must match the rack's accepted type below; that match is what makes the rack one made for
    // this board.
    boardRow->placeType = 275;
    host::Object* root = MakeModel("RackBoard");
    host::Object* model = root->findChild("Model");
    host::Object* normal = Child(model, "NormalState", {0.0f, 0.1f});
    normal->addComponent<host::BoxCollider>()->setSize({2.0f, 0.2f});
    host::Object* placed = Child(model, "PlaceState", {0.0f, 1.0f});
    placed->addComponent<host::BoxCollider>()->setSize({0.3f, 2.0f});
    placed->setActive(false);
    auto* board = Add(Build<SurfboardBItem>(root, boardRow));
    auto rackRow = Row("rack");
    rackRow->canPlaceTypes = std::vector<int>{275};
    rackRow->placeAmount = 3;
    BaseItem* rack = Add(MakePlain("Rack", rackRow));

    ASSERT_TRUE(rack->AttachItem(board, DepthType::Front, AttachType::Place, true));
    EXPECT_EQ(board->state, SurfboardBItem::State::Place);
    EXPECT_TRUE(placed->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    // The box follows the visible look: 2 high and centred 1 up, from PlaceState's size and
    // position.
    EXPECT_FLOAT_EQ(board->coll->size().y, 2.0f);
    EXPECT_FLOAT_EQ(board->coll->offset().y, 1.0f);
    // In its rack look the board takes no load, which is why the shell is attached only after the
    // release.
    EXPECT_FALSE(board->CanAttatchItem());
    rack->ReleaseAttachItem(board);
    EXPECT_EQ(board->state, SurfboardBItem::State::Normal);
    EXPECT_FLOAT_EQ(board->coll->size().x, 2.0f);

    // Carrying something, the board in its rack keeps the normal look.
    ASSERT_TRUE(
        board->AttachItem(Add(MakePlain("Shell", Row("shell"))), DepthType::Front, AttachType::Place, true));
    ASSERT_TRUE(rack->AttachItem(board, DepthType::Front, AttachType::Place, true));
    EXPECT_EQ(board->state, SurfboardBItem::State::Normal);
}

TEST_F(Beach, TheSwingSwaysOnItsOwnAndTheRideOnToysWheelsTurnWhilePushed) {
    host::Object* swingRoot = MakeModel("Swing");
    host::Object* seat = Child(swingRoot->findChild("Model"), "Swing");
    Build<SwingBItem>(swingRoot, Row("swing"));
    Frames(10);
    // Ten frames are 0.2 s, so the seat should stand at 25 * sin(0.4), about 9.7 degrees.
    EXPECT_NEAR(Signed(seat->localRotation()), 25.0f * std::sin(2.0f * 0.2f), 0.01f);

    host::Object* rideRoot = MakeModel("Ride");
    host::Object* left = Child(rideRoot->findChild("Model"), "LeftTyre");
    host::Object* right = Child(rideRoot->findChild("Model"), "RightTyre");
    auto* ride = Build<RideItem>(rideRoot, Row("ride"));
    // Frames without a drag come first, to show that the wheels do not turn by themselves.
    Frames(5);
    EXPECT_FLOAT_EQ(Signed(left->localRotation()), 0.0f);
    ride->isDrag = true;
    Frames(10);
    ride->isDrag = false;
    // -36 degrees over ten frames is -3.6 a frame, or half a turn per second.
    EXPECT_NEAR(Signed(left->localRotation()), -36.0f, 0.01f);
    EXPECT_NEAR(Signed(right->localRotation()), -36.0f, 0.01f);
}

}  // namespace
}  // namespace items_test
