// The estate car and its cabin: the cabin's buttons without the place it stands in, a departure from the
// home that drives off first and one from elsewhere that only waits, a destination that is no place
// refused, the drive in on arrival, the riders' place id and the parked position saved.
#include <gtest/gtest.h>

#include <map>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/vehicles/EstateCarContainerItem.hpp"
#include "items/other/vehicles/EstateCarItem.hpp"
#include "tests/items/other/vehicles/VehicleFixture.hpp"

namespace items_test {
namespace {

class EstateCars : public VehicleFixture {
  protected:
    // The car at x 10 in `place` with its cabin, whose buttons name places 1 to 4 at local x 0 to 3.
    void Park(int place) {
        scene.mapId = place;
        host::Object* carRoot = MakeModel("EstateCar");
        carRoot->setPosition({10.0f, 2.0f, 0.0f});
        auto carRow = Row("estatecar");
        carRow->scriptType = ItemScriptTypeConst::ESTATE_CAR;
        car = Add(Build<EstateCarItem>(carRoot, carRow));

        host::Object* cabinRoot = MakeModel("Cabin");
        cabinRoot->setPosition({10.0f, 2.0f, 0.0f});
        host::Object* modelObj = cabinRoot->findChild("Model");
        tyre = Child(modelObj, "LeftTyre");
        host::Object* btns = Child(modelObj, "Btns");
        for (int p = 1; p <= 4; ++p) buttons[p] = PlaceButton(btns, p, static_cast<float>(p - 1));
        auto cabinRow = Row("estatecarcabin");
        cabinRow->scriptType = ItemScriptTypeConst::ESTATE_CAR_CONTAINER;
        cabin = Add(Build<EstateCarContainerItem>(cabinRoot, cabinRow));
        ASSERT_TRUE(car->AttachItem(cabin, DepthType::Behind, BaseItem::AttachType::Place, false));
        car->ResetState();
    }
    // A tap on the cabin's button of that place.
    void Tap(int place) {
        const host::Vec3 at = buttons[place]->position();
        FingerAt({at.x, at.y});
        cabin->TouchDown(touch);
        EXPECT_TRUE(Selected(buttons[place]));
        cabin->TouchUp(touch);
        EXPECT_FALSE(Selected(buttons[place]));
    }

    EstateCarItem* car = nullptr;
    EstateCarContainerItem* cabin = nullptr;
    host::Object* tyre = nullptr;
    std::map<int, host::Object*> buttons;
};

TEST_F(EstateCars, TheCabinHidesTheButtonOfItsPlaceAndTheOthersCloseUp) {
    Park(2);
    EXPECT_FALSE(buttons[2]->activeSelf());
    struct Slot {
        int place;
        float x;
    };
    for (const Slot slot : {Slot{1, 0.0f}, Slot{3, 1.0f}, Slot{4, 2.0f}}) {
        EXPECT_TRUE(buttons[slot.place]->activeSelf()) << slot.place;
        EXPECT_NEAR(buttons[slot.place]->localPosition().x, slot.x, 1e-4) << slot.place;
    }
    EXPECT_EQ(cabin->archiveData->mapId, GameConst::MAP_ESTATE_CAR) << "the cabin rides under the car's id";
}

TEST_F(EstateCars, FromTheHomeTheCarDrivesOffForTwoSecondsBeforeThePlaceChanges) {
    Park(1);
    Tap(3);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_EQ(bus->fired, TouchOff());
    EXPECT_TRUE(car->isPlayAnim);
    EXPECT_EQ(cabin->state, VehicleCabinItem::State::Close);
    Run(1.0f);
    EXPECT_NEAR(car->GetPosition().x, 12.0f, 0.05f) << "towards x 62 at 2 units a second";
    EXPECT_NE(tyre->localRotation(), 0.0f) << "the tyres turn";
    // A second button while it drives changes nothing.
    Tap(2);
    EXPECT_EQ(bus->fired, TouchOff());
    Run(1.05f);
    EXPECT_EQ(bus->fired, Departure(GameEvent::CHANGE_SCENE_BY_ESTATE_CAR, 3));

    // Saved on the way: where it was parked.
    JsonValue saved = JsonValue::MakeObject();
    car->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::X)->StringValue(), "10.00000");
    EXPECT_EQ(saved.Find(AttributeName::Y)->StringValue(), "2.00000");
}

TEST_F(EstateCars, ElsewhereThePlaceChangesAfterAShortWaitWithoutDriving) {
    Park(3);
    Tap(1);
    EXPECT_FALSE(car->isPlayAnim);
    Run(0.3f);
    EXPECT_EQ(bus->fired, TouchOff());
    Run(0.2f);
    EXPECT_EQ(bus->fired, Departure(GameEvent::CHANGE_SCENE_BY_ESTATE_CAR, 1));
    EXPECT_NEAR(car->GetPosition().x, 10.0f, 1e-4);
}

TEST_F(EstateCars, ADestinationThatIsNoPlaceIsRefusedAndTouchStaysOn) {
    Park(1);
    for (int place : {0, -1, 7, 20}) {
        SCOPED_TRACE(place);
        ForgetSounds();
        car->StartMove(place);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
        EXPECT_FALSE(car->isPlayAnim);
    }
    Run(2.5f);
    EXPECT_TRUE(bus->fired.empty());
}

TEST_F(EstateCars, ArrivingAnywhereButTheHomeTheCarDrivesInFromTheLeftEdge) {
    Park(4);
    car->PlayArrival();
    EXPECT_NEAR(car->GetPosition().x, 0.0f, 1e-4);
    EXPECT_EQ(cabin->state, VehicleCabinItem::State::Close);
    Run(2.5f);
    EXPECT_NEAR(car->GetPosition().x, 5.0f, 0.05f);
    Run(2.6f);
    EXPECT_NEAR(car->GetPosition().x, 10.0f, 1e-4);
    EXPECT_FALSE(car->isPlayAnim);
    EXPECT_EQ(cabin->state, VehicleCabinItem::State::Open);
    EXPECT_FALSE(cabin->isMove);
    EXPECT_TRUE(bus->fired.empty());

    // In the home the car is already there.
    Park(1);
    car->PlayArrival();
    EXPECT_FALSE(car->isPlayAnim);
    EXPECT_NEAR(car->GetPosition().x, 10.0f, 1e-4);
}

TEST_F(EstateCars, WhatIsPutInTheShutCabinCannotBeTouchedUntilItOpens) {
    Park(4);
    car->PlayArrival();
    BaseItem* bag = MakePlain("Bag", Row("bag"));
    ASSERT_TRUE(cabin->AttachItem(bag, DepthType::Behind, BaseItem::AttachType::Place, false));
    EXPECT_EQ(bag->archiveData->mapId, GameConst::MAP_ESTATE_CAR);
    EXPECT_FALSE(bag->coll->enabled());
    Run(5.2f);
    EXPECT_TRUE(bag->coll->enabled());
}

}  // namespace
}  // namespace items_test
