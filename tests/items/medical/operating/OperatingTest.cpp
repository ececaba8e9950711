// The operating room's lamp (its switch animation, the place-light events, its touch area and saved state)
// and its instrument arm (dragged within its bounds, both places saved and restored).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "host/log.hpp"
#include "items/medical/operating/OperationBedItem.hpp"
#include "items/medical/operating/OperationECGItem.hpp"
#include "items/medical/operating/OperationLampItem.hpp"
#include "items/medical/operating/OperationMachineItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

using Payload = std::vector<EventValue>;

// Stands in for the place that listens to lamps: it keeps the payload of each event in the order
// they were fired, so tests can compare the whole list and notice an extra event as well as a
// wrong one.
class LampEvents final : public host::Component {
  public:
    LampEvents() : Component(host::Calls::None) {}
    std::vector<Payload> fired;
    void OnLamp(const BaseEvent& evt) {
        // When Param gives null an empty payload is still stored, so the event is counted and the
        // comparison fails visibly.
        const auto* values = evt.Param<std::vector<EventValue>>();
        fired.push_back(values ? *values : Payload{});
    }
};

// Every test gets a listener bound to the lamp event, then makes its lamp in the state it wants
// and compares what was fired with what the lamp shows.
class OperatingLamp : public MedicalFixture {
  protected:
    void SetUp() override {
        MedicalFixture::SetUp();
        listener = world.createObject("Place")->addComponent<LampEvents>();
        // Bound before a lamp exists, because a lamp announces itself during Init and that first
        // event would otherwise be missed.
        ASSERT_TRUE(GlobalEventSystem::Bind(GameEvent::OPEN_CLOSE_LAMP, Handler()));
    }
    void TearDown() override {
        // Handler() makes a new object on each call, so the binding is found by its listener and
        // method, not by being the same handler object. It is removed before the base fixture
        // takes its things down.
        GlobalEventSystem::UnBind(GameEvent::OPEN_CLOSE_LAMP, Handler());
        MedicalFixture::TearDown();
    }
    EventObjectHandler Handler() const { return EventObjectHandler(listener, &LampEvents::OnLamp); }

    // A lamp of three switch frames, saved in `state`, whose "Open" and "Close" shapes differ.
    OperationLampItem* MakeLamp(int state, const char* light = "0.4") {
        auto row = Row("operation_lamp");
        row->canTouch = true;
        row->scriptParams = light;
        host::Object* root = MakeModel("OperationLamp");
        host::Object* model = root->findChild("Model");
        frames = Frames(model, 3);
        lightObj = Child(model, "Light");
        // The two shapes differ in size and offset, so the lamp's own collider tells which of them
        // it has taken over.
        Shape(model, "Open", {0.0f, 1.0f}, {3.0f, 2.0f});
        Shape(model, "Close", {0.0f, 0.5f}, {1.0f, 1.0f});
        auto* lamp = root->addComponent<OperationLampItem>();
        auto record = Record(row);
        // The state has to be in the record before Init, which reads it to restore the lamp: 0 is
        // closed and 1 is open.
        record->state = state;
        lamp->Init(record);
        return lamp;
    }
    static void Shape(host::Object* model, const char* name, host::Vec2 offset, host::Vec2 size) {
        auto* box = Child(model, name)->addComponent<host::BoxCollider>();
        box->setOffset(offset);
        box->setSize(size);
    }
    // Enough frames for the three-frame switch animation to run out.
    void RunAnimation() { Seconds(1.0f); }

    LampEvents* listener = nullptr;
    FrameAnimation* frames = nullptr;
    host::Object* lightObj = nullptr;
};

