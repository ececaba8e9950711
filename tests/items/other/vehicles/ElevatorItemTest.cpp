// The elevator and its call button: floor buttons that take the riders to a place, a floor that names no
// place refused with touch left on, the doors the call button opens and closes with the colliders
// following them, the riders' place id and the saved record.
#include <gtest/gtest.h>

#include <map>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/vehicles/ElevatorButtonItem.hpp"
#include "items/other/vehicles/ElevatorItem.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/other/vehicles/VehicleFixture.hpp"

namespace items_test {
namespace {

// Presses an elevator's floor buttons and its call button, then follows the doors, the colliders,
// the events on the bus and the saved record. The fixture puts one elevator with four floors and
// one call button in the scene. The finger's position decides which floor a press means, so it is
// set before the touch calls. Door states change at once while the door parts take about a second
// to slide, and the tests check the two separately.
class Elevators : public VehicleFixture {
  protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        scene.mapId = 5;
        host::Object* root = MakeModel("Elevator");
        host::Object* modelObj = root->findChild("Model");
        left = Child(modelObj, "LeftDoor", {-2.8f, 0.0f});
        right = Child(modelObj, "RightDoor", {2.8f, 0.0f});
        host::Object* btns = Child(modelObj, "Btns", {4.0f, 2.0f});
        // Places 1 and 3 can be travelled to, while 0 and 7 are the floors expected to be refused.
        for (int place : {1, 3, 0, 7}) floors[place] = PlaceButton(btns, place, static_cast<float>(place));
        elevator = Build<ElevatorItem>(root, ElevatorRow());
        Add(elevator);

        host::Object* buttonRoot = MakeModel("CallButton");
        buttonRoot->setPosition({-5.0f, 0.0f, 0.0f});
        buttonRoot->findChild("Model")->addComponent<host::BoxCollider>();
        auto buttonRow = Row("callbutton");
        buttonRow->scriptType = ItemScriptTypeConst::ELEVATOR_BUTTON;
        button = Add(Build<ElevatorButtonItem>(buttonRoot, buttonRow));
        Child(buttonRoot->findChild("Model"), "Down")->setActive(false);
        // Comes last, when the elevator and its call button both exist.
        elevator->ResetState();
    }

    std::shared_ptr<ItemData> ElevatorRow() {
        auto row = Row("elevator");
        row->scriptType = ItemScriptTypeConst::ELEVATOR;
        row->canTouch = true;
        return row;
    }
    // The world point of a floor button.
    host::Vec2 Floor(int place) const {
        const host::Vec3 at = floors.at(place)->position();
        return {at.x, at.y};
    }
    // A press and release on the elevator with the finger on that floor.
    void Ride(int place) {
        FingerAt(Floor(place));
        elevator->TouchDown(touch);
        elevator->TouchUpOnSameItem(touch);
        elevator->TouchUp(touch);
    }

