// The shutter, the lidded box, the dishwasher, the telescoping doors, the second washing machine, the pedal
// bin and the treasure chest: each opening and closing with what it holds, restored from its saved state,
// and the shutter's light kept in step with the place.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/doors/ContainerBItem.hpp"
#include "items/other/doors/DishWasherItem.hpp"
#include "items/other/doors/DoubleSlidingDoorItem.hpp"
#include "items/other/doors/RollingDoorItem.hpp"
#include "items/other/doors/TrashcanBItem.hpp"
#include "items/other/doors/TreasureItem.hpp"
#include "items/other/doors/WashingMachineBItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

using Payload = std::vector<EventValue>;

// Stands in for the place that reacts to lamps: it keeps the payload of each event in order of
// arrival, so a test can check both what was sent and how often.
class LightListener final : public host::Component {
  public:
    LightListener() : Component(host::Calls::None) {}
    std::vector<Payload> fired;
    // An event without the expected list is still recorded, as an empty payload, so an odd event
    // shows up in the comparison instead of vanishing.
    void OnLight(const BaseEvent& evt) {
        const auto* values = evt.Param<std::vector<EventValue>>();
        fired.push_back(values ? *values : Payload{});
    }
};

class OpeningKinds : public BehaviourFixture {
  protected:
    // The base set-up comes first because the listener is created in the fixture's world.
    void SetUp() override {
        BehaviourFixture::SetUp();
        listener = world.createObject("Place")->addComponent<LightListener>();
        ASSERT_TRUE(GlobalEventSystem::Bind(GameEvent::OPEN_CLOSE_LAMP, Handler()));
    }
    // Unbinds before the base tears down, while the listener the handler points to still exists.
    void TearDown() override {
        GlobalEventSystem::UnBind(GameEvent::OPEN_CLOSE_LAMP, Handler());
        BehaviourFixture::TearDown();
    }
    // Built anew for each call; binding and unbinding match because both name the same listener
    // and method.
    EventObjectHandler Handler() const { return EventObjectHandler(listener, &LightListener::OnLight); }

    // Adds the box to an object that already exists, so the object's own position also counts: the
    // item's final offset is that position plus this offset.
    static void Shape(host::Object* on, host::Vec2 offset, host::Vec2 size) {
        auto* box = on->addComponent<host::BoxCollider>();
        box->setTrigger(true);
        box->setOffset(offset);
        box->setSize(size);
    }

    // State and layer go into the record before Init reads it. The caller must have finished the
    // object tree by then, since the item looks up its parts there.
    template <class T>
    T* Init(host::Object* root, std::shared_ptr<ItemData> row, int state, int layer = 0) {
        auto record = Record(std::move(row));
        record->state = state;
        record->layer = layer;
        auto* item = root->addComponent<T>();
        item->Init(record);
        return Add(item);
    }

