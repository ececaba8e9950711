// The car and its tyres: colours and tyres from the record and back into it, a dropped tyre replacing a
// side's tyre (the old one popping out), the colour read for each zone and the tyres turning with a drag.
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "tests/items/other/carwash/CarFixture.hpp"

namespace items_test {
namespace {

// Follows one record through the car in both directions: Init turns it into sprites, colours and
// zone types, and PackData has to write the same values out again.
TEST_F(Cars, ACarShowsItsRecordedTyresAndColoursAndSavesThem) {
    CarItem* car = Car(true, 3, 9);
    EXPECT_EQ(SpriteName(car->leftTyre), "tyre_3");
    EXPECT_EQ(SpriteName(car->rightTyre), "");  // no sprite for tyre 9: none shown
    EXPECT_EQ(Colour(car->color1.get()), RED);
    EXPECT_EQ(car->color1s.size(), 2u);
    EXPECT_EQ(Colour(car->color2.get()), BLUE);
    EXPECT_FLOAT_EQ(car->color2->localPosition().z, -0.00001f);
    EXPECT_EQ(car->leftTyre->getComponent<ItemComponentTrigger>()->type,
              ItemComponentTrigger::Type::LeftTyre);
    EXPECT_EQ(car->color3->getComponent<ItemComponentTrigger>()->type, ItemComponentTrigger::Type::CarColor);

    JsonValue obj = JsonValue::MakeObject();
    car->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_1)->AsInt(), 3);
    // The id is saved although nothing is drawn for it, so a tyre without a sprite is not lost
    // when the car is saved.
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_2)->AsInt(), 9);
    EXPECT_EQ(obj.Find(AttributeName::BODY_COLOR_R)->AsInt(), RED.r);
    EXPECT_EQ(obj.Find(AttributeName::COLOR_B)->AsInt(), BLUE.b);

    // The fixture puts BLUE into the record of this car too, but with no part 2 to show it COLOR_R
    // must stay out of the saved object.
    CarItem* plain = Car(false, 3, 3);
    JsonValue plainObj = JsonValue::MakeObject();
    plain->PackData(plainObj);
    EXPECT_EQ(plainObj.Find(AttributeName::COLOR_R), nullptr);
    plain->ChangeColor(plain->color1.get(), BLUE);
    EXPECT_EQ(Colour(plain->color1.get()), BLUE);
    plain->ChangeColor(nullptr, RED);  // no part 2: nothing
    EXPECT_EQ(Colour(plain->color1.get()), BLUE);
}

TEST_F(Cars, EveryZoneReadsItsOwnPartsColourAndColor3ReadsPartTwo) {
    CarItem* car = Car(true, 3, 3);
    EXPECT_EQ(car->GetColor(car->color1.get()), RED);
    EXPECT_EQ(car->GetColor(car->color2.get()), BLUE);
    EXPECT_EQ(car->GetColor(car->color3.get()), BLUE);
    // A tyre zone has no colour part, and white is the answer for it.
    EXPECT_EQ(car->GetColor(car->leftTyre.get()), WHITE);
    // "Color3" has no sprite of its own, so a colour given to it has to appear on part 2.
    car->ChangeColor(car->color3.get(), RED);
    EXPECT_EQ(Colour(car->color2.get()), RED);
}

