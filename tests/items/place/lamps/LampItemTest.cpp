// The lamps: their switch by taps with the sounds and the place-light events, power taken and given back,
// the lamp without a light, the switch-off effect, the saved state and the storage box; the clocks' time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/device.hpp"
#include "host/render/texture.hpp"
#include "items/place/lamps/ClockAItem.hpp"
#include "items/place/lamps/ClockBItem.hpp"
#include "items/place/lamps/LampBItem.hpp"
#include "items/place/lamps/LampItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

using Payload = std::vector<EventValue>;

// Keeps the payloads in the order they arrive, so a test can compare the whole run of events at
// once. An event that carries no value list is stored as an empty payload, so it still counts and
// makes the comparison fail.
class LampListener final : public host::Component {
  public:
    LampListener() : Component(host::Calls::None) {}
    std::vector<Payload> fired;
    void OnLamp(const BaseEvent& evt) {
        const auto* values = evt.Param<std::vector<EventValue>>();
        fired.push_back(values ? *values : Payload{});
    }
};

// The row holds this bare name, while the tests register the pool entry under PathConst::EFFECT
// plus the name. The two have to stay in step, or a spawn count would miss the effect.
constexpr const char* OFF_EFFECT = "efc_lamp_off";

class Lamps : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        listener = world.createObject("Place")->addComponent<LampListener>();
        // The handler takes the value `listener` has at this moment, so the component has to exist
        // before the binding is made.
        ASSERT_TRUE(GlobalEventSystem::Bind(GameEvent::OPEN_CLOSE_LAMP, Handler()));
    }
    void TearDown() override {
        // The event system is global and outlives the test, so the binding to this world's
        // component has to go before the base fixture is torn down. The handler is built afresh
        // here, and it matches the bound one only while `listener` still points to the same
        // component.
        GlobalEventSystem::UnBind(GameEvent::OPEN_CLOSE_LAMP, Handler());
        BehaviourFixture::TearDown();
    }
    EventObjectHandler Handler() const { return EventObjectHandler(listener, &LampListener::OnLamp); }

    // One switch sound only: switching off falls back to the shared lamp sound.
    std::shared_ptr<ItemData> LampRow() {
        auto row = Row("lamp");
        row->canTouch = true;
        // The light value, which comes back as the third value of a switch-on event, 0.35f.
        row->scriptParams = "0.35";
        row->clickSound = std::vector<std::string>{"sound_switch_on"};
        return row;
    }

    // A lamp saved in `state` (and layer), with or without its "Light" child (which has three frames).
    template <class T = LampItem>
    T* MakeLamp(std::shared_ptr<ItemData> row, int state = 0, bool withLight = true, int layer = 0) {
        host::Object* root = MakeModel("Lamp");
        root->setPosition({2.0f, 1.0f, 0.0f});
        // With `withLight` false the member `light` is left as it was: null in a fresh test, or
        // still the light of an earlier lamp.
        if (withLight) {
            light = Child(root->findChild("Model"), "Light", {0.0f, 1.5f});
            light->addComponent<host::SpriteRenderer>();
            Frames(light, 3);
        }
        auto* lamp = root->addComponent<T>();
        auto record = Record(std::move(row), 1.0f);
        // State and layer go into the record before Init, because the lamp takes its switch from
        // there and sends its first event while it is being built. Set afterwards, they would miss
        // that event.
        record->state = state;
        record->layer = layer;
        lamp->Init(record);
        return lamp;
    }

    // Packs the lamp into an empty object and reads the state back. A lamp that wrote no state
    // gives nullopt, which differs from a saved 0, so comparing with a plain number also proves
    // that the key was written.
    static std::optional<int> SavedState(BaseItem* lamp) {
        JsonValue obj = JsonValue::MakeObject();
        lamp->PackData(obj);
        const JsonValue* state = obj.Find(AttributeName::STATE);
        return state ? std::optional<int>(state->AsInt()) : std::nullopt;
    }

    LampListener* listener = nullptr;
    // The light of the last lamp made with one. A test that builds several lamps has to copy the
    // pointer before the next MakeLamp replaces it.
    host::Object* light = nullptr;
};

