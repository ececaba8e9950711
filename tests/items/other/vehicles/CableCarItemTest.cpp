// The cable car and its cabin: the start button that wiggles and works once, the ride out of the beach to
// the right and out of the salon to the left with the pole swinging, a cable car at neither end refused,
// the arrival from the same sides and the saved record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/vehicles/CableCarContainerItem.hpp"
#include "items/other/vehicles/CableCarItem.hpp"
#include "tests/items/other/vehicles/VehicleFixture.hpp"

namespace items_test {
namespace {

class CableCars : public VehicleFixture {
  protected:
    // The cable car at x 20 in `place`, hanging from its pole, with its cabin.
    void Hang(int place) {
        // The place's first cable car is the one its cabin calls: the last one leaves the place.
        if (car) scene.Forget(car);
        if (cabin) scene.Forget(cabin);
        scene.mapId = place;
        ModelSpec spec;
        spec.back = true;
        host::Object* root = MakeModel("CableCar", spec);
        root->setPosition({20.0f, 3.0f, 0.0f});
        host::Object* modelObj = root->findChild("Model");
        host::Object* pole = Child(Child(modelObj->findChild("Back"), "Pole1"), "Pole2", {0.0f, 5.0f});
        point = Child(pole, "Point", {0.0f, -1.0f});
        body = Child(modelObj, "Body");
        auto row = Row("cablecar");
        row->scriptType = ItemScriptTypeConst::CABLE_CAR;
        car = Add(Build<CableCarItem>(root, row));

        host::Object* cabinRoot = MakeModel("Cabin");
        cabinRoot->setPosition({20.0f, 3.0f, 0.0f});
        btn = Child(cabinRoot->findChild("Model"), "Btn");
        btn->setLocalRotation(CableCarContainerItem::NORMAL_ANGEL);
        auto cabinRow = Row("cablecarcabin");
        cabinRow->scriptType = ItemScriptTypeConst::CABLE_CAR_CONTAINER;
        cabin = Add(Build<CableCarContainerItem>(cabinRoot, cabinRow));
        ASSERT_TRUE(car->AttachItem(cabin, DepthType::Behind, BaseItem::AttachType::Place, false));
        car->ResetState();
    }

    CableCarItem* car = nullptr;
    CableCarContainerItem* cabin = nullptr;
    host::Object* point = nullptr;
    host::Object* body = nullptr;
    host::Object* btn = nullptr;
};

TEST_F(CableCars, TheStartButtonSendsItOutOfEitherEndAndThePlaceChangesAfterTwoSeconds) {
    struct Case {
        int place;
        float endX;
        int destination;
    };
    for (const Case c : {Case{6, 28.0f, 2}, Case{2, 0.0f, 6}}) {
        SCOPED_TRACE(c.place);
        bus->fired.clear();
        Hang(c.place);
        EXPECT_EQ(cabin->archiveData->mapId, GameConst::MAP_CABLE_CAR);
        cabin->TouchDown(touch);
        EXPECT_EQ(bus->fired, TouchOff());
        EXPECT_EQ(cabin->anim, CableCarContainerItem::Anim::None);
        EXPECT_TRUE(cabin->isMoving);
        EXPECT_EQ(cabin->state, VehicleCabinItem::State::Close);
        Run(0.5f);
        EXPECT_GT(car->poleAngle, 0.0f) << "the pole swings while it rides";
        const host::Vec3 hang = point->position();
        EXPECT_NEAR(body->position().x, hang.x + CableCarItem::DIF_X, 1e-4);
        EXPECT_NEAR(body->position().y, hang.y + CableCarItem::DIF_Y, 1e-4);
        // Pressed again on the way: nothing.
        cabin->TouchDown(touch);
        Run(1.55f);
        EXPECT_EQ(bus->fired, Departure(GameEvent::CHANGE_SCENE_BY_CABLE_CAR, c.destination));
        EXPECT_NEAR(car->GetPosition().x, c.place == 6 ? 24.0f : 16.0f, 0.2f);

        JsonValue saved = JsonValue::MakeObject();
        car->PackData(saved);
        EXPECT_EQ(saved.Find(AttributeName::X)->StringValue(), "20.00000");
        EXPECT_EQ(saved.Find(AttributeName::BACK_NODES)->GetKind(), JsonValue::Kind::Null);
    }
}

TEST_F(CableCars, AtNeitherEndOfTheLineTheButtonIsRefusedAndKeepsInviting) {
    Hang(4);
    cabin->TouchDown(touch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
    EXPECT_EQ(cabin->anim, CableCarContainerItem::Anim::Tips);
    EXPECT_EQ(car->anim, CableCarItem::Anim::None);
    Run(2.5f);
    EXPECT_TRUE(bus->fired.empty());
}

TEST_F(CableCars, ItArrivesFromTheSideItLeftByAndTheCabinOpensAtTheStop) {
    Hang(6);
    car->PlayArrival();
    EXPECT_NEAR(car->GetPosition().x, 28.0f, 1e-4);
    EXPECT_EQ(cabin->state, VehicleCabinItem::State::Close);
    cabin->TouchDown(touch);
    EXPECT_TRUE(bus->fired.empty()) << "the button waits while the cable car moves";
    Run(4.1f);
    EXPECT_NEAR(car->GetPosition().x, 20.0f, 1e-4);
    EXPECT_EQ(cabin->state, VehicleCabinItem::State::Open);
    EXPECT_FALSE(cabin->isMoving);
    EXPECT_TRUE(bus->fired.empty());

    Hang(2);
    car->PlayArrival();
    EXPECT_NEAR(car->GetPosition().x, 0.0f, 1e-4);
}

TEST_F(CableCars, TheStartButtonRestsThreeSecondsThenWigglesBetweenItsLimits) {
    Hang(6);
    Run(3.0f + 3.2f);
    EXPECT_NEAR(std::remainder(btn->localRotation(), 360.0f), CableCarContainerItem::NORMAL_ANGEL, 1e-3);
    float lowest = 0.0f;
    float highest = -90.0f;
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        // Read as a signed angle: the transform keeps 0 to 360.
        const float angle = std::remainder(btn->localRotation(), 360.0f);
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    EXPECT_NEAR(lowest, -55.0f, 1.0f);
    EXPECT_NEAR(highest, -35.0f, 1.0f);
}

}  // namespace
}  // namespace items_test
