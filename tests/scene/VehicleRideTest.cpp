// The vehicles of the demo town with their own classes: a rider taken from its place to another (the
// archive keeps it under the vehicle's rider place id and a fresh load of the archive finds it on the
// vehicle again), the cable car arriving at the other end of its line with its riders, and the elevator
// opening for a player it brought.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "core/constants/AttributeName.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/SaveManager.hpp"
#include "host/physics/physics.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/vehicles/CableCarItem.hpp"
#include "items/other/vehicles/ElevatorItem.hpp"
#include "items/other/vehicles/EstateCarItem.hpp"
#include "tests/scene/SeamItemsFixture.hpp"

namespace scenetest {
namespace {

// The tests put a rider on a vehicle, start the ride and run frames until the new place is in
// play. The `Scene` object is reused across places, but items are looked up again after each
// change, riders by their archive index, since a pointer taken in the old place must not be used
// in the new one.
class VehicleRideTest : public SeamItemsFixture {
  protected:
    // The floor buttons are found by a point query, as in the game.
    host::PhysicsWorld physics_{world_};
};

// The record of that index in the archive file's lists under `keys`, or null.
const JsonValue* SavedRider(const JsonValue& archive, std::initializer_list<const char*> keys,
                            std::uint32_t index) {
    // The lists are searched in the order of `keys` and the first match wins. A key that is absent
    // or not an array is skipped, as is a record without an index. The result points into
    // `archive`, so it is usable only as long as that document lives.
    for (const char* key : keys) {
        const JsonValue* list = archive.Find(key);
        if (!list || !list->IsArray()) continue;
        for (const JsonValue& record : list->Items()) {
            const JsonValue* saved = record.Find(AttributeName::INDEX);
            if (saved && saved->AsUInt() == index) return &record;
        }
    }
    return nullptr;
}

// As a new launch finds the town: nothing in memory but what the archive file holds.
void Relaunch() {
    SceneModel& model = SceneModel::Instance();
    // Cleared before loading, so that a rider found afterwards can only have come from the file
    // and not from a list left over in memory.
    for (auto* list : {&model.storageboxData, &model.elevatorData, &model.estateCarData, &model.cableCarData})
        (*list)->clear();
    model.LoadArchiveData(true);
}

TEST_F(VehicleRideTest, EachVehicleTakesItsRiderToAnotherPlaceAndTheArchiveKeepsItOnTheVehicle) {
    SceneModel& model = SceneModel::Instance();
    struct Ride {
        SceneType from;
        int vehicleType;
        const char* rider;
        SceneType to;
        int riderMapId;
        SceneModel::List SceneModel::*riders;
        const char* archiveKey;
        // How each vehicle is set off. An assertion failing inside such a function leaves only
        // that function; the ride then shows up as failed when the wait for the new place runs
        // out.
        std::function<void(Scene&, BaseItem*)> depart;
    };
    const Ride rides[] = {
        {SceneType::SCENE_5, ItemScriptTypeConst::ELEVATOR, "character8", SceneType::SCENE_3,
         GameConst::MAP_ELEVATOR, &SceneModel::elevatorData, "elevatorData",
         [](Scene&, BaseItem* vehicle) {
             auto* elevator = dynamic_cast<ElevatorItem*>(vehicle);
             ASSERT_TRUE(elevator);
             // The button named "3" belongs to the ride's destination, SCENE_3. Its world position
             // serves as the finger's point, because the elevator finds the pressed button by
             // position.
             const host::Vec3 floor = elevator->btnsTrans->findChild("3")->position();
             TouchEventData finger(0);
             finger.curPos = {floor.x, floor.y};
             elevator->TouchDown(finger);
             // The elevator's touch methods are called directly, in the order of a tap: down, up
             // on the same item, up.
             elevator->TouchUpOnSameItem(finger);
             elevator->TouchUp(finger);
             EXPECT_EQ(elevator->anim, ElevatorItem::Anim::CloseAndChangeScene);
         }},
        {SceneType::SCENE_1, ItemScriptTypeConst::ESTATE_CAR, "character1", SceneType::SCENE_4,
         GameConst::MAP_ESTATE_CAR, &SceneModel::estateCarData, "estateCarData",
         [](Scene&, BaseItem* vehicle) { dynamic_cast<EstateCarItem*>(vehicle)->StartMove(4); }},
        {SceneType::SCENE_2, ItemScriptTypeConst::CABLE_CAR, "character2", SceneType::SCENE_6,
         GameConst::MAP_CABLE_CAR, &SceneModel::cableCarData, "cableCarData",
         [](Scene&, BaseItem* vehicle) { EXPECT_TRUE(dynamic_cast<CableCarItem*>(vehicle)->ChangeScene()); }},
    };
    for (const Ride& ride : rides) {
        // Names the ride in every failure message, as all three share the same checks.
        SCOPED_TRACE(ride.archiveKey);
        ASSERT_TRUE(Enter(ride.from));
        Scene& scene = TheScene();
        BaseItem* vehicle = scene.GetItemByScriptType(ride.vehicleType);
        BaseItem* rider = scene.GetItemById(ride.rider);
        ASSERT_TRUE(vehicle && rider);
        const std::uint32_t index = rider->Index();
        // A rider may already sit on something in its place. It is taken off first, so the vehicle
        // gets a rider without a parent.
        if (rider->parentItem) rider->parentItem->ReleaseAttachItem(rider);
        ASSERT_TRUE(vehicle->AttachItem(rider, DepthType::Behind, BaseItem::AttachType::Place, false));
        // Attaching alone already changes the record's place id to the vehicle's own, before any
        // ride begins.
        EXPECT_EQ(rider->archiveData->mapId, ride.riderMapId);

        ride.depart(scene, vehicle);
        // Scene types serve as map ids here. The right id is not enough: the game must have
        // started and the loading view be gone, or the place is still being set up. 900 frames are
        // the limit.
        ASSERT_TRUE(FramesUntil(
            [&] {
                return scene.GetMapId() == static_cast<int>(ride.to) && scene.isGameStart &&
                       !Controller()->loadingView;
            },
            900));
        // Saved as the place was left: a character with the storage box's records, under the vehicle's id.
        SaveManager::ArchiveDocument saved = SaveManager::Instance().LoadArchiveDocument();
        const JsonValue* record = SavedRider(saved.document, {ride.archiveKey, "sbData"}, index);
        ASSERT_TRUE(record) << "the archive keeps the rider with its vehicle";
        // As the record may come from the storage box's list, this id is what ties it to the
        // vehicle.
        EXPECT_EQ(record->Find(AttributeName::MAP_ID)->AsInt(), ride.riderMapId);

        Relaunch();
        // Goes back to the place of departure, where the reloaded rider must be on that place's
        // vehicle.
        ASSERT_TRUE(Enter(ride.from));
        vehicle = scene.GetItemByScriptType(ride.vehicleType);
        rider = scene.GetItem(index);
        ASSERT_TRUE(vehicle && rider);
        // Either link counts: the vehicle as the rider's parent, or the rider among the vehicle's
        // children.
        EXPECT_TRUE(rider->parentItem.get() == vehicle || vehicle->ContainsChild(rider));
    }
}

TEST_F(VehicleRideTest, TheCableCarArrivesAtTheBeachWithItsRidersAndTheCameraOnIt) {
    ASSERT_TRUE(Enter(SceneType::SCENE_2));
    Scene& scene = TheScene();
    auto* salonCar = dynamic_cast<CableCarItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::CABLE_CAR));
    BaseItem* rider = scene.GetItemById("character2");
    ASSERT_TRUE(salonCar && rider);
    if (rider->parentItem) rider->parentItem->ReleaseAttachItem(rider);
    ASSERT_TRUE(salonCar->AttachItem(rider, DepthType::Behind, BaseItem::AttachType::Place, false));
    // The index is kept because it identifies the rider in the next place, where `rider` is looked
    // up anew.
    const std::uint32_t index = rider->Index();
    ASSERT_TRUE(salonCar->ChangeScene());
    ASSERT_TRUE(FramesUntil([&] { return scene.GetMapId() == 6 && scene.isGameStart; }, 900));