// Opening has two stages. The tap starts the sound and the animation, while the state, the light,
// the touch area and the event wait for the last frame.
TEST_F(OperatingLamp, AClosedLampLightsThePlaceOnlyWhenItsAnimationEnds) {
    OperationLampItem* lamp = MakeLamp(0);
    const std::uint32_t index = lamp->Index();
    // A closed lamp is announced once when built, with its index and false and no light value.
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, false}}));
    EXPECT_EQ(lamp->coll->size(), (host::Vec2{1.0f, 1.0f}));

    listener->fired.clear();
    lamp->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::LAMP_OPEN_CLOSE));
    EXPECT_EQ(lamp->anim, OperationLampItem::Anim::Open);
    EXPECT_TRUE(listener->fired.empty());
    EXPECT_FALSE(lightObj->activeSelf());

    // A tap during the animation is ignored.
    ForgetSounds();
    // The sounds were just forgotten, so silence here means that the tap was dropped.
    lamp->QuicklyTouch(touch);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::LAMP_OPEN_CLOSE));

    RunAnimation();
    EXPECT_EQ(lamp->anim, OperationLampItem::Anim::Static);
    EXPECT_EQ(lamp->state, OperationLampItem::State::Open);
    EXPECT_TRUE(lightObj->activeSelf());
    // The list was cleared before the first tap, so this also shows that two taps led to a single
    // event. The light value comes from the row's "0.4".
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, true, 0.4f}}));
    EXPECT_EQ(lamp->coll->size(), (host::Vec2{3.0f, 2.0f}));
    EXPECT_EQ(lamp->coll->offset(), (host::Vec2{0.0f, 1.0f}));
}

// Closing runs the other way round from opening: the state, the light and the event change with
// the tap, and the animation merely follows.
TEST_F(OperatingLamp, AnOpenLampDarkensThePlaceAtOnceAndSavesItsState) {
    OperationLampItem* lamp = MakeLamp(1);
    const std::uint32_t index = lamp->Index();
    // Restored lit: announced once as the place is built, the animation on its last frame.
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, true, 0.4f}}));
    // Frames count from 0, so 2 is the last of three.
    EXPECT_EQ(frames->curFrame, 2);

    listener->fired.clear();
    lamp->QuicklyTouch(touch);
    EXPECT_EQ(lamp->state, OperationLampItem::State::Close);
    EXPECT_FALSE(lightObj->activeSelf());
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, false}}));
    RunAnimation();
    EXPECT_EQ(lamp->anim, OperationLampItem::Anim::Static);
    // Still the one event from the tap; the end of the closing animation must not announce the
    // lamp a second time.
    EXPECT_EQ(listener->fired.size(), 1u);

    JsonValue obj = JsonValue::MakeObject();
    lamp->PackData(obj);
    ASSERT_NE(obj.Find(AttributeName::STATE), nullptr);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 0);
}

// An unreadable light value does not stop the lamp: it still announces itself as lit, with 0 as
// its light, and writes one line to the log.
TEST_F(OperatingLamp, ALightValueThatIsNotANumberGivesNoneAndIsLogged) {
    std::vector<std::string> lines;
    // The lambda captures nothing, so that it can be passed as a plain function; the list it fills
    // travels through the user pointer.
    host::setLogSink([](host::LogLevel, std::string_view message,
                        void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(message); },
                     &lines);
    const bool wasShown = ClientConfig::showLog;
    // The log flag is shared by the whole program, so its old value is kept and put back for the
    // tests that follow.
    ClientConfig::showLog = true;
    OperationLampItem* lamp = MakeLamp(1, "very bright");
    ClientConfig::showLog = wasShown;
    // The sink holds a pointer to the local list and has to be removed before that list goes out
    // of scope.
    host::setLogSink(nullptr, nullptr);
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{lamp->Index(), true, 0.0f}}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"very bright\" is not a light value"), std::string::npos);
}