TEST_F(Lamps, TapsSwitchTheLightWithTheirSoundsAndTellThePlace) {
    LampItem* lamp = MakeLamp(LampRow());
    const std::uint32_t index = lamp->Index();
    // A lamp saved off says so once while the place is built (the place ignores a lamp it does not hold).
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, false}}));

    struct Step {
        LampItem::State after;
        const char* sound;
        Payload event;
    };
    // The third step repeats the first to show that the switch goes round: 0 to 1, back to 0, then
    // 1 again. A switch-off event has two values, with no light value after the false.
    const Step steps[] = {
        {LampItem::State::Open, "sound_switch_on", {index, true, 0.35f}},
        {LampItem::State::Close, AudioConst::LAMP_OPEN_CLOSE, {index, false}},
        {LampItem::State::Open, "sound_switch_on", {index, true, 0.35f}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sound);
        // Sounds and events pile up over the test. Without clearing both, the third step would
        // pass on the sound that the first one played.
        ForgetSounds();
        listener->fired.clear();
        lamp->QuicklyTouch(touch);
        EXPECT_EQ(lamp->state, step.after);
        EXPECT_EQ(light->activeSelf(), step.after == LampItem::State::Open);
        EXPECT_TRUE(SoundsAndPool::Played(step.sound));
        EXPECT_EQ(listener->fired, std::vector<Payload>{step.event});
        EXPECT_EQ(SavedState(lamp), static_cast<int>(step.after));
    }
}

TEST_F(Lamps, APressAloneIsSilentAndSwitchingOnAgainRepeatsTheEvent) {
    LampItem* lamp = MakeLamp(LampRow());
    lamp->TouchDown(touch);
    EXPECT_FALSE(SoundsAndPool::Played("sound_switch_on"));

    // Drops the event sent while the lamp was built, so that just the two SetState calls are
    // counted.
    listener->fired.clear();
    lamp->SetState(1);
    // Setting the state it already has is not filtered out: the place hears the same payload a
    // second time.
    lamp->SetState(1);
    const Payload on{lamp->Index(), true, 0.35f};
    EXPECT_EQ(listener->fired, (std::vector<Payload>{on, on}));
}

TEST_F(Lamps, ALampRestoredOnAnnouncesItsLightOnceAsItIsBuilt) {
    LampItem* lamp = MakeLamp(LampRow(), 1);
    EXPECT_EQ(lamp->state, LampItem::State::Open);
    EXPECT_TRUE(light->activeSelf());
    // The list has not been cleared since SetUp, so this also shows that building sends no off
    // event before the on event.
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{lamp->Index(), true, 0.35f}}));
}

TEST_F(Lamps, ALightValueThatIsNotANumberAddsNone) {
    auto row = LampRow();
    // Text that does not parse gives 0.0f, yet the event keeps its three values, so a receiver can
    // still read the third one.
    row->scriptParams = "bright";
    LampItem* lamp = MakeLamp(row, 1);
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{lamp->Index(), true, 0.0f}}));
}

TEST_F(Lamps, PowerTakenDarkensALitLampAndGivenBackLightsWhatWasSwitchedMeanwhile) {
    LampItem* lamp = MakeLamp(LampRow(), 1);
    const std::uint32_t index = lamp->Index();
    listener->fired.clear();

    lamp->HadEletric(false);
    // The second call finds the power already gone and sends nothing, unlike a repeated SetState.
    lamp->HadEletric(false);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, false}}));

    // Without power a tap only switches and sounds.
    listener->fired.clear();
    // Two taps take the switch from 1 to 0 and back to 1. The switch-on sound checked below
    // therefore comes from the second tap, while the light stays dark throughout.
    lamp->QuicklyTouch(touch);
    lamp->QuicklyTouch(touch);
    EXPECT_EQ(lamp->state, LampItem::State::Open);
    EXPECT_TRUE(SoundsAndPool::Played("sound_switch_on"));
    EXPECT_TRUE(listener->fired.empty());
    EXPECT_FALSE(light->activeSelf());

    // The returning power brings the light into line with the switch and announces it once, with
    // the same payload as a tap that switches on.
    lamp->HadEletric(true);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, true, 0.35f}}));

    // An unlit lamp only records the power.
    lamp->QuicklyTouch(touch);
    // Drops the off event of the tap just made, which had power and so was told to the place.
    listener->fired.clear();
    lamp->HadEletric(false);
    lamp->HadEletric(true);
    EXPECT_TRUE(listener->fired.empty());
    EXPECT_FALSE(light->activeSelf());
}

