// The lamp: its switch by taps with the sounds and the place-light events, power taken and given back, the
// lamp without a light, the switch-off effect and the saved state.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "items/place/lamps/LampItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

using Payload = std::vector<EventValue>;

class LampListener final : public host::Component {
  public:
    LampListener() : Component(host::Calls::None) {}
    std::vector<Payload> fired;
    void OnLamp(const BaseEvent& evt) {
        const auto* values = evt.Param<std::vector<EventValue>>();
        fired.push_back(values ? *values : Payload{});
    }
};

constexpr const char* OFF_EFFECT = "efc_lamp_off";

class Lamps : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        listener = world.createObject("Place")->addComponent<LampListener>();
        ASSERT_TRUE(GlobalEventSystem::Bind(GameEvent::OPEN_CLOSE_LAMP, Handler()));
    }
    void TearDown() override {
        GlobalEventSystem::UnBind(GameEvent::OPEN_CLOSE_LAMP, Handler());
        BehaviourFixture::TearDown();
    }
    EventObjectHandler Handler() const { return EventObjectHandler(listener, &LampListener::OnLamp); }

    // One switch sound only: switching off falls back to the shared lamp sound.
    std::shared_ptr<ItemData> LampRow() {
        auto row = Row("lamp");
        row->canTouch = true;
        row->scriptParams = "0.35";
        row->clickSound = std::vector<std::string>{"sound_switch_on"};
        return row;
    }

    // A lamp saved in `state`, with or without its "Light" child.
    LampItem* MakeLamp(std::shared_ptr<ItemData> row, int state = 0, bool withLight = true) {
        host::Object* root = MakeModel("Lamp");
        root->setPosition({2.0f, 1.0f, 0.0f});
        if (withLight) light = Child(root->findChild("Model"), "Light", {0.0f, 1.5f});
        auto* lamp = root->addComponent<LampItem>();
        auto record = Record(std::move(row), 1.0f);
        record->state = state;
        lamp->Init(record);
        return lamp;
    }

    static std::optional<int> SavedState(LampItem* lamp) {
        JsonValue obj = JsonValue::MakeObject();
        lamp->PackData(obj);
        const JsonValue* state = obj.Find(AttributeName::STATE);
        return state ? std::optional<int>(state->AsInt()) : std::nullopt;
    }

    LampListener* listener = nullptr;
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
    const Step steps[] = {
        {LampItem::State::Open, "sound_switch_on", {index, true, 0.35f}},
        {LampItem::State::Close, AudioConst::LAMP_OPEN_CLOSE, {index, false}},
        {LampItem::State::Open, "sound_switch_on", {index, true, 0.35f}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sound);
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

    listener->fired.clear();
    lamp->SetState(1);
    lamp->SetState(1);
    const Payload on{lamp->Index(), true, 0.35f};
    EXPECT_EQ(listener->fired, (std::vector<Payload>{on, on}));
}

TEST_F(Lamps, ALampRestoredOnAnnouncesItsLightOnceAsItIsBuilt) {
    LampItem* lamp = MakeLamp(LampRow(), 1);
    EXPECT_EQ(lamp->state, LampItem::State::Open);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{lamp->Index(), true, 0.35f}}));
}

TEST_F(Lamps, ALightValueThatIsNotANumberAddsNone) {
    auto row = LampRow();
    row->scriptParams = "bright";
    LampItem* lamp = MakeLamp(row, 1);
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{lamp->Index(), true, 0.0f}}));
}

TEST_F(Lamps, PowerTakenDarkensALitLampAndGivenBackLightsWhatWasSwitchedMeanwhile) {
    LampItem* lamp = MakeLamp(LampRow(), 1);
    const std::uint32_t index = lamp->Index();
    listener->fired.clear();

    lamp->HadEletric(false);
    lamp->HadEletric(false);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, false}}));

    // Without power a tap only switches and sounds.
    listener->fired.clear();
    lamp->QuicklyTouch(touch);
    lamp->QuicklyTouch(touch);
    EXPECT_EQ(lamp->state, LampItem::State::Open);
    EXPECT_TRUE(SoundsAndPool::Played("sound_switch_on"));
    EXPECT_TRUE(listener->fired.empty());
    EXPECT_FALSE(light->activeSelf());

    lamp->HadEletric(true);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(listener->fired, (std::vector<Payload>{{index, true, 0.35f}}));

    // An unlit lamp only records the power.
    lamp->QuicklyTouch(touch);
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
    const std::size_t before = SoundsAndPool::Spawned();

    lamp->QuicklyTouch(touch);
    ASSERT_EQ(SoundsAndPool::Spawned(), before + 1);
    const host::Vec3 at = GamePoolManager::Instance().pool->SpawnedInstances().back()->position();
    const host::Vec3 lightAt = light->position();
    EXPECT_FLOAT_EQ(at.x, lightAt.x);
    EXPECT_FLOAT_EQ(at.y, lightAt.y);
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
    row->effect = OFF_EFFECT;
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
    EXPECT_EQ(SavedState(lamp), 1);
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
        auto record = BaseItem::UnpackData(obj, row, problems);
        ASSERT_TRUE(record);
        EXPECT_EQ(problems, "");
        EXPECT_EQ(record->state, state);
        listener->fired.clear();
        host::Object* root = MakeModel("Restored");
        Child(root->findChild("Model"), "Light");
        auto* restored = root->addComponent<LampItem>();
        restored->Init(record);
        EXPECT_EQ(restored->state, lamp->state);
        ASSERT_EQ(listener->fired.size(), 1u);
        EXPECT_EQ(listener->fired.front().size(), state == 1 ? 3u : 2u);
    }
}

}  // namespace
}  // namespace items_test