// The arm is a chain of Pole1, Pole2 and the machine head. A sideways drag moves Pole1 along x and
// an up or down drag moves the head along y, so one drag can test both. They start at 0.5 and -1.
class OperatingArm : public MedicalFixture {
  protected:
    OperationMachineItem* MakeArm(std::shared_ptr<ItemArchiveData> record) {
        host::Object* root = MakeModel("OperationMachine");
        host::Object* model = root->findChild("Model");
        Child(model, "Mask");
        host::Object* pole1 = Child(model, "Pole1", {0.5f, 0.0f});
        host::Object* pole2 = Child(pole1, "Pole2");
        Child(pole2, "Machine", {0.0f, -1.0f});
        auto* arm = root->addComponent<OperationMachineItem>();
        arm->Init(std::move(record));
        return arm;
    }
    // Just the way from the press to the move counts, not where the press lands: the tests start
    // from (3, 3) and from (0, 0) alike.
    void Drag(OperationMachineItem* arm, host::Vec2 from, host::Vec2 to) {
        touch.curPos = from;
        arm->TouchDown(touch);
        touch.curPos = to;
        arm->TouchMove(touch);
    }
    static float ArmX(OperationMachineItem* arm) { return arm->pole1->localPosition().x; }
    static float HeadY(OperationMachineItem* arm) { return arm->machine->localPosition().y; }
};

// The same arm goes through all the cases, so each starts where the one before ended. The bounds
// are 0 to 1 for the arm and -2.4 to -0.67 for the head.
TEST_F(OperatingArm, DraggingMovesArmAndHeadOnlyWithinTheirBounds) {
    OperationMachineItem* arm = MakeArm(Record(Row("operation_machine")));
    EXPECT_EQ(arm->machine->layer(), LayerConst::ITEM_CHECK_AREA);
    EXPECT_FLOAT_EQ(arm->machine->localPosition().z, -0.00001f);

    struct Case {
        host::Vec2 move;
        float armX;
        float headY;
    };
    // The first case gives 0.5 + 0.25 = 0.75 and -1 - 0.5 = -1.5. The second runs into both
    // bounds, and the third counts from there: 1 - 0.25 = 0.75 and -2.4 + 0.4 = -2. What a drag
    // had beyond a bound is not kept.
    const Case cases[] = {
        {{0.25f, -0.5f}, 0.75f, -1.5f},
        {{10.0f, -10.0f}, 1.0f, -2.4f},
        {{-0.25f, 0.4f}, 0.75f, -2.0f},
        {{-10.0f, 10.0f}, 0.0f, -0.67f},
    };
    for (const Case& c : cases) {
        Drag(arm, {3.0f, 3.0f}, host::Vec2{3.0f, 3.0f} + c.move);
        EXPECT_FLOAT_EQ(ArmX(arm), c.armX);
        EXPECT_FLOAT_EQ(HeadY(arm), c.headY);
    }
}

// The drag gives 0.5 + 0.3 = 0.8 and -1 - 0.8 = -1.8. Both differ from the places the model is
// built with, so finding them again shows they came from the record.
TEST_F(OperatingArm, BothPlacesComeBackAfterThePlaceIsRebuilt) {
    OperationMachineItem* arm = MakeArm(Record(Row("operation_machine")));
    Drag(arm, {0.0f, 0.0f}, {0.3f, -0.8f});
    JsonValue obj = JsonValue::MakeObject();
    arm->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
    EXPECT_FLOAT_EQ(*obj.Find(AttributeName::MODEL_X)->AsFloat(), 0.8f);
    EXPECT_FLOAT_EQ(*obj.Find(AttributeName::MODEL_Y)->AsFloat(), -1.8f);

    // This record is filled by hand with the values just checked in the JSON, so saving and
    // restoring are tested apart.
    auto saved = Record(Row("operation_machine"));
    saved->state = 1;
    saved->modelX = 0.8f;
    saved->modelY = -1.8f;
    OperationMachineItem* rebuilt = MakeArm(saved);
    EXPECT_FLOAT_EQ(ArmX(rebuilt), 0.8f);
    EXPECT_FLOAT_EQ(HeadY(rebuilt), -1.8f);
}

