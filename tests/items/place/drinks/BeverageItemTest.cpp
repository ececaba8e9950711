// Drinks: drunk at a character's or a pet's mouth (half in a second, mouth, tilt, sound, put back on
// release), moved from mouth to mouth, the pet's growth for every frame but the emptying one, full again
// when built, and the capped drink that a tap opens.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/place/drinks/BeverageBItem.hpp"
#include "items/place/drinks/BeverageItem.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

class Drinks : public PlaceItemFixture {
  protected:
    // T selects both the component and the script type of its row. The model parts are in place
    // before Init runs, and the caller gets the drink already added to the scene.
    template <class T = BeverageItem>
    T* Drink(int state = 0) {
        auto row = Row("juice");
        row->scriptType = std::is_same_v<T, BeverageBItem> ? ItemScriptTypeConst::BEVERAGE_B
                                                           : ItemScriptTypeConst::BEVERAGE;
        row->canDrag = true;
        host::Object* root = MakeModel("Drink");
        host::Object* modelObject = root->findChild("Model");
        // Both kinds of drink share this model, so the one without a cap has a Cover part too.
        Part(modelObject, "WaterFill");
        Part(modelObject, "Cover");
        auto* drink = root->addComponent<T>();
        auto record = Record(row);
        // The state has to be in the record before Init reads it: 0 builds a capped drink closed,
        // 1 builds it already open.
        record->state = state;
        drink->Init(record);
        return Add(drink);
    }

    // Turns seconds into frames of 0.02 s. The added 0.5 makes the cast round to the nearest frame
    // instead of cutting off, so a quotient just under 50 still gives 50 frames for one second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(Drinks, ADrinkAtACharactersMouthIsHalfDrunkInASecondAndPutBackOnRelease) {
    CharacterItem* character = Character();
    BeverageItem* drink = Drink();
    EXPECT_EQ(drink->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(drink->waterSprite->material().getFloat("_Fill"), 1.0f);
    drink->OnItemCompTriggerEnter(Mouth(character));
    EXPECT_TRUE(drink->isDrinking);
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Open);
    EXPECT_FLOAT_EQ(drink->targetAngle, BeverageItem::POUR_ANGLE);
    EXPECT_EQ(Loop(drink), "sound_drinking");
    Seconds(1.0f);
    // Drinking takes 0.5 a second, or 0.01 a frame, so 50 frames bring the level from 1 to 0.5.
    EXPECT_NEAR(drink->fillAmount, 0.5f, 1e-4f);

    drink->TouchUp(touch);
    EXPECT_FALSE(drink->isDrinking);
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Normal);
    EXPECT_FLOAT_EQ(drink->targetAngle, 0.0f);
    EXPECT_EQ(Loop(drink), "");
    // Time goes on after the release to show that the level really stands still, not just that the
    // flag is cleared.
    Seconds(0.5f);
    EXPECT_NEAR(drink->fillAmount, 0.5f, 1e-4f);
}

TEST_F(Drinks, MovedFromMouthToMouthTheFirstClosesAndTheSecondOpens) {
    AnimalBItem* first = Pet("pet1");
    CharacterItem* second = Character();
    BeverageItem* drink = Drink();
    drink->OnItemCompTriggerEnter(Mouth(first));
    // No exit from the first mouth is sent in between, so entering the second one must itself
    // close the first.
    drink->OnItemCompTriggerEnter(Mouth(second));
    EXPECT_EQ(first->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_EQ(second->face->mouthState, Face::MouthState::Open);
    EXPECT_EQ(drink->targetItem.get(), second);
    // Leaving a mouth it is not drunk from changes nothing.
    drink->OnItemCompTriggerExit(Mouth(first));
    EXPECT_TRUE(drink->isDrinking);
    // Only the exit from the mouth held as targetItem ends the drinking.
    drink->OnItemCompTriggerExit(Mouth(second));
    EXPECT_FALSE(drink->isDrinking);
    EXPECT_EQ(second->face->mouthState, Face::MouthState::Normal);
}

TEST_F(Drinks, APetGrowsForEveryFrameOfDrinkingButTheOneThatEmptiesTheDrink) {
    AnimalBItem* pet = Pet();
    BeverageItem* drink = Drink();
    drink->OnItemCompTriggerEnter(Mouth(pet));
    while (drink->fillAmount > 0.015f) Frames(1);
    // The loop's limit of 0.015 lies halfway between the levels 0.02 and 0.01, so rounding in the
    // repeated subtraction cannot shift the frame it stops at. The two frames that follow are
    // compared one by one: the first must still raise the growth, the second empties the drink.
    const float growing = pet->eatGrowUpTimer;
    Frames(1);
    EXPECT_GT(pet->eatGrowUpTimer, growing);
    const float last = pet->eatGrowUpTimer;
    Frames(1);
    EXPECT_EQ(drink->fillAmount, 0.0f);
    EXPECT_FALSE(drink->isDrinking);
    // The growth timer fades by itself, so a frame that feeds nothing shows as a drop and not as
    // an unchanged value.
    EXPECT_LT(pet->eatGrowUpTimer, last);
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_EQ(Loop(drink), "");
    // An empty drink opens no mouth.
    drink->OnItemCompTriggerEnter(Mouth(pet));
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
}

TEST_F(Drinks, ACappedDrinkIsDrunkOnlyOnceATapHasPoppedItsCover) {
    AnimalBItem* pet = Pet();
    auto* drink = Drink<BeverageBItem>();
    EXPECT_TRUE(drink->cover->activeSelf());
    // With the cover on, the contact is refused as a whole: no drinking, no tilt and no sound.
    drink->OnItemCompTriggerEnter(Mouth(pet));
    EXPECT_FALSE(drink->isDrinking);
    EXPECT_EQ(drink->rotateAnimType, BaseItem::RotateAnimType::Static);
    EXPECT_EQ(Loop(drink), "");

    drink->QuicklyTouch(touch);
    EXPECT_EQ(drink->state, BeverageBItem::State::Nncover);
    EXPECT_FALSE(drink->cover->activeSelf());
    EXPECT_TRUE(SoundsAndPool::Played("sound_explode"));
    // The contact made before the tap was refused, so the mouth is entered again now that the
    // cover is off.
    drink->OnItemCompTriggerEnter(Mouth(pet));
    EXPECT_TRUE(drink->isDrinking);
    Seconds(0.5f);
    drink->TouchUp(touch);

    JsonValue obj = JsonValue::MakeObject();
    drink->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
    // Half a second drinks 0.25 and leaves a level of 0.75. The value saved is the change from
    // full, 0.75 - 1 = -0.25, and not the level itself.
    EXPECT_NEAR(*obj.Find(AttributeName::FLOAT_PARAM_1)->AsFloat(), -0.25f, 1e-4f);
    // Built again from its record, it stays open and is full.
    auto* again = Drink<BeverageBItem>(1);
    EXPECT_EQ(again->state, BeverageBItem::State::Nncover);
    EXPECT_FALSE(again->cover->activeSelf());
    EXPECT_EQ(again->fillAmount, 1.0f);
}

}  // namespace
}  // namespace items_test