TEST_F(Lamps, SwitchingOffShowsTheRowEffectJustInFrontOfTheLightAlsoWithoutPower) {
    SoundsAndPool::Register(std::string(PathConst::EFFECT) + OFF_EFFECT);
    auto row = LampRow();
    row->effect = OFF_EFFECT;
    LampItem* lamp = MakeLamp(row, 1);
    // Counts are compared with this starting point, so whatever was spawned while the lamp was
    // built does not matter.
    const std::size_t before = SoundsAndPool::Spawned();

    lamp->QuicklyTouch(touch);
    ASSERT_EQ(SoundsAndPool::Spawned(), before + 1);
    // The newest instance is the last in the list, so it has to be read before another spawn.
    const host::Vec3 at = GamePoolManager::Instance().pool->SpawnedInstances().back()->position();
    const host::Vec3 lightAt = light->position();
    EXPECT_FLOAT_EQ(at.x, lightAt.x);
    EXPECT_FLOAT_EQ(at.y, lightAt.y);
    // The smaller z puts the effect in front. The tolerance is a hundredth of the offset, so an
    // effect lying exactly at the light's depth would fail.
    EXPECT_NEAR(at.z, lightAt.z - 0.00001f, 1e-7f);

    // Switching on shows nothing; switching off without power still does.
    lamp->QuicklyTouch(touch);
    EXPECT_EQ(SoundsAndPool::Spawned(), before + 1);
    lamp->HadEletric(false);
    lamp->QuicklyTouch(touch);
    EXPECT_EQ(SoundsAndPool::Spawned(), before + 2);
}

TEST_F(Lamps, WithoutALightChildTapsSwitchSoundAndSaveButShowAndTellNothing) {
    SoundsAndPool::Register(std::string(PathConst::EFFECT) + OFF_EFFECT);
    auto row = LampRow();
    // The effect is set and registered on purpose: when nothing is spawned below, the missing
    // light is the reason and not a missing effect.
    row->effect = OFF_EFFECT;
    // With no click sounds in the row at all, the tap falls back to the shared lamp sound.
    row->clickSound.reset();
    LampItem* lamp = MakeLamp(row, 1, false);
    const std::size_t before = SoundsAndPool::Spawned();

    lamp->QuicklyTouch(touch);
    EXPECT_EQ(lamp->state, LampItem::State::Close);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::LAMP_OPEN_CLOSE));
    EXPECT_EQ(SavedState(lamp), 0);
    lamp->QuicklyTouch(touch);
    lamp->HadEletric(false);
    lamp->HadEletric(true);
    // The first tap saved 0 and the second brings it back to 1. Taking and returning the power
    // leaves the saved switch alone.
    EXPECT_EQ(SavedState(lamp), 1);
    // Nothing was cleared in this test, so building the lamp lit was silent as well.
    EXPECT_TRUE(listener->fired.empty());
    EXPECT_EQ(SoundsAndPool::Spawned(), before);
}

TEST_F(Lamps, TheSavedSwitchReadsBackAsTheSameLamp) {
    auto row = LampRow();
    row->scriptType = 76;
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        LampItem* lamp = MakeLamp(row, state);
        JsonValue obj = JsonValue::MakeObject();
        lamp->PackData(obj);
        std::string problems;
        // Complaints about the saved object are collected in `problems`; a clean round trip has to
        // leave it empty.
        auto record = BaseItem::UnpackData(obj, row, problems);
        ASSERT_TRUE(record);
        EXPECT_EQ(problems, "");
        EXPECT_EQ(record->state, state);
        // The first lamp has already sent its own event while being built. Clearing here leaves
        // just the event of the restored one to count.
        listener->fired.clear();
        // Built by hand rather than with MakeLamp, which would make a new record instead of using
        // the unpacked one.
        host::Object* root = MakeModel("Restored");
        Child(root->findChild("Model"), "Light");
        auto* restored = root->addComponent<LampItem>();
        restored->Init(record);
        EXPECT_EQ(restored->state, lamp->state);
        ASSERT_EQ(listener->fired.size(), 1u);
        // On is told as index, true and light value, off as index and false.
        EXPECT_EQ(listener->fired.front().size(), state == 1 ? 3u : 2u);
    }
}