    ElevatorItem* elevator = nullptr;
    ElevatorButtonItem* button = nullptr;
    host::Object* left = nullptr;
    host::Object* right = nullptr;
    std::map<int, host::Object*> floors;
};

TEST_F(Elevators, AFloorButtonClosesTheDoorsAndTakesTheRidersToItsPlace) {
    EXPECT_EQ(elevator->doorType, ElevatorItem::DoorType::Normal);
    EXPECT_EQ(floors[3]->layer(), LayerConst::ITEM_CHECK_AREA);
    Ride(3);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    // Ride has already sent TouchUp, so the light has to survive the release.
    EXPECT_TRUE(Selected(floors[3])) << "the chosen floor stays lit during the departure";
    EXPECT_FALSE(Selected(floors[1]));
    EXPECT_EQ(bus->fired, TouchOff());
    EXPECT_EQ(elevator->anim, ElevatorItem::Anim::CloseAndChangeScene);

    // Past the doors' slide but short of the 1.6 s departure, so shut doors and an unchanged place
    // can be seen together.
    Run(1.1f);
    EXPECT_NEAR(right->localPosition().x, elevator->closeX, 1e-4);
    EXPECT_NEAR(left->localPosition().x, -elevator->closeX, 1e-4);
    EXPECT_EQ(bus->fired, TouchOff()) << "the place changes 1.6 s after the press";
    // Brings the total to 1.7 s, just past the departure.
    Run(0.6f);
    EXPECT_EQ(bus->fired, Departure(GameEvent::CHANGE_SCENE_BY_ELEVATOR, 3));
    EXPECT_EQ(elevator->anim, ElevatorItem::Anim::Static);
    // The state is already open although the door parts were last seen shut.
    EXPECT_EQ(elevator->state, ElevatorItem::State::Open) << "the doors open again in the next place";
}

TEST_F(Elevators, AFloorThatNamesNoPlaceIsRefusedAndTouchStaysOn) {
    for (int place : {0, 7}) {
        SCOPED_TRACE(place);
        // Without this the error sound from the first floor would satisfy the check for the
        // second.
        ForgetSounds();
        Ride(place);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
        EXPECT_EQ(elevator->anim, ElevatorItem::Anim::Static);
        EXPECT_FALSE(Selected(floors[place])) << "cleared on release";
        // Longer than the 1.6 s a departure takes, so a late one would be caught.
        Run(2.0f);
        EXPECT_TRUE(bus->fired.empty());
    }
    // Pressed on a floor and lifted off the elevator: chosen, but no departure.
    FingerAt(Floor(1));
    elevator->TouchDown(touch);
    EXPECT_TRUE(Selected(floors[1]));
    elevator->TouchUp(touch);
    EXPECT_FALSE(Selected(floors[1]));
    EXPECT_TRUE(bus->fired.empty());
    // After two refusals and an abandoned press, a valid floor must still work.
    Ride(1);
    Run(1.7f);
    EXPECT_EQ(bus->fired, Departure(GameEvent::CHANGE_SCENE_BY_ELEVATOR, 1));
}

TEST_F(Elevators, TheCallButtonOpensAndClosesTheDoorsAndTheCollidersFollow) {
    // Stops the test here if the count is wrong, since the first element is read next.
    ASSERT_EQ(button->openColls.size(), 1u);
    host::BoxCollider* openColl = button->openColls[0].get();
    host::BoxCollider* closeColl = button->closeColl.get();
    auto riderRow = Row("bag");
    BaseItem* rider = MakePlain("Bag", riderRow);
    ASSERT_TRUE(elevator->AttachItem(rider, DepthType::Behind, BaseItem::AttachType::Place, false));
    // What is put inside takes the elevator's own place id, not that of the scene it stands in.
    EXPECT_EQ(rider->archiveData->mapId, GameConst::MAP_ELEVATOR);

    FingerAt({-5.0f, 0.0f});
    button->TouchDown(touch);
    EXPECT_TRUE(button->object().findChild("Model")->findChild("Down")->activeSelf());
    button->TouchUpOnSameItem(touch);
    button->TouchUp(touch);
    EXPECT_FALSE(button->object().findChild("Model")->findChild("Down")->activeSelf());
    // State and colliders switch as soon as the button is released, before the doors have moved.
    EXPECT_EQ(elevator->state, ElevatorItem::State::Close);
    EXPECT_EQ(button->state, ElevatorButtonItem::State::Close);
    EXPECT_FALSE(openColl->enabled());
    EXPECT_TRUE(closeColl->enabled());
    EXPECT_FALSE(rider->coll->enabled()) << "a rider cannot be taken out through shut doors";
    BaseItem* late = MakePlain("Late", Row("cup"));
    // Shut doors do not refuse an attach, but the newcomer's collider must be off like that of
    // earlier riders.
    ASSERT_TRUE(elevator->AttachItem(late, DepthType::Behind, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(late->coll->enabled());

    // Pressed again during the door animation: nothing.
    button->TouchUpOnSameItem(touch);
    // Had the second press counted, the state would be open again.
    EXPECT_EQ(elevator->state, ElevatorItem::State::Close);
    Run(1.1f);
    EXPECT_NEAR(right->localPosition().x, elevator->closeX, 1e-4);
    // Floors do nothing while the doors are shut.
    Ride(3);
    EXPECT_TRUE(bus->fired.empty());

    button->TouchUpOnSameItem(touch);
    Run(1.1f);
    EXPECT_EQ(elevator->state, ElevatorItem::State::Open);
    EXPECT_NEAR(right->localPosition().x, elevator->openX, 1e-4);
    EXPECT_TRUE(openColl->enabled());
    EXPECT_FALSE(closeColl->enabled());
    // Opening gives the collider back to both riders, including the one added while the doors were
    // shut.
    EXPECT_TRUE(rider->coll->enabled());
    EXPECT_TRUE(late->coll->enabled());
}

TEST_F(Elevators, TheRecordKeepsTheDoorsAndNoNodeListsAndASavedCloseIsRestoredShut) {
    elevator->OCDoor(false);
    JsonValue saved = JsonValue::MakeObject();
    elevator->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    for (const char* key : {AttributeName::FRONT_NODES, AttributeName::AHEAD_NODES,
                            AttributeName::BEHIND_NODES, AttributeName::BACK_NODES}) {
        // The key must be present and hold null; a missing key would fail here before being read.
        ASSERT_TRUE(saved.Find(key)) << key;
        EXPECT_EQ(saved.Find(key)->GetKind(), JsonValue::Kind::Null) << key;
    }

    // This one has only a right door, so restoring must also work without a left one.
    host::Object* root = MakeModel("Elevator2");
    host::Object* door = Child(root->findChild("Model"), "RightDoor", {2.8f, 0.0f});
    auto record = Record(ElevatorRow());
    // Set before Init, with 1 standing for closed as in the record saved above.
    record->state = 1;
    auto* restored = root->addComponent<ElevatorItem>();
    restored->Init(record);
    restored->ResetState();
    EXPECT_EQ(restored->state, ElevatorItem::State::Close);
    // No time has run, so a restored door must be put straight into place without sliding.
    EXPECT_NEAR(door->localPosition().x, restored->closeX, 1e-4);
    // Brought here by the elevator: open at once.
    restored->PlayArrival();
    EXPECT_EQ(restored->state, ElevatorItem::State::Open);
    // Again no frames: on arrival the door jumps to its open position.
    EXPECT_NEAR(door->localPosition().x, restored->openX, 1e-4);
}

TEST_F(Elevators, ACallButtonWithAnUnexpectedColliderCountIsLoggedAndStillWorks) {
    host::Object* root = MakeModel("OddButton");
    // Two added colliders instead of the one used in SetUp give the count that the button does not
    // expect.
    for (int i = 0; i < 2; ++i) root->findChild("Model")->addComponent<host::BoxCollider>();
    // Created before the button, because the message is logged while the button is being built.
    assettest::FullLog log;
    auto* odd = Build<ElevatorButtonItem>(root, Row("oddbutton"));
    EXPECT_EQ(log.Count("电梯按钮 oddbutton"), 1);
    EXPECT_TRUE(odd->openColls.empty());
    // With no open colliders listed, setting the state and pressing must both cope with the empty
    // list.
    odd->SetState(1);
    odd->TouchUpOnSameItem(touch);
    EXPECT_EQ(elevator->state, ElevatorItem::State::Close);
}

}  // namespace
}  // namespace items_test
