// The home's appliances: the washing machine that washes only while closed with something inside and
// sparkles when opened after a wash, the television's channels round and saved, and the dial telephone
// that takes a tap only at rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/anim/particle_system.hpp"
#include "host/render/texture.hpp"
#include "items/place/appliances/DialTelephoneItem.hpp"
#include "items/place/appliances/TVItem.hpp"
#include "items/place/appliances/WashingMachineItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

// Used both to register the effect and in the machine's row, so the two cannot drift apart.
constexpr const char* WASH_EFFECT = "efc_bubbles";

class Appliances : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        for (const char* clip :
             {"sound_washing_machine", "sound_blink", "sound_tv_change", "sound_dial_phone"})
            content.writeClip(clip, 0.5);
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + WASH_EFFECT);
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + "efc_blink_1");
    }

    // A machine with its drum ("DragEfc") and, when asked, a door animation of four frames.
    WashingMachineItem* Machine(bool animated = true, int state = 0) {
        auto row = Row("washingmachine");
        row->scriptType = ItemScriptTypeConst::WASHING_MACHINE;
        row->dragEfc = WASH_EFFECT;
        row->canPlaceTypes = std::vector<std::int32_t>{0};
        host::Object* root = MakeModel("Washer", {.front = true, .platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "DragEfc", {0.0f, 1.0f});
        Child(modelObject, "Open")->addComponent<host::BoxCollider>()->setSize({2.0f, 2.0f});
        Child(modelObject, "Close")->addComponent<host::BoxCollider>()->setSize({1.5f, 2.0f});
        // Four frames at 0.04 s make a door swing of about 0.16 s, or eight test frames of 0.02 s.
        // The waits in the tests depend on this.
        if (animated) Frames(modelObject->findChild("Front"), 4)->interval = 0.04f;
        auto* machine = root->addComponent<WashingMachineItem>();
        auto record = Record(row);
        // The state goes into the record before Init, as it would from a save. ResetState is left
        // to the test, because what happens before and after it differs.
        record->state = state;
        machine->Init(record);
        return Add(machine);
    }

    // Judged by whether the drum's particle system still loops, not by the door's state, because
    // the two can disagree.
    static bool Washing(const WashingMachineItem* machine) {
        const host::Transform* efc = machine->dragEfc.get();
        return efc && efc->getComponent<host::ParticleSystem>()->isLooping();
    }

    TVItem* Television(int channels, int state) {
        auto row = Row("tv");
        row->scriptType = ItemScriptTypeConst::TV;
        host::Object* root = MakeModel("TV");
        host::Object* screen = Child(root->findChild("Model"), "Light");
        screen->addComponent<host::SpriteRenderer>();
        texture = host::Texture::createRenderTarget(4, 4, "channels").value();
        std::vector<std::shared_ptr<host::Sprite>> sprites;
        // Every sprite covers the same whole texture and differs only in its name, ch0 upwards,
        // which is what Channel compares.
        for (int c = 0; c < channels; ++c)
            sprites.push_back(
                host::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "ch" + std::to_string(c))
                    .value());
        // The channels have to be in place before Init, which already picks and shows the saved
        // one.
        screen->addComponent<SpriteAssets>()->data = std::make_shared<AtlasData>("channels", sprites);
        auto record = Record(row);
        record->state = state;
        auto* tv = root->addComponent<TVItem>();
        tv->Init(record);
        return tv;
    }
    static std::string Channel(const TVItem* tv) {
        const auto* renderer = tv->display->getComponent<host::SpriteRenderer>();
        return renderer->sprite() ? renderer->sprite()->name() : "";
    }

    std::shared_ptr<host::Texture> texture;
};

TEST_F(Appliances, AClosedMachineWithASockWashesAfterTheDoorAndOpeningStopsItWithASparkle) {
    WashingMachineItem* machine = Machine();
    machine->ResetState();
    // Closing and opening an empty machine leaves it silent.
    machine->QuicklyTouch(touch);
    Frames(20);
    // Each tap toggles the door, so if this one failed every later tap would mean its opposite;
    // the test stops here instead.
    ASSERT_EQ(machine->state, ContainerItem::State::Open);
    machine->QuicklyTouch(touch);
    Frames(20);
    EXPECT_EQ(machine->state, ContainerItem::State::Close);
    EXPECT_FALSE(Washing(machine));
    EXPECT_EQ(Loop(machine), "");

    machine->QuicklyTouch(touch);
    Frames(20);
    // The third tap has opened the door again, so the sock goes into an open machine and the next
    // tap shuts it in.
    BaseItem* sock = Add(MakePlain("Sock", Row("sock")));
    ASSERT_TRUE(machine->AttachItem(sock, DepthType::Front, BaseItem::AttachType::Place, false));
    machine->QuicklyTouch(touch);
    // Nothing while the door still swings.
    Frames(1);
    EXPECT_FALSE(Washing(machine));
    Frames(20);
    EXPECT_TRUE(Washing(machine));
    EXPECT_EQ(Loop(machine), "sound_washing_machine");

    // The count is taken before the door opens, so one more afterwards means that opening released
    // exactly one sparkle.
    const std::size_t before = SoundsAndPool::Spawned();
    ForgetSounds();
    machine->QuicklyTouch(touch);
    Frames(20);
    EXPECT_FALSE(Washing(machine));
    EXPECT_EQ(Loop(machine), "");
    EXPECT_TRUE(SoundsAndPool::Played("sound_blink"));
    EXPECT_EQ(SoundsAndPool::Spawned(), before + 1);
}

