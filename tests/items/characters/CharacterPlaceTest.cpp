/*
 * Checks how a character's place in the world follows its record, its seat or its ride. ResetState
 * brings a character back to the map position in its record if the record's map is the scene's and
 * nothing holds it, while UpdateFrontDepth takes the depth from a ride that carries it.
 */
#include "core/constants/ItemScriptTypeConst.hpp"
#include "tests/items/characters/CharacterFixture.hpp"

namespace characters_test {
namespace {

class CharacterPlace : public CharacterFixture {
  protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        scene.mapId = 3;
    }

    // The start (1, 2) and the map position (6, 1.5) differ, so x tells whether a reset moved the
    // character: 6 if it did, 1 if not.
    CharacterItem* Placed(int mapId) {
        auto record = Record(1, {1.0f, 2.0f});
        record->mapId = mapId;
        record->mapX = 6.0f;
        record->mapY = 1.5f;
        return MakeCharacter(record);
    }
};

TEST_F(CharacterPlace, ResetStateMovesOnlyAFreeCharacterOfThisPlace) {
    CharacterItem* here = Placed(3);
    here->ResetState();
    EXPECT_FLOAT_EQ(here->GetPosition().x, 6.0f);
    EXPECT_FLOAT_EQ(here->archiveData->y, 1.5f);

    CharacterItem* elsewhere = Placed(4);
    elsewhere->ResetState();
    EXPECT_FLOAT_EQ(elsewhere->GetPosition().x, 1.0f);

    auto chairRow = Row("chair");
    chairRow->canSit = true;
    chairRow->sitType = static_cast<std::uint8_t>(ItemData::SIT_TYPE::Platform);
    BaseItem* chair = MakeItem(chairRow, {1.0f, 0.0f});
    // The map matches here, so the seat is what keeps the character at x 1.
    CharacterItem* seated = Placed(3);
    ASSERT_TRUE(chair->AttachItem(seated, DepthType::Front, BaseItem::AttachType::Sit, false));
    seated->ResetPosition();
    EXPECT_FLOAT_EQ(seated->GetPosition().x, 1.0f);
}

TEST_F(CharacterPlace, ARideCarriesTheCharacterAtItsDepth) {
    auto rideRow = Row("ride");
    rideRow->scriptType = ItemScriptTypeConst::RIDE;
    BaseItem* ride = MakeItem(rideRow, {0.0f, 0.0f});
    ride->object().setZ(-0.25f);
    CharacterItem* c = MakeCharacter();
    ASSERT_TRUE(ride->AttachItem(c, DepthType::Front, BaseItem::AttachType::Place, false));
    c->UpdateFrontDepth();
    EXPECT_FLOAT_EQ(c->object().position().z, -0.25f);
}

}  // namespace
}  // namespace characters_test
