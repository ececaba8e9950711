// The home devices: the breaker taking and giving back the lamps' power, the curtain changing pattern on
// the rope's pull, the fan spinning up and down, the alarm's
// flashing, and the scale's weight as items come and go.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/other/home/AlertorItem.hpp"
#include "items/other/home/CurtainItem.hpp"
#include "items/other/home/CurtainRopeItem.hpp"
#include "items/other/home/EletricBrakeItem.hpp"
#include "items/other/home/FanItem.hpp"
#include "items/other/home/WeighingMachineItem.hpp"
#include "items/place/lamps/LampItem.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

// Drives the home devices with taps and simulated time, and reads the result from child objects,
// sprites, displays and the looping voice. Builders make the model with the children a device
// looks up by name, put the saved state into the record, then initialise the item and add it to
// the place. Devices that work on others find them among the items already added: the breaker acts
// on lamps, the rope on a curtain. So the order in which a test creates them matters.
class HomeDevices : public ShopFixture {
  protected:
    // Writes the clips for the fan and the alarm, the two whose looping voice the tests read back
    // through Loop, and gives the audio manager a camera.
    void SetUp() override {
        ShopFixture::SetUp();
        for (const char* clip : {"sound_fan_1", "sound_alarm"}) content.writeClip(clip, 0.5);
        AudioManager::Instance().camera = coretest::makeMainCamera(world);
    }

    // The clip looping on the item's own voice; empty when it is silent or released.
    static std::string Loop(const BaseItem* item) {
        // An item without an audio player counts as silent. A voice playing a clip once gives an
        // empty string too, so only a real loop is reported.
        const host::AudioSource* voice = item->audioPlayer ? item->audioPlayer->source.get() : nullptr;
        if (!voice || !voice->clip() || !voice->loop() || !voice->isPlaying()) return "";
        return voice->clip()->name();
    }

    // The added 0.5 rounds to the nearest 0.02 s frame: 0.34 s gives 17 frames, 3.5 s gives 175.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    std::shared_ptr<ItemData> TypedRow(const std::string& id, int scriptType) {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canTouch = true;
        return row;
    }

    // The state goes into the record before Init, so a lamp made with 1 is lit from the start if
    // it has power.
    LampItem* Lamp(int state) {
        host::Object* root = MakeModel("Lamp");
        Child(root->findChild("Model"), "Light");
        auto record = Record(TypedRow("lamp", ItemScriptTypeConst::LAMP), 0.0f);
        record->state = state;
        auto* lamp = root->addComponent<LampItem>();
        lamp->Init(record);
        return Add(lamp);
    }

    // A lamp without a light object counts as dark, and only the light's own active flag is read.
    static bool Lit(LampItem* lamp) { return lamp->lightTrans && lamp->lightTrans->activeSelf(); }

    // State 0 is open with the power on, 1 is closed with the power cut. When this returns, a
    // breaker made with 1 has already darkened the lamps added before it, so create the lamps
    // first.
    EletricBrakeItem* Breaker(int state) {
        host::Object* root = MakeModel("Breaker");
        Child(root->findChild("Model"), "Open");
        Child(root->findChild("Model"), "Close");
        auto record = Record(TypedRow("breaker", ItemScriptTypeConst::ELETRIC_BRAKE), 0.0f);
        record->state = state;
        auto* breaker = root->addComponent<EletricBrakeItem>();
        breaker->Init(record);
        Add(breaker)->ResetState();
        return breaker;
    }

    static std::string SpriteName(host::Transform* trans) {
        auto* renderer = trans->getComponent<host::SpriteRenderer>();
        return renderer && renderer->sprite() ? renderer->sprite()->name() : "";
    }

    // Sprites share one texture and are told apart by name only.
    std::shared_ptr<host::Sprite> Named(const std::string& name) {
        if (!texture) texture = host::Texture::createRenderTarget(4, 4, "patterns").value();
        return host::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name).value();
    }

    // The order of the pattern children is the order of the saved index: 0 is stripes, 1 dots, 2
    // stars.
    CurtainItem* Curtain(int saved = 0) {
        host::Object* root = MakeModel("Curtain");
        // The falling piece starts at its raised position, where it must be again after each
        // change.
        host::Object* falling = Child(root->findChild("Model"), "Curtain", {0.0f, CurtainItem::UP_POSITION});
        falling->addComponent<host::SpriteRenderer>();
        for (const char* pattern : {"stripes", "dots", "stars"})
            Child(falling, pattern)->addComponent<host::SpriteRenderer>()->setSprite(Named(pattern));
        auto record = Record(TypedRow("curtain", ItemScriptTypeConst::CURTAIN), 0.0f);
        record->state = saved;
        auto* curtain = root->addComponent<CurtainItem>();
        curtain->Init(record);
        return Add(curtain);
    }

    CurtainRopeItem* Rope() {
        host::Object* root = MakeModel("Rope");
        Child(root->findChild("Model"), "Rope");
        return Add(Build<CurtainRopeItem>(root, TypedRow("rope", ItemScriptTypeConst::CURTAIN_ROPE)));
    }

    std::shared_ptr<host::Texture> texture;
    // Built with the fixture, before SetUp runs, so SetUp can already write clips into it.
    coretest::ScratchContent content{"home-devices"};
};