TEST_F(Lamps, ALampGoingIntoTheStorageBoxGoesOutAndTellsNoPlaceWhileThere) {
    LampItem* lamp = MakeLamp(LampRow(), 1);
    // State 2 is the animated one, so the box is tried on a lamp that is lit and playing.
    LampBItem* lampB = MakeLamp<LampBItem>(LampRow(), 2);
    host::Object* lightB = light;
    listener->fired.clear();
    lamp->SetLayer(GameConst::LAYER_STORAGE_BOX, 0);
    lampB->SetLayer(GameConst::LAYER_STORAGE_BOX, 0);
    // The step gives a late update the chance to send something more; the lists below still have
    // to hold one off event per lamp, in the order the lamps were moved.
    world.step();
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{lamp->Index(), false}, {lampB->Index(), false}}));
    EXPECT_EQ(lamp->state, LampItem::State::Close);
    EXPECT_EQ(lampB->state, LampBItem::State::Close);
    EXPECT_FALSE(lightB->activeSelf());

    // Saved lit in the box, built in another place: dark and silent.
    listener->fired.clear();
    // The layer is already in the record at Init, so the saved 1 is given up during building: the
    // lamp reads Close, sends no event and would be saved as 0.
    LampItem* carried = MakeLamp(LampRow(), 1, true, GameConst::LAYER_STORAGE_BOX);
    LampBItem* carriedB = MakeLamp<LampBItem>(LampRow(), 1, true, GameConst::LAYER_STORAGE_BOX);
    world.step();
    EXPECT_TRUE(listener->fired.empty());
    EXPECT_EQ(carried->state, LampItem::State::Close);
    EXPECT_EQ(carriedB->state, LampBItem::State::Close);
    EXPECT_EQ(SavedState(carried), 0);
}

TEST_F(Lamps, TheAnimatedLampGoesStillLitThenAnimatedThenOff) {
    // One click sound: only switching on plays it.
    LampBItem* lamp = MakeLamp<LampBItem>(LampRow());
    auto* anim = light->getComponent<FrameAnimation>();
    const std::uint32_t index = lamp->Index();
    struct Step {
        LampBItem::State after;
        const char* sound;
        Payload event;
        bool playing;
    };
    // The states go 0, 1, 2 and back to 0. Going from still to animated sends the same on event
    // again, since the light value does not change, and it already uses the shared sound.
    const Step steps[] = {
        {LampBItem::State::Open, "sound_switch_on", {index, true, 0.35f}, false},
        {LampBItem::State::PlayAnim, AudioConst::LAMP_OPEN_CLOSE, {index, true, 0.35f}, true},
        {LampBItem::State::Close, AudioConst::LAMP_OPEN_CLOSE, {index, false}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.after));
        ForgetSounds();
        listener->fired.clear();
        lamp->QuicklyTouch(touch);
        EXPECT_EQ(lamp->state, step.after);
        EXPECT_TRUE(SoundsAndPool::Played(step.sound));
        EXPECT_EQ(listener->fired, std::vector<Payload>{step.event});
        EXPECT_EQ(light->activeSelf(), step.after != LampBItem::State::Close);
        // The animation is checked just while the lamp is lit, so the `playing` value of the last
        // step is not compared.
        if (step.after != LampBItem::State::Close) EXPECT_EQ(anim->isPlaying, step.playing);
        EXPECT_EQ(SavedState(lamp), static_cast<int>(step.after));
    }
    // MakeLamp has replaced `light`, so the check below looks at the new lamp. Its animation runs
    // straight after Init, with no tap and no frame in between.
    LampBItem* restored = MakeLamp<LampBItem>(LampRow(), 2);
    EXPECT_EQ(restored->state, LampBItem::State::PlayAnim);
    EXPECT_TRUE(light->getComponent<FrameAnimation>()->isPlaying);
}