    // A shutter whose "Open" stands at y 2 and "Close" at y 0, each with its own shape.
    RollingDoorItem* Shutter(const std::string& light, int state, int layer = 0) {
        host::Object* root = MakeModel("Shutter", {.platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "Door", {0.0f, 2.0f});
        // The item's offset is the child's position plus the box's: 2 + 1 = 3 when open, 0 + 1 = 1
        // when closed. Both boxes have the same own offset, so a shutter that ignored the child's
        // position would fail the checks.
        Shape(Child(modelObject, "Open", {0.0f, 2.0f}), {0.0f, 1.0f}, {3.0f, 0.5f});
        Shape(Child(modelObject, "Close", {0.0f, 0.0f}), {0.0f, 1.0f}, {3.0f, 2.0f});
        auto row = Row("shutter");
        // The light value travels as text in scriptParams; the shutter has to parse it and cope
        // with text that is no number.
        row->scriptParams = light;
        row->canPlaceTypes = std::vector<std::int32_t>{6666};
        return Init<RollingDoorItem>(root, row, state, layer);
    }

    // A row with one entry in canPlaceTypes, for the kinds here that hold other items.
    std::shared_ptr<ItemData> HolderRow(const std::string& id) {
        auto row = Row(id);
        row->canPlaceTypes = std::vector<std::int32_t>{6666};
        return row;
    }

    // An absent key and a value that is no integer both give an empty optional, so comparing with
    // a number demands that the state was really written.
    static std::optional<int> Saved(BaseItem* item) {
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        const JsonValue* state = obj.Find(AttributeName::STATE);
        return state ? state->AsInt() : std::nullopt;
    }

    static float LocalX(const host::Handle<host::Transform>& part) { return part->localPosition().x; }

    LightListener* listener = nullptr;
};

TEST_F(OpeningKinds, TheShutterLetsItsLightInWhileUpAndComesDownOverTwoSeconds) {
    RollingDoorItem* shutter = Shutter("0.3", 0);
    // The lamp events carry this index first, so the place can tell whose light it is.
    const std::uint32_t index = shutter->Index();
    shutter->ResetState();
    // The list has not been cleared since set-up, so a single entry also shows that Init sends
    // nothing and the reset sends the light exactly once.
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, true, 0.3f}}));
    EXPECT_EQ(Saved(shutter), 0);

    listener->fired.clear();
    shutter->QuicklyTouch(touch);
    // The light goes and the shape changes as the shutter starts to move.
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, false}}));
    EXPECT_EQ(shutter->state, RollingDoorItem::State::Close);
    EXPECT_EQ(shutter->coll->offset(), (host::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(shutter->coll->size(), (host::Vec2{3.0f, 2.0f}));
    EXPECT_FALSE(BoxOf(shutter->model->findChild("Platform"))->enabled());
    // The player is held for as long as the shutter moves and let go when it arrives, as the check
    // after the last frames shows.
    EXPECT_TRUE(shutter->audioPlayer);
    // 50 frames of 0.02 seconds are one of the two seconds, so the door is halfway from y 2 to y
    // 0.
    Frames(50);
    EXPECT_NEAR(shutter->door->localPosition().y, 1.0f, 0.05f);
    // A tap on the way down must not turn the shutter round: it still goes down afterwards.
    shutter->QuicklyTouch(touch);
    EXPECT_EQ(shutter->anim, RollingDoorItem::Anim::Down);
    // 101 frames in all, one beyond the two seconds, so the door has landed and the animation is
    // over.
    Frames(51);
    EXPECT_EQ(shutter->anim, RollingDoorItem::Anim::None);
    EXPECT_FLOAT_EQ(shutter->door->localPosition().y, 0.0f);
    EXPECT_FALSE(shutter->audioPlayer);
    EXPECT_EQ(Saved(shutter), 1);

    listener->fired.clear();
    // Going up, the light, the shape and the platform again change with the tap, before any frame
    // has run.
    shutter->QuicklyTouch(touch);
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, true, 0.3f}}));
    EXPECT_EQ(shutter->coll->offset(), (host::Vec2{0.0f, 3.0f}));
    EXPECT_TRUE(BoxOf(shutter->model->findChild("Platform"))->enabled());
}

