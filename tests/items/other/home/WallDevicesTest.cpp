// The home's wall devices: the roller blind dragged and restored (a blind left at 0 included), the cuckoo
// clock's bird, the television frozen on a frame, the thermostat's bounds and the background wall's
// buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/other/home/BGWallItem.hpp"
#include "items/other/home/CuckooClockItem.hpp"
#include "items/other/home/CurtainBItem.hpp"
#include "items/other/home/TVBItem.hpp"
#include "items/other/home/ThermolatorItem.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

// Works the wall devices by placing a finger in the world, and checks their height, frame, number
// or background, and what their saves bring back. Drags and button presses write one shared touch
// position and hand it to the item, so a later release happens where the last press was. To test a
// restore, an item is packed, unpacked against its own row and given to a fresh model through
// Init. The thermostat builder also keeps pointers to the display and buttons of the newest one,
// so a test has to finish with one before making the next.
class WallDevices : public ShopFixture {
  protected:
    std::shared_ptr<ItemData> TypedRow(const std::string& id, int scriptType) {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canTouch = true;
        return row;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // The record the place would read back from what the item packs.
    std::shared_ptr<ItemArchiveData> Reload(BaseItem* item) {
        // Unpacks against the same row the item was built from, and expects no problem to be
        // reported. That makes each use of this helper a check on the save format too.
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        std::string problems;
        auto record = BaseItem::UnpackData(obj, item->archiveData->itemData, problems);
        EXPECT_EQ(problems, "");
        return record;
    }

    // A button on the button layer at that local point of the model, with its "Up" and "Down" looks.
    static host::Object* Button(host::Object* root, const std::string& name, host::Vec2 at) {
        // Each button is a trigger box 0.4 wide. At x = 0.5 it covers 0.3 to 0.7 and at -0.5 the
        // mirrored span, so one press can't hit both. "Down" starts hidden, as on a button not
        // pressed.
        host::Object* button = Child(root->findChild("Model"), name, at);
        auto* box = button->addComponent<host::BoxCollider>();
        box->setTrigger(true);
        box->setSize({0.4f, 0.4f});
        Child(button, "Up");
        Child(button, "Down")->setActive(false);
        return button;
    }
    // Uses the button's world position, so it works wherever the model stands. The finger stays
    // there, and a following TouchUp uses the same point.
    void Press(BaseItem* item, const host::Object* button) {
        const host::Vec3 at = button->position();
        touch.curPos = {at.x, at.y};
        item->TouchDown(touch);
    }
    // The button must have a "Down" child, which Button adds.
    static bool Down(const host::Object* button) { return button->findChild("Down")->activeSelf(); }

    // A blind built at local y 0.5 that moves between 0 and 2.
    CurtainBItem* Blind(std::shared_ptr<ItemArchiveData> record = nullptr) {
        // The markers hang on the root beside the model, not inside it, so they stay put while the
        // model is dragged. Without a record the blind starts as a new one.
        host::Object* root = MakeModel("Blind");
        root->findChild("Model")->setLocalPosition({0.0f, BUILT_Y, 0.0f});
        Child(root, "MinY", {0.0f, 0.0f});
        Child(root, "MaxY", {0.0f, 2.0f});
        Child(root, "Mask");
        auto* blind = root->addComponent<CurtainBItem>();
        blind->Init(record ? record : Record(TypedRow("blind", ItemScriptTypeConst::CURTAIN_B)));
        return Add(blind);
    }
    // A press and one move without a release. Only the travel dy matters, since the finger starts
    // at y = 4, away from the model.
    void Drag(CurtainBItem* blind, float dy) {
        touch.curPos = {0.0f, 4.0f};
        blind->TouchDown(touch);
        touch.curPos = {0.0f, 4.0f + dy};
        blind->TouchMove(touch);
    }
    static float ModelY(BaseItem* item) { return item->model->localPosition().y; }

    // A saved 0 means no temperature chosen yet. The state is set before Init, which reads it.
    ThermolatorItem* Thermostat(const std::string& params, int saved = 0) {
        host::Object* root = MakeModel("Thermostat" + params);
        // Apart, so that a press finds only this thermostat's buttons.
        root->setPosition({3.0f * static_cast<float>(++thermostats), 0.0f, 0.0f});
        AddDigits(root->findChild("Model"));
        // From here on display, up and down belong to this thermostat; the earlier one's can no
        // longer be reached through the fixture.
        display = AddDisplay(root, 2);
        up = Button(root, "BtnUp", {0.5f, 0.0f});
        down = Button(root, "BtnDown", {-0.5f, 0.0f});
        auto row = TypedRow("thermostat", ItemScriptTypeConst::THERMOLATOR);
        row->scriptParams = params;
        auto record = Record(row);
        record->state = saved;
        auto* thermostat = root->addComponent<ThermolatorItem>();
        thermostat->Init(record);
        return Add(thermostat);
    }

    // Differs from both markers, 0 and 2, so a blind back at its built height can't be mistaken
    // for one at a limit.
    static constexpr float BUILT_Y = 0.5f;
    // Raised before use, so the first thermostat stands at x = 3 with its buttons at 3.5 and 2.5,
    // the second at x = 6.
    int thermostats = 0;
    host::Object* display = nullptr;
    host::Object* up = nullptr;
    host::Object* down = nullptr;
};

// From 0.5, a drag of 5 would reach 5.5 and is held at the upper marker, 2. The item itself must
// not count as dragged, so the drag sound stays out.
TEST_F(WallDevices, TheBlindFollowsTheFingerWithinItsMarkersAndComesBackAtTheSavedHeight) {
    CurtainBItem* blind = Blind();
    EXPECT_EQ(ModelY(blind), BUILT_Y);
    Drag(blind, 5.0f);
    EXPECT_FALSE(blind->isDrag);
    EXPECT_FALSE(SoundsAndPool::Played("sound_drag"));
    EXPECT_EQ(ModelY(blind), 2.0f);
    EXPECT_EQ(blind->object().findChild("Mask")->localPosition().z, -0.00001f);

    JsonValue obj = JsonValue::MakeObject();
    blind->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::MODEL_Y)->StringValue(), "2.000");
    EXPECT_EQ(ModelY(Blind(Reload(blind))), 2.0f);
}