TEST_F(Cars, ADroppedTyreReplacesTheFirstCarTyreZoneItTouchesAndTheOldTyrePopsOut) {
    struct Case {
        bool left;
        int otherSide;
    };
    for (const Case c : {Case{true, 5}, Case{false, 5}}) {
        SCOPED_TRACE(c.left ? "left" : "right");
        // Both counters belong to the fixture and would carry over from the first round, which
        // would spoil the exact counts below.
        made = 0;
        removals->removed.clear();
        // The side under test gets tyre 3, the one id with a configured row, so that its old tyre
        // can pop out. The left case builds the car as (3, 5), the right case as (5, 3).
        CarItem* car = Car(true, c.left ? 3 : c.otherSide, c.left ? c.otherSide : 3);
        BaseItem* other = Add(MakePlain("Other" + std::to_string(cars), Row("other")));
        host::Object* otherZone = Zone(other->model.get(), "Hand", false);
        // The type matches a car's tyre zone but the owner is no car, so a choice made by type
        // alone would stop at this contact.
        otherZone->addComponent<ItemComponentTrigger>()->Init(other, ItemComponentTrigger::Type::LeftTyre,
                                                              nullptr, nullptr, nullptr);
        TyreItem* tyre = Tyre(7);
        EXPECT_EQ(SpriteName(tyre->model), "tyre_7");
        Touching(*tyre, otherZone);  // not a car's: passed over
        Touching(*tyre, (c.left ? car->leftTyre : car->rightTyre).get());
        // The second car zone must stay as it was: one tyre fills one side, and the first car
        // contact wins.
        Touching(*tyre, (c.left ? car->rightTyre : car->leftTyre).get());
        tyre->CheckColls();

        EXPECT_EQ(c.left ? car->leftTyreId : car->rightTyreId, 7);
        EXPECT_EQ(c.left ? car->rightTyreId : car->leftTyreId, c.otherSide);
        EXPECT_EQ(SpriteName(c.left ? car->leftTyre : car->rightTyre), "tyre_7");
        EXPECT_EQ(made, 1);
        BaseItem* popped = scene.GetItemById("tyre_row_3");
        ASSERT_NE(popped, nullptr);
        // The old tyre appears at the zone it came off, x -1 for the left side and 1 for the
        // right.
        EXPECT_NEAR(popped->object().position().x, (c.left ? -1.0f : 1.0f), 1e-4f);
        EXPECT_TRUE(SoundsAndPool::Played("sound_explode"));
        EXPECT_TRUE(SoundsAndPool::Played("sound_embed"));
        EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{tyre->Index()});
        // Left in the scene, this item would share its id with the tyre popped in the next round,
        // and GetItemById could return the wrong one.
        Remove(popped);
    }
}

TEST_F(Cars, ATyreWithoutAConfiguredOldTyreGoesOnWithoutAPop) {
    CarItem* car = Car(false, 8, 8);
    // The first argument picks the side, false being the right one. The old tyre 8 has no row in
    // the configuration, so there is nothing to make and no pop sound, but the new tyre is still
    // fitted.
    car->ChangeTyre(false, 3);
    EXPECT_EQ(car->rightTyreId, 3);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(SoundsAndPool::Played("sound_explode"));
    EXPECT_TRUE(SoundsAndPool::Played("sound_embed"));
}

TEST_F(Cars, ARemovedTyreIsNotUsedAgainWhileItStaysReadableTillTheFrameEnds) {
    CarItem* car = Car(false, 8, 8);
    TyreItem* tyre = Tyre(7);
    Touching(*tyre, car->leftTyre.get());
    tyre->CheckColls();
    ASSERT_EQ(removals->removed.size(), 1u);
    tyre->DestroySelf();  // deferred: the item is still there this frame
    ASSERT_NE(tyre->itemData(), nullptr);
    // Putting 8 back makes a second fitting visible: if the removed tyre were used again,
    // leftTyreId would turn to 7 and a second removal would be recorded.
    car->ChangeTyre(true, 8);
    tyre->CheckColls();  // a second drop resolution of the same tyre
    EXPECT_EQ(car->leftTyreId, 8);
    EXPECT_EQ(removals->removed.size(), 1u);
}

TEST_F(Cars, DraggingTurnsTheTyresOneWayOrTheOtherByTheCarsDirection) {
    for (const int dirX : {1, -1}) {
        SCOPED_TRACE(dirX);
        CarItem* car = Car(false, 3, 3, dirX);
        car->TouchMove(touch);
        const float expected = -world.time().deltaTime * CarItem::SPEED * static_cast<float>(dirX);
        // The angle kept by the car does not depend on dirX; the direction only enters when the
        // angle is applied to the tyres.
        EXPECT_NEAR(car->angle, -world.time().deltaTime * CarItem::SPEED, 1e-4f);
        const float turned = car->leftTyre->rotation();
        // Rotations are compared modulo a full turn, since 353 and -7 degrees are the same
        // position: their difference of 360 leaves a remainder of 0.
        EXPECT_NEAR(std::remainder(turned - expected, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(car->rightTyre->rotation(), turned, 1e-3f);
    }
}

}  // namespace
}  // namespace items_test