TEST_F(OpeningKinds, AShutterSavedDownStandsDownAndLightsNothing) {
    RollingDoorItem* shutter = Shutter("0.3", 1);
    shutter->ResetState();
    // A saved shutter is placed at the bottom directly; no frames are run here.
    EXPECT_FLOAT_EQ(shutter->door->localPosition().y, 0.0f);
    EXPECT_EQ(shutter->state, RollingDoorItem::State::Close);
    // A shutter with a light value reports even when it is down, with false and no amount, so the
    // place drops any light it had from this index.
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{shutter->Index(), false}}));
    BaseItem* box = MakeItem("Box");
    // Items attached while the shutter is down lose their collider at once, not just those that
    // were inside when it closed.
    ASSERT_TRUE(shutter->AttachItem(box, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(box->coll->enabled());
}

TEST_F(OpeningKinds, AShutterWithoutALightValueOrInTheStorageBoxLightsNoPlace) {
    // Only a number above zero counts as a light. An empty text, zero, a negative number and a
    // word all leave the shutter silent: no event goes out, not even one with false.
    for (const char* light : {"", "0", "-1", "bright"}) {
        Shutter(light, 0)->ResetState();
        EXPECT_TRUE(listener->fired.empty()) << light;
    }
    // Here the value is valid and the shutter is up, yet the storage box layer turns the event
    // into false: a carried shutter must not light the place it is carried through.
    RollingDoorItem* carried = Shutter("0.3", 0, GameConst::LAYER_STORAGE_BOX);
    carried->ResetState();
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{carried->Index(), false}}));
}

TEST_F(OpeningKinds, AnItemAClosedDoorCannotTakeKeepsItsColliders) {
    RollingDoorItem* shutter = Shutter("", 1);
    shutter->ResetState();
    // The open shutter takes the box first, so the closed one has to refuse it; the collider may
    // be switched off only after an attachment has succeeded.
    RollingDoorItem* other = Shutter("", 0);
    BaseItem* box = MakeItem("Box");
    ASSERT_TRUE(other->AttachItem(box, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(shutter->AttachItem(box, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(box->coll->enabled());
}

TEST_F(OpeningKinds, TheLiddedBoxStartsOpenAndTakesTheShapeOfTheLookItShows) {
    // Builds the same tree for both states, with the open look showing and the closed one hidden,
    // so a box restored with state 1 has to swap the two looks itself.
    auto build = [this](int state) {
        host::Object* root = MakeModel("Box", {.front = true, .platformAreas = {"Platform"}});
        host::Object* front = root->findChild("Model")->findChild("Front");
        Shape(Child(front, "Open", {0.0f, 0.5f}), {0.0f, 0.2f}, {2.0f, 1.0f});
        host::Object* closed = Child(front, "Close", {0.0f, 0.25f});
        Shape(closed, {0.0f, 0.1f}, {2.0f, 0.5f});
        closed->setActive(false);
        return Init<ContainerBItem>(root, HolderRow("box"), state);
    };
    ContainerBItem* box = build(0);
    // State 0 is open for this kind and 1 is closed, the other way round from the cabinet.
    EXPECT_EQ(Saved(box), 0);
    box->QuicklyTouch(touch);
    EXPECT_EQ(box->state, ContainerBItem::State::Close);
    EXPECT_FALSE(box->open->activeSelf());
    EXPECT_TRUE(box->close->activeSelf());
    // The whole platform object is switched off here, not merely its box as with the shutter.
    EXPECT_FALSE(box->model->findChild("Platform")->activeSelf());
    // The closed look stands at y 0.25 and its box is 0.1 higher, which gives 0.35.
    EXPECT_EQ(box->coll->offset(), (host::Vec2{0.0f, 0.35f}));
    EXPECT_EQ(Saved(box), 1);
    // The lid has no swing to wait for, so a second tap right away opens the box again.
    box->QuicklyTouch(touch);
    EXPECT_TRUE(box->model->findChild("Platform")->activeSelf());
    EXPECT_EQ(box->coll->size(), (host::Vec2{2.0f, 1.0f}));

    ContainerBItem* restored = build(1);
    EXPECT_TRUE(restored->close->activeSelf());
    EXPECT_EQ(restored->coll->size(), (host::Vec2{2.0f, 0.5f}));
}

TEST_F(OpeningKinds, TheDishwasherSparklesOnlyOnceItsDoorHasOpened) {
    // The effect has to be registered before the machine runs, so that the pool can hand it out.
    SoundsAndPool::Register(std::string(PathConst::EFFECT) + EffectConst::BLINK_1);
    host::Object* root = MakeModel("Dishwasher", {.front = true});
    Frames(root->findChild("Model")->findChild("Front"), 4);
    DishWasherItem* washer = Init<DishWasherItem>(root, HolderRow("dishwasher"), 0);
    washer->ResetState();
    ForgetSounds();
    washer->QuicklyTouch(touch);
    EXPECT_EQ(washer->anim, ContainerItem::Anim::Open);
    // The tap starts the opening animation, but sparkle and sound wait for its end.
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::BLINK));
    // Taken after the tap and before the frames, so the difference is what the finished opening
    // spawned.
    const std::size_t before = SoundsAndPool::Spawned();
    Frames(60);
    EXPECT_EQ(washer->state, ContainerItem::State::Open);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BLINK));
    // Stops the test if nothing was spawned, since the next line reads the last instance.
    ASSERT_EQ(SoundsAndPool::Spawned(), before + 1);
    const host::Vec3 at = GamePoolManager::Instance().pool->SpawnedInstances().back()->position();
    // The sparkle appears half a unit above the washer's position.
    EXPECT_NEAR(at.y, washer->GetPosition().y + 0.5f, 1e-5f);

    // The sounds are forgotten first, so the last check proves that closing brings no sparkle
    // sound of its own.
    ForgetSounds();
    washer->QuicklyTouch(touch);
    Frames(60);
    EXPECT_EQ(washer->state, ContainerItem::State::Close);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::BLINK));
}