// A drag of -3 would reach -2.5 and is held at 0. That zero is a real height and must survive,
// while a blind nobody moved returns to 0.5.
TEST_F(WallDevices, ABlindLeftAtZeroComesBackAtZeroAndAnUntouchedOrOldRecordAtItsBuiltHeight) {
    CurtainBItem* lowered = Blind();
    Drag(lowered, -3.0f);
    EXPECT_EQ(ModelY(lowered), 0.0f);
    EXPECT_EQ(ModelY(Blind(Reload(lowered))), 0.0f);

    CurtainBItem* untouched = Blind();
    EXPECT_EQ(ModelY(Blind(Reload(untouched))), BUILT_Y);

    // A record of an older save: "39" = "0.000" and no "33".
    JsonValue old = JsonValue::MakeObject();
    // Packed from the untouched blind, so it holds no sign of a drag; then only the height is
    // overwritten. A zero height alone must not pull the blind down to 0.
    untouched->PackData(old);
    old.Set(AttributeName::MODEL_Y, JsonValue(std::string("0.000")));
    std::string problems;
    EXPECT_EQ(ModelY(Blind(BaseItem::UnpackData(old, untouched->archiveData->itemData, problems))), BUILT_Y);
}

// The bird's door slides from x = 0.2 to 0.77 and back. The checks fall at 0.52 s, then on each of
// 40 frames up to 1.32 s, and at 2.32 s, when everything must be at rest.
TEST_F(WallDevices, TheCuckooSlidesOutShakesAndSlidesBackInTwoSecondsIgnoringTapsMeanwhile) {
    host::Object* root = MakeModel("Cuckoo");
    host::Object* door = Child(root->findChild("Model"), "CuckooClock", {0.2f, 1.0f});
    host::Object* bird = Child(door, "Sprite");
    auto row = TypedRow("cuckoo", ItemScriptTypeConst::CUCKOO_CLOCK);
    // A tap plays two sounds: the common button sound and the one named here in the row.
    row->quicklyClickSound = std::vector<std::string>{"sound_cuckoo"};
    auto* clock = Add(Build<CuckooClockItem>(root, row));

    clock->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_btn_1"));
    EXPECT_TRUE(SoundsAndPool::Played("sound_cuckoo"));
    Seconds(0.52f);
    EXPECT_EQ(clock->animStage, 1);
    EXPECT_NEAR(door->localPosition().x, 0.77f, 1e-4f);
    // The first tap's cuckoo sound is cleared, so hearing it again would mean that the second tap
    // was accepted.
    ForgetSounds();
    clock->QuicklyTouch(touch);
    EXPECT_FALSE(SoundsAndPool::Played("sound_cuckoo"));
    bool shook = false;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        // Rotations read back in [0, 360).
        const float angle = std::remainder(bird->localRotation(), 360.0f);
        EXPECT_GE(angle, -5.0f);
        EXPECT_LT(angle, 5.0f);
        // One frame off zero is enough. Without this a bird that never moved would pass the two
        // bounds above.
        shook = shook || angle != 0.0f;
    }
    EXPECT_TRUE(shook);
    Seconds(1.0f);
    EXPECT_FALSE(clock->isPlayAnim);
    EXPECT_NEAR(door->localPosition().x, 0.2f, 1e-4f);
    EXPECT_EQ(bird->localRotation(), 0.0f);

    // Tapped again once still, it plays again.
    clock->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_cuckoo"));
}