// Keeps the monitor's model at hand, so that the digits drawn on it can be compared with the
// values the readouts hold.
class OperatingMonitor : public MedicalFixture {
  protected:
    OperationECGItem* MakeMonitor() {
        host::Object* root = MakeModel("OperationECG");
        screenObj = root->findChild("Model");
        Digits(screenObj);
        Displays(screenObj, 4);
        ecg = Frames(Child(screenObj, "ECG"), 3);
        auto* monitor = root->addComponent<OperationECGItem>();
        auto row = Row("operation_ecg");
        row->scriptType = 173;
        monitor->Init(Record(row));
        return monitor;
    }
    void ExpectShown(const OperationECGItem* monitor) {
        for (int i = 0; i < 4; ++i) {
            const int value = monitor->screen.readouts.Value(static_cast<std::size_t>(i));
            // Values below 10 get a leading zero, so 7 is shown as "07" and 42 as "42". The
            // displays are numbered from 1 and the readouts from 0.
            const std::string digits = (value < 10 ? "0" : "") + std::to_string(value);
            EXPECT_EQ(Shown(screenObj, i + 1), digits);
        }
    }
    host::Object* screenObj = nullptr;
    FrameAnimation* ecg = nullptr;
};

// Starts the monitor, follows its four readouts for ten seconds and stops it. The digits are
// compared with the values at the start and the end of the run.
TEST_F(OperatingMonitor, RunningReadoutsStartInTheirRangesAndWanderByAtMostTwo) {
    OperationECGItem* monitor = MakeMonitor();
    EXPECT_EQ(Shown(screenObj, 1), "00");
    monitor->IsRunning(true);
    EXPECT_TRUE(ecg->isPlaying);
    const int from[] = {10, 30, 60, 10};
    // The upper ends are not reached themselves: the first readout starts somewhere from 10 to 29.
    const int to[] = {30, 60, 90, 89};
    std::vector<int> last;
    for (int i = 0; i < 4; ++i) {
        const int value = monitor->screen.readouts.Value(static_cast<std::size_t>(i));
        EXPECT_GE(value, from[i]);
        EXPECT_LT(value, to[i]);
        last.push_back(value);
    }
    ExpectShown(monitor);
    // A start while running draws nothing new.
    monitor->IsRunning(true);
    // No frame has run since the values were noted, so a difference could come from nothing but
    // the second start.
    EXPECT_EQ(monitor->screen.readouts.Value(0), last[0]);
    for (int step = 0; step < 50; ++step) {
        Seconds(0.2f);
        for (int i = 0; i < 4; ++i) {
            const int value = monitor->screen.readouts.Value(static_cast<std::size_t>(i));
            // Compared with the value seen one step earlier, not with the first. Over many steps a
            // readout may leave its starting range, as long as it keeps within MIN_NUM and
            // MAX_NUM.
            EXPECT_LE(std::abs(value - last[static_cast<std::size_t>(i)]), 2);
            EXPECT_GE(value, OperationECGItem::MIN_NUM);
            EXPECT_LE(value, OperationECGItem::MAX_NUM);
            last[static_cast<std::size_t>(i)] = value;
        }
    }
    ExpectShown(monitor);

    monitor->IsRunning(false);
    EXPECT_FALSE(ecg->isPlaying);
    EXPECT_EQ(ecg->curFrame, 0);
    // A stopped monitor shows "00" everywhere, as it did before its first start, and its curve is
    // back on the first frame.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Shown(screenObj, i), "00");
}

// Builds on the monitor's fixture because a bed with a patient drives a monitor, and one test
// needs both in the same place.
class OperatingBed : public OperatingMonitor {
  protected:
    OperationBedItem* MakeBed(int state = 0) {
        auto row = Row("operation_bed");
        row->scriptType = 125;
        row->lieType = 1;
        host::Object* root = MakeModel("OperationBed");
        auto* bed = root->addComponent<OperationBedItem>();
        auto record = Record(row);
        // Set before Init, so the bed is built at the height of that state; 0 is the low one.
        record->state = state;
        bed->Init(record);
        bed->ResetState();
        return Add(bed);
    }
    static float TopY(OperationBedItem* bed) { return bed->model->localPosition().y; }
};