class TelescopingDoors : public OpeningKinds {
  protected:
    // An empty distances text leaves the door on its built-in measures. The doors come back
    // already reset, so the panels stand where the saved state wants them.
    DoubleSlidingDoorItem* Doors(const std::string& distances, int state) {
        host::Object* root = MakeModel("Doors", {.front = true});
        host::Object* modelObject = root->findChild("Model");
        modelObject->addComponent<host::BoxCollider>()->setTrigger(true);
        for (const char* name : {"OpenLeft", "OpenRight", "CloseLeft", "CloseRight"}) {
            // The fourth letter from the end tells the side: for OpenLeft it is L, for CloseRight
            // it is i. Anything but L counts as right, so a new name must end in Left or Right.
            const bool left = name[std::string(name).size() - 4] == 'L';
            const bool isOpen = name[0] == 'O';
            Shape(Child(modelObject, name), {left ? -1.0f : 1.0f, 0.0f}, {isOpen ? 0.3f : 1.0f, 2.0f});
        }
        host::Object* front = modelObject->findChild("Front");
        // Each side is a panel with a second one nested in it. The nested panel rides along with
        // its parent, and its local x is measured from that parent.
        for (const char* name : {"LeftDoor", "RightDoor"}) Child(Child(front, name), "Door");
        auto row = HolderRow("doors");
        row->scriptParams = distances;
        DoubleSlidingDoorItem* doors = Init<DoubleSlidingDoorItem>(root, row, state);
        doors->ResetState();
        return doors;
    }
};

