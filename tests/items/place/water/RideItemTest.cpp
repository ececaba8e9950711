// The ride-on toy: the first character put on it sits astride (its far-side limbs behind the body,
// mirrored when the toy faces left), a second one is not posed, and taking the rider off undoes the pose.
#include <gtest/gtest.h>

#include "items/place/water/RideItem.hpp"
#include "tests/items/characters/CharacterFixture.hpp"

namespace items_test {
namespace {

class RideItemTest : public characters_test::CharacterFixture {
  protected:
    RideItem* Ride(int dirX = 1) {
        host::Object* root = world.createObject("Ride");
        world.createObject("Model", root)->addComponent<host::BoxCollider>()->setTrigger(true);
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = Row("ride");
        record->dirX = dirX;
        auto* ride = root->addComponent<RideItem>();
        ride->Init(record);
        return ride;
    }
    static float Z(const host::Transform* part) { return part->localPosition().z; }
};

TEST_F(RideItemTest, TheFirstCharacterSitsAstrideAndASecondIsLeftAsItIs) {
    RideItem* ride = Ride();
    CharacterItem* rider = MakeCharacter();
    CharacterItem* second = MakeCharacter();
    ASSERT_TRUE(ride->AttachItem(rider, DepthType::Front, BaseItem::AttachType::Place, true));
    ASSERT_TRUE(ride->AttachItem(second, DepthType::Front, BaseItem::AttachType::Place, true));
    EXPECT_EQ(ride->rideCharacter.get(), rider);
    EXPECT_GT(Z(rider->rightLeg->transform.get()), 0.0f);
    EXPECT_FLOAT_EQ(Z(second->rightLeg->transform.get()), 0.0f);

    // Taking the second off leaves the rider's pose; taking the rider off undoes it.
    ride->ReleaseAttachItem(second);
    EXPECT_GT(Z(rider->rightLeg->transform.get()), 0.0f);
    ride->ReleaseAttachItem(rider);
    EXPECT_FLOAT_EQ(Z(rider->rightLeg->transform.get()), 0.0f);
    EXPECT_EQ(ride->rideCharacter.get(), nullptr);
}

TEST_F(RideItemTest, AToyFacingLeftPutsTheOtherSideBehind) {
    RideItem* ride = Ride(-1);
    CharacterItem* rider = MakeCharacter();
    ASSERT_TRUE(ride->AttachItem(rider, DepthType::Front, BaseItem::AttachType::Place, true));
    EXPECT_GT(Z(rider->leftLeg->transform.get()), 0.0f);
    EXPECT_FLOAT_EQ(Z(rider->rightLeg->transform.get()), 0.0f);
}

}  // namespace
}  // namespace items_test