TEST_F(Appliances, AMachineSavedClosedWithContentsWashesFromItsResetAndOneWithoutADoorOnlyThere) {
    WashingMachineItem* machine = Machine(false);
    BaseItem* sock = Add(MakePlain("Sock", Row("sock")));
    ASSERT_TRUE(machine->AttachItem(sock, DepthType::Front, BaseItem::AttachType::Place, true));
    // Being closed with something inside is not enough: attaching the sock starts nothing, and the
    // wash begins with the reset.
    EXPECT_FALSE(Washing(machine));
    machine->ResetState();
    EXPECT_TRUE(Washing(machine));
    EXPECT_EQ(Loop(machine), "sound_washing_machine");
    // Without a door animation the door switches at once and the wash waits for the next reset.
    machine->QuicklyTouch(touch);
    Frames(2);
    EXPECT_EQ(machine->state, ContainerItem::State::Open);
    // The door already reads Open while the effect still loops; only the reset brings the wash
    // back in line with the door.
    EXPECT_TRUE(Washing(machine));
    machine->ResetState();
    EXPECT_FALSE(Washing(machine));

    // Saved open: open from the start, written back as open.
    WashingMachineItem* open = Machine(true, 1);
    open->ResetState();
    EXPECT_EQ(open->state, ContainerItem::State::Open);
    // The door stands at its last frame straight from the reset, with no frames run to swing it
    // there.
    EXPECT_EQ(open->frameAnim->curFrame, open->frameAnim->maxFrame);
    JsonValue obj = JsonValue::MakeObject();
    open->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
}

TEST_F(Appliances, TheTelevisionsChannelsGoRoundAndTheChannelIsSaved) {
    struct Case {
        int channels, saved, shownAtInit, afterTap;
    };
    // A saved number out of range is not wrapped by remainder: with five channels, 7 shows the
    // first (not 7 - 5 = 2) and -2 shows the last, 4. A tap moves one on, so 4 goes to 0 and a
    // single channel returns to itself.
    for (const Case& c :
         std::vector<Case>{{5, 0, 0, 1}, {5, 7, 0, 1}, {5, 4, 4, 0}, {5, -2, 4, 0}, {1, 0, 0, 0}}) {
        TVItem* tv = Television(c.channels, c.saved);
        EXPECT_EQ(tv->index, c.shownAtInit) << c.saved;
        EXPECT_EQ(Channel(tv), "ch" + std::to_string(c.shownAtInit));
        ForgetSounds();
        tv->QuicklyTouch(touch);
        EXPECT_EQ(tv->index, c.afterTap) << c.saved;
        EXPECT_EQ(Channel(tv), "ch" + std::to_string(c.afterTap));
        EXPECT_TRUE(SoundsAndPool::Played("sound_tv_change"));
        JsonValue obj = JsonValue::MakeObject();
        tv->PackData(obj);
        EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), c.afterTap);
    }
    // A screen without channels keeps its picture.
    TVItem* blank = Television(0, 3);
    // With no channels there is nothing to step through, so the tap must leave the index at 0
    // despite the saved 3.
    blank->QuicklyTouch(touch);
    EXPECT_EQ(blank->index, 0);
    EXPECT_EQ(Channel(blank), "");
}

TEST_F(Appliances, TheDialTurnsSpringsBackAndTakesTheNextTapOnlyAtRest) {
    auto row = Row("telephone");
    row->scriptType = ItemScriptTypeConst::DIAL_TELEPHONE;
    host::Object* root = MakeModel("Telephone");
    Child(root->findChild("Model"), "Wheel");
    auto* phone = Build<DialTelephoneItem>(root, row);
    // The second round shows that the dial, once back at rest, takes a tap again and starts from
    // zero.
    for (int round = 0; round < 2; ++round) {
        ForgetSounds();
        phone->QuicklyTouch(touch);
        EXPECT_TRUE(SoundsAndPool::Played("sound_dial_phone"));
        // The target is read from the phone, not assumed, so the test checks only its range and
        // that it is a whole number of degrees.
        const float target = phone->rotateAngle;
        EXPECT_GE(target, -319.0f);
        EXPECT_LE(target, -100.0f);
        EXPECT_EQ(target, static_cast<float>(static_cast<int>(target)));
        // Turning at 360 degrees a second; a tap meanwhile changes nothing.
        Frames(5);
        // Five frames are 0.1 s, which is 36 degrees. The nearest target is 100 degrees away, so
        // the dial is surely still turning.
        EXPECT_NEAR(phone->rotateVal, -36.0f, 0.01f);
        // The transform keeps its angle within 0 .. 360.
        EXPECT_NEAR(phone->wheel->localRotation(), 324.0f, 0.01f);
        ForgetSounds();
        phone->QuicklyTouch(touch);
        EXPECT_EQ(phone->rotateAngle, target);
        EXPECT_FALSE(SoundsAndPool::Played("sound_dial_phone"));
        // Counts on from the five frames already run. At 7.2 degrees a frame the farthest target,
        // -319, takes 45 frames, so the limit of 100 only ends the loop for a dial that never
        // turns back.
        int frames = 5;
        while (!phone->isBack && frames++ < 100) Frames(1);
        ASSERT_TRUE(phone->isBack);
        // Angles are negative, so this allows for overshoot: towards -100, thirteen steps reach
        // -93.6 and the fourteenth -100.8.
        EXPECT_LE(phone->rotateVal, target);
        // Springing back, still deaf to taps.
        phone->QuicklyTouch(touch);
        EXPECT_EQ(phone->rotateAngle, target);
        Frames(70);
        // Compared exactly, because a remainder left after springing back would carry over into
        // the next turn.
        EXPECT_EQ(phone->rotateVal, 0.0f);
        EXPECT_EQ(phone->rotateAngle, 0.0f);
        EXPECT_EQ(phone->wheel->localRotation(), 0.0f);
    }
}

}  // namespace
}  // namespace items_test