class Clocks : public BehaviourFixture {
  protected:
    void TearDown() override {
        // The override is a pointer to the member `now`, so it has to be taken back before the
        // fixture is destroyed, or later time readings would go through a dangling pointer.
        host::device::setLocalTimeOverride(nullptr);
        BehaviourFixture::TearDown();
    }
    // Can be called again in the middle of a test to move the time; clocks already built show the
    // new time at their next refresh.
    void At(int hour, int minute) {
        now = host::device::LocalTime{2026, 5, 4, hour, minute, 0};
        host::device::setLocalTimeOverride(&now);
    }
    ClockAItem* Hands(const std::string& params) {
        auto row = Row("clock");
        row->scriptParams = params;
        host::Object* root = MakeModel("Clock");
        Child(root->findChild("Model"), "Hour");
        Child(root->findChild("Model"), "Minute");
        return Build<ClockAItem>(root, row);
    }
    ClockBItem* Digits() {
        host::Object* root = MakeModel("Clock");
        host::Object* modelObject = root->findChild("Model");
        texture = host::Texture::createRenderTarget(10, 10, "digits").value();
        std::vector<std::shared_ptr<host::Sprite>> digits;
        // The ten sprites share one texture area and differ just by name, "0" to "9". Shown reads
        // those names, so the picture itself does not matter.
        for (int d = 0; d < 10; ++d)
            digits.push_back(
                host::Sprite::create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, std::to_string(d))
                    .value());
        modelObject->addComponent<SpriteAssets>()->data = std::make_shared<AtlasData>("digits", digits);
        // Num1 holds the hours and Num2 the minutes; within a pair, child "0" is the tens digit
        // and "1" the units.
        for (const char* pair : {"Num1", "Num2"}) {
            host::Object* display = Child(modelObject, pair);
            for (const char* place : {"0", "1"}) Child(display, place)->addComponent<host::SpriteRenderer>();
        }
        return Build<ClockBItem>(root, Row("digitalclock"));
    }
    // Joins the sprite names in reading order, so 9:05 gives "0905". A place without a sprite
    // shows as "?", which keeps the text at four characters and points to the empty digit.
    static std::string Shown(ClockBItem* clock) {
        std::string text;
        for (const char* path : {"Num1/0", "Num1/1", "Num2/0", "Num2/1"}) {
            auto* renderer = clock->model->find(path)->getComponent<host::SpriteRenderer>();
            text += renderer->sprite() ? renderer->sprite()->name() : "?";
        }
        return text;
    }
    host::device::LocalTime now{};
    std::shared_ptr<host::Texture> texture;
};

TEST_F(Clocks, HandsShowTheLocalTimeMovedOnByTheRowsHours) {
    struct Case {
        std::string params;
        float hourHand;
    };
    // 10:30; 3 hours on is half past one; no or a negative offset moves nothing.
    const Case cases[] = {{"3", -45.0f}, {"0", -315.0f}, {"-2", -315.0f}, {"", -315.0f}, {"x", -315.0f}};
    // Set before the clocks are built, because the hands are checked right after Build without a
    // frame being run.
    At(10, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        ClockAItem* clock = Hands(c.params);
        // Clockwise is negative, with 30 degrees to the hour: 10.5 hours give -315, and 13.5 hours
        // give -405, which is -45 after a full turn. DeltaAngle ignores full turns, so 45 reported
        // for -315 passes too. The offset leaves the minute hand at 30 times 6, or -180.
        EXPECT_NEAR(MathUtil::DeltaAngle(c.hourHand, clock->hour->localRotation()), 0.0f, 1e-3f);
        EXPECT_NEAR(MathUtil::DeltaAngle(-180.0f, clock->minute->localRotation()), 0.0f, 1e-3f);
    }
    ClockAItem* clock = Hands("");
    At(3, 0);
    // The clock does not follow the time frame by frame. After 2999 frames it still shows the
    // minutes of 10:30, and two frames later it has read 3:00, which puts the hour hand at 3 times
    // -30, or -90.
    Frames(2999);
    EXPECT_NEAR(MathUtil::DeltaAngle(-180.0f, clock->minute->localRotation()), 0.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(MathUtil::DeltaAngle(-90.0f, clock->hour->localRotation()), 0.0f, 1e-3f);
    EXPECT_NEAR(MathUtil::DeltaAngle(0.0f, clock->minute->localRotation()), 0.0f, 1e-3f);
}

TEST_F(Clocks, DigitsShowHoursAndMinutesInPairs) {
    At(9, 5);
    ClockBItem* clock = Digits();
    EXPECT_EQ(Shown(clock), "0905");
    At(23, 59);
    // Enough frames to pass the refresh, as with the hands; fewer could leave "0905" on show.
    Frames(3001);
    EXPECT_EQ(Shown(clock), "2359");
}

}  // namespace
}  // namespace items_test