TEST_F(TelescopingDoors, TheOuterPanelsSlideFirstThenTheInnerOnesTwoSecondsEach) {
    DoubleSlidingDoorItem* doors = Doors("", 0);
    // Closed, the outer panels stand at 7.5 either side. The inner ones sit at 4.95 with the
    // opposite sign, since they reach back from the outer panel towards the middle.
    EXPECT_FLOAT_EQ(LocalX(doors->leftDoor1), -7.5f);
    EXPECT_FLOAT_EQ(LocalX(doors->rightDoor2), -4.95f);
    BaseItem* cup = MakeItem("Cup");
    ASSERT_TRUE(doors->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(cup->coll->enabled());

    ForgetSounds();
    doors->QuicklyTouch(touch);
    // The shapes and the contents change as the panels start to move.
    EXPECT_EQ(doors->state, ContainerItem::State::Open);
    EXPECT_FLOAT_EQ(doors->doors.leftDoorBox->size().x, 0.3f);
    EXPECT_TRUE(cup->coll->enabled());
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_EQ(Saved(doors), 1);
    // 101 frames finish the first two seconds: the outer panels have arrived at 12.35 while the
    // inner ones have not left 4.95, and the stage has moved on to 1.
    Frames(101);
    EXPECT_FLOAT_EQ(LocalX(doors->leftDoor1), -12.35f);
    EXPECT_FLOAT_EQ(LocalX(doors->rightDoor1), 12.35f);
    EXPECT_FLOAT_EQ(LocalX(doors->leftDoor2), 4.95f);
    EXPECT_EQ(doors->animStage, 1);
    // A tap between the stages is ignored like one during them, so the doors stay on their way
    // open.
    doors->QuicklyTouch(touch);
    EXPECT_EQ(doors->state, ContainerItem::State::Open);
    // One second into the second stage the inner panel is halfway between 4.95 and 0.35, about
    // 2.65.
    Frames(50);
    EXPECT_NEAR(LocalX(doors->leftDoor2), (4.95f + 0.35f) / 2.0f, 0.05f);
    Frames(52);
    EXPECT_EQ(doors->anim, ContainerItem::Anim::Static);
    EXPECT_NEAR(LocalX(doors->leftDoor2), 0.35f, 1e-5f);
    EXPECT_NEAR(LocalX(doors->rightDoor2), -0.35f, 1e-5f);

    // Closing hides the cup from touches immediately, long before the panels meet.
    doors->QuicklyTouch(touch);
    EXPECT_FALSE(cup->coll->enabled());
    // Both stages take four seconds, 200 frames; the three spare ones allow for the change of
    // stage and the landing.
    Frames(203);
    EXPECT_FLOAT_EQ(LocalX(doors->leftDoor1), -7.5f);
    EXPECT_FLOAT_EQ(LocalX(doors->leftDoor2), 4.95f);
}

// The second number is where the outer panels stand open and the third where the inner ones do.
// The text is taken whole or not at all: with three numbers, five numbers or an unreadable one,
// the valid 10 is dropped too and 12.35 applies.
TEST_F(TelescopingDoors, TheRowMayGiveAllFourDistancesAndARestoredDoorStandsOpen) {
    struct Case {
        const char* distances;
        float outerOpen;
        float innerOpen;
    };
    const Case cases[] = {{"6,10,0.5,4", 10.0f, 0.5f},
                          {"6,10,0.5", 12.35f, 0.35f},
                          {"6,10,x,4", 12.35f, 0.35f},
                          {"1,2,3,4,5", 12.35f, 0.35f}};
    for (const Case& c : cases) {
        DoubleSlidingDoorItem* doors = Doors(c.distances, 1);
        EXPECT_FLOAT_EQ(LocalX(doors->leftDoor1), -c.outerOpen) << c.distances;
        EXPECT_FLOAT_EQ(LocalX(doors->rightDoor1), c.outerOpen) << c.distances;
        EXPECT_FLOAT_EQ(LocalX(doors->leftDoor2), c.innerOpen) << c.distances;
        EXPECT_FLOAT_EQ(doors->doors.rightDoorBox->size().x, 0.3f);
    }
}

class WashingMachine : public OpeningKinds {
  protected:
    // Both effects are registered before Init, one under the shared blink name and one under the
    // name the row gives, so the pool can supply either. The machine is returned already reset,
    // with its saved state applied.
    WashingMachineBItem* Machine(int state) {
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + EffectConst::BLINK_1);
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + "efc_bubble");
        host::Object* root = MakeModel("Washer", {.front = true});
        host::Object* modelObject = root->findChild("Model");
        Frames(Child(modelObject, "BackMask"), 4);
        Child(modelObject, "Efc", {0.0f, 1.0f});
        auto row = HolderRow("washer");
        row->effect = "efc_bubble";
        WashingMachineBItem* machine = Init<WashingMachineBItem>(root, row, state);
        machine->ResetState();
        return machine;
    }
};