// One lamp is lit and one is off when the power goes, to show that the breaker changes power and
// not the lamps' own state.
TEST_F(HomeDevices, TheBreakerTakesThePlainLampsPowerAndGivesItBackAndTheLightFollows) {
    LampItem* lit = Lamp(1);
    LampItem* dark = Lamp(0);
    EletricBrakeItem* breaker = Breaker(0);
    EXPECT_TRUE(Lit(lit));
    EXPECT_TRUE(breaker->model->find("Open")->activeSelf());

    breaker->QuicklyTouch(touch);
    EXPECT_EQ(breaker->state, EletricBrakeItem::State::Close);
    EXPECT_TRUE(SoundsAndPool::Played("sound_eletric_brake_1"));
    EXPECT_FALSE(Lit(lit));
    EXPECT_FALSE(breaker->model->find("Open")->activeSelf());
    EXPECT_TRUE(breaker->model->find("Close")->activeSelf());
    // The switch is remembered while the power is off: this lamp lights only when the second tap
    // brings the power back.
    dark->SetState(1);  // switched on without power: stays dark
    EXPECT_FALSE(Lit(dark));

    breaker->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_eletric_brake_2"));
    EXPECT_TRUE(Lit(lit));
    EXPECT_TRUE(Lit(dark));
    JsonValue obj = JsonValue::MakeObject();
    breaker->PackData(obj);
    // Zero is written out here, while the curtain leaves a zero index out of its save.
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 0);
}

// No tap is made: building the breaker with state 1 is enough to take the lamp's power.
TEST_F(HomeDevices, ABreakerRestoredOffSwitchesTheLampsOffWhenThePlaceIsBuilt) {
    LampItem* lamp = Lamp(1);
    Breaker(1);
    EXPECT_FALSE(lamp->hadEletric);
    EXPECT_FALSE(Lit(lamp));
}

// Starting at stripes (index 0), the pulls lead to 1, 2 and back to 0. Within a round the checks
// come at 0.3 s (curtain falling with the new pattern), 0.8 s (rope at rest again) and 4.3 s
// (curtain done).
TEST_F(HomeDevices, TheRopeCyclesTheCurtainsPatternsAndAPullDuringTheFallIsIgnored) {
    CurtainItem* curtain = Curtain();
    CurtainRopeItem* rope = Rope();
    const std::vector<std::string> order{"dots", "stars", "stripes"};
    for (const std::string& next : order) {
        rope->QuicklyTouch(touch);
        EXPECT_TRUE(SoundsAndPool::Played("sound_curtain"));
        Seconds(0.3f);
        EXPECT_EQ(curtain->anim, CurtainItem::Anim::Down);
        EXPECT_EQ(SpriteName(curtain->curtain.get()), next);
        Seconds(0.5f);
        EXPECT_EQ(rope->anim, CurtainRopeItem::Anim::Static);
        EXPECT_NEAR(rope->rope->localPosition().y, CurtainRopeItem::UP_POSITION, 1e-4f);
        // Clears the sound of the accepted pull, so that silence after the early pull can be seen.
        // It also keeps the next round's sound check from passing on an old sound.
        ForgetSounds();
        rope->QuicklyTouch(touch);  // the curtain still falls
        EXPECT_FALSE(SoundsAndPool::Played("sound_curtain"));
        Seconds(3.5f);
        EXPECT_EQ(curtain->anim, CurtainItem::Anim::Static);
        // During the fall only the falling piece carries the new pattern; at the end the model
        // itself shows it and the piece is back up.
        EXPECT_EQ(SpriteName(curtain->model.get()), next);
        EXPECT_NEAR(curtain->curtain->localPosition().y, CurtainItem::UP_POSITION, 1e-4f);
    }
    JsonValue obj = JsonValue::MakeObject();
    curtain->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE), nullptr);  // back at the first pattern
}

// The rope is pulled before a curtain exists in the place, so neither its animation nor its sound
// may start.
TEST_F(HomeDevices, ACurtainIsRestoredWithItsPatternAndARopeWithoutACurtainDoesNothing) {
    CurtainRopeItem* rope = Rope();
    rope->QuicklyTouch(touch);
    EXPECT_EQ(rope->anim, CurtainRopeItem::Anim::Static);
    EXPECT_FALSE(SoundsAndPool::Played("sound_curtain"));

    EXPECT_EQ(SpriteName(Curtain(2)->model.get()), "stars");
    // With three patterns the valid indices are 0 to 2, so a saved 7 falls back to the first.
    CurtainItem* damaged = Curtain(7);
    EXPECT_EQ(damaged->curIndex, 0);
}