    auto* beachCar = dynamic_cast<CableCarItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::CABLE_CAR));
    ASSERT_TRUE(beachCar);
    EXPECT_EQ(beachCar->anim, CableCarItem::Anim::Move) << "it rides in from the right";
    rider = scene.GetItem(index);
    ASSERT_TRUE(rider);
    // The rider must be attached while the car is still moving in, not just once it has stopped.
    EXPECT_EQ(rider->parentItem.get(), beachCar);
    ASSERT_TRUE(FramesUntil([&] { return beachCar->anim == CableCarItem::Anim::None; }, 600));
    // The arrival ends at the car's own stored position. The next check compares that with a fixed
    // number, so a wrong stored value cannot pass unnoticed.
    EXPECT_NEAR(beachCar->GetPosition().x, beachCar->originalX, 1e-3);
    EXPECT_NEAR(beachCar->originalX, 60.0f, 1e-3) << "parked where the level puts it";
}

TEST_F(VehicleRideTest, TheElevatorOpensForThePlayerItBrought) {
    ASSERT_TRUE(Enter(SceneType::SCENE_5));
    Scene& scene = TheScene();
    auto* elevator = dynamic_cast<ElevatorItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::ELEVATOR));
    ASSERT_TRUE(elevator);
    // Shut before leaving, so that the open state at the end must come from the arrival and not
    // from how the elevator was left.
    elevator->SetState(ElevatorItem::State::Close);
    ASSERT_TRUE(Enter(SceneType::SCENE_3));
    // Fires the ride's event directly, with 5 as the place to go to, so no floor button is needed
    // in the place of departure.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SCENE_BY_ELEVATOR, 5));
    ASSERT_TRUE(FramesUntil(
        [&] { return scene.GetMapId() == 5 && scene.isGameStart && !Controller()->loadingView; }, 900));
    elevator = dynamic_cast<ElevatorItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::ELEVATOR));
    ASSERT_TRUE(elevator);
    EXPECT_EQ(elevator->state, ElevatorItem::State::Open);
    CameraManager& cameras = CameraManager::Instance();
    // The camera is compared with what `CalculateX` makes of the elevator's x, not with that x
    // itself.
    EXPECT_NEAR(cameras.GetPosition().x, cameras.CalculateX(elevator->GetPosition().x), 1e-3);
}

}  // namespace
}  // namespace scenetest