TEST_F(WashingMachine, ALoadPutInClosedIsHiddenAndWashedAndOpeningShowsItSparkling) {
    WashingMachineBItem* machine = Machine(0);
    // Closed but empty, the machine does not wash; it takes a load as well.
    EXPECT_FALSE(machine->isShake);
    BaseItem* shirt = MakeItem("Shirt");
    ASSERT_TRUE(machine->AttachItem(shirt, DepthType::Front, BaseItem::AttachType::Place, false));
    // This kind hides the whole object of its load, where the cabinet and the doors switch off
    // only the collider.
    EXPECT_FALSE(shirt->object().activeSelf());
    EXPECT_TRUE(machine->isShake);
    // While washing, the model rocks between upright and one degree to the side; each of the ten
    // steps must land on one of the two.
    for (int i = 0; i < 10; ++i) {
        world.step();
        // Read back as 0 or 359 degrees.
        const float angle = machine->model->localRotation();
        EXPECT_TRUE(angle == 0.0f || angle == 359.0f) << angle;
    }

    ForgetSounds();
    const std::size_t before = SoundsAndPool::Spawned();
    machine->QuicklyTouch(touch);
    EXPECT_EQ(machine->anim, ContainerItem::Anim::Open);
    // Only after the door animation has run out do the load's return to sight, the end of the
    // shaking and the sparkle get checked.
    Frames(60);
    EXPECT_EQ(machine->state, ContainerItem::State::Open);
    EXPECT_TRUE(shirt->object().activeSelf());
    EXPECT_FALSE(machine->isShake);
    // The rocking may stop on its tilted step, so the model has to be set upright again.
    EXPECT_FLOAT_EQ(machine->model->localRotation(), 0.0f);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BLINK));
    // The opening takes two instances from the pool, where the dishwasher's takes one.
    EXPECT_EQ(SoundsAndPool::Spawned(), before + 2);
    EXPECT_FALSE(machine->audioPlayer);
}