// Together the two weigh 19, and 6 remain when the melon leaves, so the melon added 13 and the
// apple 6. The display pads to four places.
TEST_F(HomeDevices, TheScaleCountsWhatStandsOnItAndTakesAwayWhatEachItemAdded) {
    host::Object* root = MakeModel("Scale");
    AddDigits(root->findChild("Model"));
    host::Object* display = AddDisplay(root, 4);
    auto* scale = Add(Build<WeighingMachineItem>(root, Row("scale")));
    auto heavy = Row("melon");
    heavy->scale = 1.0f;
    BaseItem* melon = Add(MakePlain("Melon", heavy));
    // Sizes are set before attaching, because the weight is worked out at that moment. Both items
    // share a row, so only the collider makes them differ.
    melon->coll->setSize({1.0f, 1.0f});
    BaseItem* apple = Add(MakePlain("Apple", heavy));
    apple->coll->setSize({1.0f, 0.5f});
    ASSERT_TRUE(scale->AttachItem(melon, DepthType::Front, BaseItem::AttachType::Place, false));
    ASSERT_TRUE(scale->AttachItem(apple, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(Shown(display), "0019");

    // The apple grew on the scale: leaving, it takes only what it added.
    apple->coll->setSize({2.0f, 2.0f});
    scale->ReleaseAttachItem(melon);
    EXPECT_EQ(Shown(display), "0006");
    // The apple's collider now has eight times its first area (4 against 0.5). Weighing it afresh
    // would take off far more than 6 and miss the exact zero.
    scale->ReleaseAttachItem(apple);
    EXPECT_EQ(scale->weight, 0);
    EXPECT_EQ(scale->ShownNumber(), 0);
}

// The hum needs params equal to "1"; "11" shows that containing a 1 isn't enough.
TEST_F(HomeDevices, AFanSpinsUpToFullSpeedHumsOnlyWhenConfiguredAndSlowsDownToRest) {
    struct Case {
        const char* params;
        bool hums;
    };
    for (const Case& c : {Case{"1", true}, Case{"", false}, Case{"11", false}}) {
        host::Object* root = MakeModel(std::string("Fan") + c.params);
        Child(root->findChild("Model"), "Fan");
        auto row = TypedRow("fan", ItemScriptTypeConst::FAN);
        row->scriptParams = c.params;
        auto* fan = Add(Build<FanItem>(root, row));
        fan->QuicklyTouch(touch);
        EXPECT_EQ(Loop(fan) == "sound_fan_1", c.hums) << c.params;
        Seconds(2.1f);
        // Compared exactly: the speed must stop at the maximum and, after switching off, at zero,
        // without overshooting.
        EXPECT_EQ(fan->speed, FanItem::MAX_SPEED);
        EXPECT_LT(fan->angle, 0.0f);  // clockwise
        JsonValue obj = JsonValue::MakeObject();
        fan->PackData(obj);
        EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
        fan->QuicklyTouch(touch);
        // No frame has run since the tap, so the hum ends at once while the blades still have to
        // slow down.
        EXPECT_EQ(Loop(fan), "");
        Seconds(2.1f);
        EXPECT_EQ(fan->speed, 0.0f);
        const float rest = fan->fan->rotation();
        Seconds(0.5f);
        EXPECT_EQ(fan->fan->rotation(), rest);
    }
}

// Checks at 0.34 s and 0.66 s each fall after one more change of light. The alarm is switched off
// while green shows, so the red light seen afterwards comes from the tap itself.
TEST_F(HomeDevices, TheAlarmShowsGreenAtOnceThenTakesTurnsWithRedAndShowsRedWhenSwitchedOff) {
    host::Object* root = MakeModel("Alarm");
    Child(root->findChild("Model"), "Red");
    Child(root->findChild("Model"), "Green");
    auto row = TypedRow("alarm", ItemScriptTypeConst::ALERTOR);
    row->dragSound = std::vector<std::string>{"sound_alarm"};
    auto* alarm = Add(Build<AlertorItem>(root, row));
    alarm->QuicklyTouch(touch);
    EXPECT_TRUE(alarm->green->activeSelf());
    EXPECT_FALSE(alarm->red->activeSelf());
    EXPECT_EQ(Loop(alarm), "sound_alarm");
    Seconds(0.34f);
    EXPECT_TRUE(alarm->red->activeSelf());
    Seconds(0.32f);
    EXPECT_TRUE(alarm->green->activeSelf());
    alarm->QuicklyTouch(touch);
    EXPECT_TRUE(alarm->red->activeSelf());
    EXPECT_EQ(Loop(alarm), "");
}

}  // namespace
}  // namespace items_test