// The saved state is the frozen frame plus one, because 0 means running: frame 3 is saved as 4.
TEST_F(WallDevices, TheTelevisionFrozenOnAFrameSavesItAndComesBackFrozenThere) {
    const auto tv = [this](std::shared_ptr<ItemArchiveData> record) {
        host::Object* root = MakeModel("TV");
        FrameAnimation* screen = Frames(Child(root->findChild("Model"), "Light"), 6);
        // The screen already plays before Init, so a restored state has to stop it.
        screen->Play(true);
        auto* made = root->addComponent<TVBItem>();
        made->Init(record ? record : Record(TypedRow("tvb", ItemScriptTypeConst::TVB)));
        return Add(made);
    };
    TVBItem* running = tv(nullptr);
    // Puts the screen on a known frame, so the result doesn't depend on how long it has been
    // playing.
    running->frameAnim->JumpToFrame(3);
    running->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_btn_1"));
    EXPECT_EQ(running->state, 4);
    Seconds(1.0f);
    // A second later the frame is the same, so the tap really froze the screen.
    EXPECT_EQ(running->frameAnim->curFrame, 3);

    TVBItem* restored = tv(Reload(running));
    EXPECT_EQ(restored->state, 4);
    EXPECT_FALSE(restored->frameAnim->isPlaying);
    EXPECT_EQ(restored->frameAnim->curFrame, 3);
    restored->QuicklyTouch(touch);
    EXPECT_EQ(restored->state, 0);
    EXPECT_TRUE(restored->frameAnim->isPlaying);

    // A saved frame past the last freezes on the last; a television without a screen ignores taps.
    auto far = Record(TypedRow("tvb", ItemScriptTypeConst::TVB));
    far->state = 40;
    // Six frames are numbered 0 to 5, so a saved 40 is held to frame 5, which is state 6.
    EXPECT_EQ(tv(far)->state, 6);
    ForgetSounds();
    // This model has no "Light" child and so no screen: the tap changes no state and plays no
    // sound.
    auto* blank = Add(Build<TVBItem>(MakeModel("BlankTV"), TypedRow("tvb", ItemScriptTypeConst::TVB)));
    blank->QuicklyTouch(touch);
    EXPECT_EQ(blank->state, 0);
    EXPECT_FALSE(SoundsAndPool::Played("sound_btn_1"));
}