TEST_F(WashingMachine, AMachineSavedWithItsLoadWashesAndStopsWhenTheLoadIsTakenAway) {
    WashingMachineBItem* machine = Machine(0);
    // The shirt is added to the fixture so that Remove can take it away later.
    BaseItem* shirt = Add(MakeItem("Shirt"));
    ASSERT_TRUE(machine->AttachItem(shirt, DepthType::Front, BaseItem::AttachType::Place, true));
    // The load is attached before the reset, as happens when a saved machine and its contents are
    // restored; after it the wash has to be running.
    machine->ResetState();
    EXPECT_TRUE(machine->isShake);
    // Taking the last item out of the closed machine ends the wash fully: no shaking, no tilt and
    // no player left.
    Remove(shirt);
    EXPECT_FALSE(machine->isShake);
    EXPECT_FLOAT_EQ(machine->model->localRotation(), 0.0f);
    EXPECT_FALSE(machine->audioPlayer);

    // With the door open a load stays visible and nothing starts, so washing needs both a closed
    // door and something inside.
    WashingMachineBItem* open = Machine(1);
    BaseItem* sock = MakeItem("Sock");
    ASSERT_TRUE(open->AttachItem(sock, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(sock->object().activeSelf());
    EXPECT_FALSE(open->isShake);

    // A load the closed machine cannot take (another holder has it) stays in sight, and nothing washes.
    WashingMachineBItem* refusing = Machine(0);
    EXPECT_FALSE(refusing->AttachItem(sock, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(sock->object().activeSelf());
    EXPECT_FALSE(refusing->isShake);
}

TEST_F(OpeningKinds, ThePedalBinSwallowsOnlyWithItsLidOpenAndAtOrAboveItsMouth) {
    host::Object* root = MakeModel("Bin");
    host::Object* modelObject = root->findChild("Model");
    Child(modelObject, "DestroyPoint", {0.0f, 1.0f});
    Child(modelObject, "Open")->setActive(false);
    Child(modelObject, "Close");
    auto row = Row("bin");
    // The first sound belongs to opening and the second to closing, so the order in the row
    // matters.
    row->quicklyClickSound = std::vector<std::string>{"sound_lid_open", "sound_lid_close"};
    TrashcanBItem* bin = Init<TrashcanBItem>(root, row, 0);
    BaseItem* high = MakeItem("High");
    // Exactly level with the destroy point at y 1, so this item tests that the limit itself is
    // included; the other one lies 0.01 below it.
    high->object().setPosition({0.0f, 1.0f, 0.0f});
    BaseItem* low = MakeItem("Low");
    low->object().setPosition({0.0f, 0.99f, 0.0f});
    // The height is right, but the closed lid alone is reason enough to refuse.
    EXPECT_FALSE(bin->CanDestroyItem(high));

    bin->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_lid_open"));
    // Rules out that a tap plays the whole list instead of the entry for the new state.
    EXPECT_FALSE(SoundsAndPool::Played("sound_lid_close"));
    EXPECT_TRUE(modelObject->findChild("Open")->activeSelf());
    EXPECT_FALSE(modelObject->findChild("Close")->activeSelf());
    EXPECT_TRUE(bin->CanDestroyItem(high));
    EXPECT_FALSE(bin->CanDestroyItem(low));
    EXPECT_EQ(bin->GetDestroyPoint(), modelObject->findChild("DestroyPoint"));
    // For the bin 1 is open and 0 is closed, the reverse of the shutter and the lidded box.
    EXPECT_EQ(Saved(bin), 1);

    bin->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_lid_close"));
    EXPECT_FALSE(bin->CanDestroyItem(high));
    EXPECT_EQ(Saved(bin), 0);
}

TEST_F(OpeningKinds, ATreasureChestOpenCanBeFilledAndComesBackOpen) {
    // The platform's box starts switched off, so if it is on later, opening the chest has done it.
    auto build = [this](int state) {
        host::Object* root = MakeModel("Chest", {.front = true, .platformAreas = {"Platform"}});
        host::Object* door = Child(root->findChild("Model")->findChild("Front"), "Door");
        door->addComponent<host::SpriteRenderer>();
        Frames(door, 3);
        BoxOf(root->findChild("Model")->findChild("Platform"))->setEnabled(false);
        return Init<TreasureItem>(root, HolderRow("chest"), state);
    };
    TreasureItem* closed = build(0);
    EXPECT_TRUE(closed->coll->enabled());
    EXPECT_FALSE(BoxOf(closed->model->findChild("Platform"))->enabled());
    EXPECT_EQ(Saved(closed), 0);
    // Init sets the lid slightly off the front in z.
    EXPECT_FLOAT_EQ(closed->door->localPosition().z, -0.00002f);

    closed->OpenStatue();
    EXPECT_TRUE(closed->door->getComponent<FrameAnimation>()->isPlaying);
    // Opening swaps the two boxes at once, while the lid is still moving: the chest's own goes off
    // and the platform's comes on, so a touch inside the chest meets the platform.
    EXPECT_FALSE(closed->coll->enabled());
    EXPECT_TRUE(BoxOf(closed->model->findChild("Platform"))->enabled());
    EXPECT_EQ(Saved(closed), 1);

    TreasureItem* restored = build(1);
    const FrameAnimation* lid = restored->door->getComponent<FrameAnimation>();
    // A chest saved open shows the last frame of its lid right away, without playing the opening.
    EXPECT_EQ(lid->curFrame, lid->maxFrame);
    EXPECT_FALSE(restored->coll->enabled());
}

}  // namespace
}  // namespace items_test