// Each tap moves the top by 0.3 in one second at an even speed, so after half a second it is
// midway: from 1.45 to 1.75 that is 1.6.
TEST_F(OperatingBed, FourTapsWalkTheTopLowMiddleHighMiddleLowEachInOneSecond) {
    OperationBedItem* bed = MakeBed();
    EXPECT_FLOAT_EQ(TopY(bed), OperationBedItem::Y_1);
    struct Step {
        OperationBedItem::State to;
        float halfway;
        float end;
    };
    // The middle height has two states, Y_2_3 on the way up and Y_2_1 on the way down. The height
    // alone would not tell which way the next tap goes.
    const Step steps[] = {
        {OperationBedItem::State::Y_2_3, 1.6f, 1.75f},
        {OperationBedItem::State::Y_3, 1.9f, 2.05f},
        {OperationBedItem::State::Y_2_1, 1.9f, 1.75f},
        {OperationBedItem::State::Y_1, 1.6f, 1.45f},
    };
    for (const Step& step : steps) {
        ForgetSounds();
        bed->QuicklyTouch(touch);
        EXPECT_EQ(bed->state, step.to);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::OPERATION_BED_1));
        Seconds(0.5f);
        EXPECT_NEAR(TopY(bed), step.halfway, 1e-3f);
        // A tap during the change is ignored.
        bed->QuicklyTouch(touch);
        EXPECT_EQ(bed->state, step.to);
        // Together with the half second above this makes 1.02 s, a little over the full change, so
        // the animation has ended and the top must stand exactly at its end height.
        Seconds(0.52f);
        EXPECT_FALSE(bed->isPlayAnim);
        EXPECT_FLOAT_EQ(TopY(bed), step.end);
    }
}

// States 1 and 3 share the height 1.75, so the check on the saved number is what tells them apart.
TEST_F(OperatingBed, ARestoredStatePutsTheTopAtItsHeightAndIsSaved) {
    const float heights[] = {1.45f, 1.75f, 2.05f, 1.75f};
    for (int state = 0; state < 4; ++state) {
        OperationBedItem* bed = MakeBed(state);
        EXPECT_FLOAT_EQ(TopY(bed), heights[state]);
        JsonValue obj = JsonValue::MakeObject();
        bed->PackData(obj);
        EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), state);
    }
}

TEST_F(OperatingBed, TheMonitorRunsUntilTheLastPatientLeaves) {
    // The monitor is in the place before the bed is made, and nothing here joins the two by hand;
    // the bed has to find it.
    OperationECGItem* monitor = Add(MakeMonitor());
    OperationBedItem* bed = MakeBed();
    BaseItem* first = Patient("first");
    BaseItem* second = Patient("second");
    ASSERT_TRUE(bed->AttachItem(first, DepthType::Front, BaseItem::AttachType::LieCenter, false));
    EXPECT_TRUE(monitor->isRunning);
    const int reading = monitor->screen.readouts.Value(0);
    ASSERT_TRUE(bed->AttachItem(second, DepthType::Front, BaseItem::AttachType::LieCenter, false));
    // The second patient must not start the monitor again. No frame has run in between, so a
    // changed reading would mean that new values were drawn.
    EXPECT_EQ(monitor->screen.readouts.Value(0), reading);

    // One patient still lies on the bed, so the monitor goes on; it stops and shows "00" when the
    // second is released too.
    bed->ReleaseAttachItem(first);
    EXPECT_TRUE(monitor->isRunning);
    bed->ReleaseAttachItem(second);
    EXPECT_FALSE(monitor->isRunning);
    EXPECT_EQ(Shown(screenObj, 1), "00");
}

// With no monitor in the place the bed's ecg stays empty, and both taking and releasing a patient
// have to work without it.
TEST_F(OperatingBed, ABedWithoutAMonitorStillTakesAPatient) {
    OperationBedItem* bed = MakeBed();
    BaseItem* patient = Patient("patient");
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::LieCenter, false));
    bed->ReleaseAttachItem(patient);
    EXPECT_FALSE(bed->ecg);
}

}  // namespace
}  // namespace items_test