// With empty params the range is 20 to 40. The first press on a new thermostat gives the lower
// bound whichever button it is: down gives 20 here, and up gives the lower bound in the cases
// below.
TEST_F(WallDevices, TheThermostatStepsWithinItsBoundsAndKeepsItsTemperature) {
    ThermolatorItem* fresh = Thermostat("");
    Press(fresh, down);
    EXPECT_EQ(Shown(display), "20");
    EXPECT_TRUE(Down(down));
    EXPECT_TRUE(SoundsAndPool::Played("sound_btn_1"));
    // Letting go brings back the raised look.
    fresh->TouchUp(touch);
    EXPECT_FALSE(Down(down));
    EXPECT_TRUE(up->findChild("Up")->activeSelf());

    // Restored at the upper bound, so pressing up must leave it at 40.
    ThermolatorItem* hot = Thermostat("", 40);
    EXPECT_EQ(Shown(display), "40");
    Press(hot, up);
    EXPECT_EQ(hot->temprature, 40);
    JsonValue obj = JsonValue::MakeObject();
    hot->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 40);

    // Off the buttons only the base press runs.
    ForgetSounds();
    touch.curPos = {9.0f, 9.0f};
    hot->TouchDown(touch);
    EXPECT_EQ(hot->temprature, 40);
    EXPECT_FALSE(SoundsAndPool::Played("sound_btn_1"));

    struct Case {
        const char* params;
        int low;
        int high;
    };
    // Only two numbers in rising order replace the range. One number, three numbers, text in place
    // of a number and a reversed pair all leave 20 to 40.
    for (const Case& c : {Case{"5,9", 5, 9}, Case{"25", 20, 40}, Case{"1,2,3", 20, 40}, Case{"a,30", 20, 40},
                          Case{"30,10", 20, 40}}) {
        ThermolatorItem* set = Thermostat(c.params);
        EXPECT_EQ(set->MIN_TEMPATURE, c.low) << c.params;
        EXPECT_EQ(set->MAX_TEMPATURE, c.high) << c.params;
        Press(set, up);
        EXPECT_EQ(set->temprature, c.low) << c.params;
    }
    // Still the display of the last case, "30,10", after its one press.
    EXPECT_EQ(Shown(display), "20");
    // Never pressed, so there is no temperature yet and both places show a blank mark.
    Thermostat("5,9");
    EXPECT_EQ(Shown(display), "__");
}

// The ten digit sprites serve as backgrounds. The first press goes left from 0 and wraps to 9; the
// next goes right and wraps back to 0.
TEST_F(WallDevices, TheWallsButtonsStepThroughItsBackgroundsRoundAndRound) {
    host::Object* root = MakeModel("Wall");
    host::Object* bgObject = Child(root->findChild("Model"), "BG");
    auto* bgRenderer = bgObject->addComponent<host::SpriteRenderer>();
    AddDigits(bgObject);
    host::Object* left = Button(root, "BtnLeft", {-1.0f, 0.0f});
    host::Object* right = Button(root, "BtnRight", {1.0f, 0.0f});
    auto* wall = Add(Build<BGWallItem>(root, TypedRow("wall", ItemScriptTypeConst::BG_WALL)));
    const auto shown = [bgRenderer] { return bgRenderer->sprite() ? bgRenderer->sprite()->name() : ""; };

    Press(wall, left);
    EXPECT_EQ(shown(), "9");
    EXPECT_TRUE(Down(left));
    EXPECT_TRUE(SoundsAndPool::Played("sound_btn_1"));
    wall->TouchUp(touch);
    EXPECT_FALSE(Down(left));
    // A press counts when the finger goes down: the two presses to the right step twice with no
    // release between them.
    Press(wall, right);
    EXPECT_EQ(shown(), "0");
    Press(wall, right);
    EXPECT_EQ(shown(), "1");
    JsonValue obj = JsonValue::MakeObject();
    wall->PackData(obj);
    // Background 1 is showing, yet no state is written: the chosen background isn't part of the
    // save.
    EXPECT_EQ(obj.Find(AttributeName::STATE), nullptr);
}

}  // namespace
}  // namespace items_test
