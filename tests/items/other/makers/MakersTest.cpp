// Making and copying machines: the picker's shown product (stepped, kept, made up to the limit), the two
// copiers' choice of original and their lights, the gauge of the creator pressed by the finger (also with
// one child and a full stock off the steps), the dynamo's wheel across 0 and 360, its pointer and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "host/physics/physics_world.hpp"
#include "items/other/makers/CopyingMachineBItem.hpp"
#include "items/other/makers/CopyingMachineItem.hpp"
#include "items/other/makers/DynamoItem.hpp"
#include "items/other/makers/ItemCreatorBItem.hpp"
#include "items/other/makers/SelectCreateItemItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Shared ground for all the machine tests: three makeable products, a row builder, buttons and a
// way to aim the finger.
class Makers : public BehaviourFixture {
  protected:
    // The base set-up runs first because the rows are registered with the fixture it prepares. The
    // id "unknown" used by the picker is deliberately not among them.
    void SetUp() override {
        BehaviourFixture::SetUp();
        for (const char* id : {"hat", "cap", "ball"}) MakeableRow(id);
    }

    static bool Played(const char* sound) { return SoundsAndPool::Played(sound); }

    // The amount is the limit on products existing at one time, not on how many are ever made:
    // removing one frees its place.
    std::shared_ptr<ItemData> MakerRow(const std::string& id, std::vector<std::string> products, int amount) {
        auto row = Row(id);
        row->createIds = std::move(products);
        row->createAmount = amount;
        return row;
    }

    // Starts in the released look, with Down hidden and Up shown, so a test can check that the
    // button returns to it.
    static host::Object* Button(host::Object* modelObj, const std::string& name, host::Vec2 at) {
        host::Object* button = Child(modelObj, name, at);
        button->addComponent<host::BoxCollider>()->setSize({0.5f, 0.5f});
        Child(button, "Down")->setActive(false);
        Child(button, "Up");
        return button;
    }

    // Only moves the finger and sends no touch. The position stays for later taps until it is set
    // again.
    void TouchAt(const host::Object* part) {
        const host::Vec3 at = part->position();
        touch.curPos = {at.x, at.y};
    }

    // Three pictures stand against two products, so index 2 is a picture with nothing to make. The
    // saved state is the index of the shown picture and must be set before Init reads the record.
    SelectCreateItemItem* MakePicker(int amount, int savedState = 0) {
        host::Object* root = MakeModel("Picker");
        host::Object* modelObj = root->findChild("Model");
        host::Object* display = Child(modelObj, "Displayer", {0.0f, 2.0f});
        display->addComponent<host::BoxCollider>()->setSize({1.0f, 1.0f});
        for (const char* id : {"hat", "cap", "unknown"}) Child(display, id);
        Button(modelObj, "BtnConfirm", {2.0f, 0.0f});
        Child(modelObj, "CreatePoint", {-2.0f, 0.0f});
        auto* picker = root->addComponent<SelectCreateItemItem>();
        auto record = Record(MakerRow("picker", {"hat", "cap"}, amount));
        record->state = savedState;
        picker->Init(record);
        return Add(picker);
    }

    // This button works through a press and a release, while the copiers are tapped with
    // QuicklyTouch.
    void Confirm(SelectCreateItemItem* picker) {
        TouchAt(picker->btnConfirm.get());
        picker->TouchDown(touch);
        picker->TouchUp(touch);
    }

    // Reads each child's own flag, in child order, so the position in the result is the picture's
    // index.
    static std::vector<bool> Shown(const host::Object* parent) {
        std::vector<bool> shown;
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            shown.push_back(parent->child(i)->activeSelf());
        return shown;
    }
};

TEST_F(Makers, ThePickerStepsRoundItsPicturesAndKeepsTheShownOne) {
    SelectCreateItemItem* picker = MakePicker(5);
    // The vector stands in extra parentheses because the macro would otherwise split its braces at
    // the commas.
    EXPECT_EQ(Shown(picker->displayer.get()), (std::vector<bool>{true, true, true}));  // as authored
    TouchAt(picker->displayer.get());
    // Three taps walk indices 1, 2 and back to 0. Sounds are forgotten each time so that every tap
    // has to play its own.
    for (int expected : {1, 2, 0}) {
        ForgetSounds();
        picker->QuicklyTouch(touch);
        EXPECT_EQ(picker->selectIndex, expected);
        EXPECT_TRUE(Played("sound_btn_1"));
    }
    EXPECT_EQ(Shown(picker->displayer.get()), (std::vector<bool>{true, false, false}));
    // One more tap moves off index 0, so the value saved below can't be mistaken for a default.
    picker->QuicklyTouch(touch);
    JsonValue saved = JsonValue::MakeObject();
    picker->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);

    SelectCreateItemItem* restored = MakePicker(5, 1);
    // A saved index of 1 hides the other pictures while loading, whereas index 0 above left all
    // three as they were built.
    EXPECT_EQ(Shown(restored->displayer.get()), (std::vector<bool>{false, true, false}));
}

TEST_F(Makers, ThePickerMakesTheShownProductUpToItsLimit) {
    // Limit 2 with the second picture shown, so the product must be "cap" and not simply the first
    // in the list.
    SelectCreateItemItem* picker = MakePicker(2, 1);
    Confirm(picker);
    ASSERT_EQ(picker->archiveData->createIndexs.size(), 1u);
    BaseItem* first = scene.GetItem(picker->archiveData->createIndexs[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ConfigId(), "cap");
    EXPECT_NEAR(first->GetPosition().x, -2.0f, 1e-4f);
    EXPECT_TRUE(Played("sound_explode"));
    EXPECT_TRUE(picker->btnConfirm->findChild("Up")->activeSelf());
    // The second product fills the limit. Sounds are then cleared, so the error heard can only
    // come from the third press.
    Confirm(picker);
    ForgetSounds();
    Confirm(picker);
    EXPECT_EQ(picker->archiveData->createIndexs.size(), 2u);
    EXPECT_TRUE(Played("sound_error"));
    // Removing the first product takes it off the list, which leaves one, and the next press
    // brings the count back to two.
    Remove(first);
    Confirm(picker);
    EXPECT_EQ(picker->archiveData->createIndexs.size(), 2u);
}

TEST_F(Makers, APictureThePlaceCannotMakeMakesNothingAndSoundsNoError) {
    // Index 2 shows "unknown", which is not in the row's products. The limit of 5 is far off, so
    // it can't be the reason that nothing is made.
    SelectCreateItemItem* picker = MakePicker(5, 2);
    ForgetSounds();
    Confirm(picker);
    EXPECT_TRUE(picker->archiveData->createIndexs.empty());
    EXPECT_FALSE(Played("sound_error"));
    EXPECT_FALSE(Played("sound_explode"));
}

class Copiers : public Makers {
  protected:
    // One model serves both copier types: it carries the button and all three lights, whether or
    // not the type uses them.
    template <class T>
    T* MakeCopier(int amount) {
        host::Object* root = MakeModel("Copier");
        host::Object* modelObj = root->findChild("Model");
        Button(modelObj, "BtnConfirm", {1.5f, 0.0f});
        Child(modelObj, "CreatePoint", {3.0f, 0.0f});
        for (const char* light : {"Error", "On", "Off"}) Child(modelObj, light);
        auto* copier = Add(Build<T>(root, MakerRow("copier", {"hat", "cap"}, amount)));
        copier->ResetState();
        return copier;
    }
    // Places an original on the machine. The order of these calls matters, since the copier takes
    // the first held item it can copy.
    BaseItem* Put(BaseItem* machine, const std::string& id) {
        BaseItem* item = Add(MakePlain(id + "Original", rows[id]));
        machine->AttachItem(item, DepthType::Front, BaseItem::AttachType::Place, false);
        return item;
    }
    BaseItem* LastCopy(BaseItem* machine) {
        const auto& made = machine->archiveData->createIndexs;
        // The list grows at its end, so back() is the newest copy. Calling it on an empty list is
        // undefined, hence the check.
        return made.empty() ? nullptr : scene.GetItem(made.back());
    }
};

TEST_F(Copiers, TheButtonCopierCopiesTheFirstCopyableHeldItem) {
    auto* copier = MakeCopier<CopyingMachineItem>(1);
    host::Object* error = copier->model->findChild("Error");
    EXPECT_FALSE(error->activeSelf());
    Put(copier, "ball");  // not one of its products
    // The ball comes first but is passed over. "cap" comes next and wins over "hat", although
    // "hat" stands first in the product list, so holding order decides.
    Put(copier, "cap");
    Put(copier, "hat");
    TouchAt(copier->model.get());  // beside the button
    copier->QuicklyTouch(touch);
    // Below the limit a tap beside the button does nothing, so the copy made next is owed to the
    // button alone.
    EXPECT_EQ(LastCopy(copier), nullptr);
    TouchAt(copier->btnConfrim.get());
    copier->QuicklyTouch(touch);
    ASSERT_NE(LastCopy(copier), nullptr);
    EXPECT_EQ(LastCopy(copier)->ConfigId(), "cap");
    EXPECT_TRUE(Played("sound_take_photo"));
    // With a limit of 1 a single copy fills the machine, and the error light comes on.
    EXPECT_TRUE(error->activeSelf());

    // At the limit every tap errs, beside the button too.
    TouchAt(copier->model.get());
    ForgetSounds();
    copier->QuicklyTouch(touch);
    EXPECT_TRUE(Played("sound_error"));
    // The light must go out as soon as the copy is removed, without another tap.
    Remove(LastCopy(copier));
    EXPECT_FALSE(error->activeSelf());
}

TEST_F(Copiers, TheButtonCopierErrsWithNothingCopyableHeld) {
    // With a limit of 3 and no copies made, the errors here come from having no original and not
    // from being full.
    auto* copier = MakeCopier<CopyingMachineItem>(3);
    TouchAt(copier->btnConfrim.get());
    copier->QuicklyTouch(touch);
    EXPECT_TRUE(Played("sound_error"));
    // Without this the first error sound would still count as played and the second check would
    // prove nothing.
    ForgetSounds();
    Put(copier, "ball");
    copier->QuicklyTouch(touch);
    EXPECT_TRUE(Played("sound_error"));
    EXPECT_EQ(LastCopy(copier), nullptr);
}

TEST_F(Copiers, TheTappedCopierCopiesUntilItsLimitAndShowsItsLights) {
    auto* copier = MakeCopier<CopyingMachineBItem>(2);
    host::Object* on = copier->model->findChild("On");
    host::Object* off = copier->model->findChild("Off");
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // The finger is never aimed in this test: this copier answers a tap on itself and needs no
    // button.
    copier->QuicklyTouch(touch);
    EXPECT_TRUE(Played("sound_error"));  // holds nothing
    Put(copier, "hat");
    copier->QuicklyTouch(touch);
    copier->QuicklyTouch(touch);
    EXPECT_EQ(copier->archiveData->createIndexs.size(), 2u);
    EXPECT_EQ(LastCopy(copier)->ConfigId(), "hat");
    // On and Off swap when the second copy reaches the limit of 2.
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    ForgetSounds();
    copier->QuicklyTouch(touch);
    EXPECT_TRUE(Played("sound_error"));
    // The refused third tap must leave the list as it was.
    EXPECT_EQ(copier->archiveData->createIndexs.size(), 2u);
}

class Gauges : public Makers {
  protected:
    // Children are built as Level0, Level1 and so on, yet the tests read numbers: the creator
    // renames each to its threshold. For 10 products and 6 children these are 0, 2, 4, 6, 8 and
    // 10.
    ItemCreatorBItem* MakeCreator(int amount, int children) {
        host::Object* root = MakeModel("Creator");
        host::Object* gauge = Child(root->findChild("Model"), "State");
        for (int i = 0; i < children; ++i) Child(gauge, "Level" + std::to_string(i));
        auto* creator = Add(Build<ItemCreatorBItem>(root, MakerRow("creator", {"ball"}, amount)));
        creator->ResetState();
        return creator;
    }
    // The name of the one shown child, or "" when none or several are shown.
    static std::string ShownLevel(const ItemCreatorBItem* creator) {
        std::string shown;
        int count = 0;
        const host::Object* gauge = creator->stateTrans.get();
        for (std::size_t i = 0; i < gauge->childCount(); ++i) {
            if (gauge->child(i)->activeSelf()) {
                shown = gauge->child(i)->name();
                ++count;
            }
        }
        // Demanding exactly one shown child catches a gauge that forgets to hide the previous
        // level.
        return count == 1 ? shown : "";
    }
};

TEST_F(Gauges, APressMakesAProductTheSameFingerDragsAndTheGaugeFalls) {
    ItemCreatorBItem* creator = MakeCreator(10, 6);
    EXPECT_EQ(ShownLevel(creator), "10");
    touch.curPos = {0.7f, 0.3f};
    creator->TouchDown(touch);
    // The press itself puts the new product into the touch as its selected item, so the same
    // finger can drag it on.
    BaseItem* product = touch.selectItem.get();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->ConfigId(), "ball");
    EXPECT_EQ(product->parentItem.get(), creator);
    EXPECT_EQ(creator->archiveData->createIndexs.size(), 1u);
    EXPECT_EQ(ShownLevel(creator), "10");  // 9 left: the first threshold reaching 9
    creator->TouchDown(touch);
    // 8 are left now, which is a threshold of its own, so the gauge drops one level.
    EXPECT_EQ(ShownLevel(creator), "8");
}

TEST_F(Gauges, AtItsLimitThePressMakesNothingUntilAProductGoes) {
    // Limit 1 with two children gives the thresholds 0 and 1, so a single product takes the gauge
    // from full to empty.
    ItemCreatorBItem* creator = MakeCreator(1, 2);
    creator->TouchDown(touch);
    BaseItem* product = touch.selectItem.get();
    EXPECT_EQ(ShownLevel(creator), "0");
    // Starts a new touch. Otherwise the first product would still be selected and the check below
    // could not tell whether the press chose it again.
    touch.Init(false);
    creator->TouchDown(touch);
    EXPECT_EQ(creator->archiveData->createIndexs.size(), 1u);
    EXPECT_NE(touch.selectItem.get(), product);
    Remove(product);
    EXPECT_EQ(ShownLevel(creator), "1");
    creator->TouchDown(touch);
    // The count is 1 again because the removed product left the list and a new one took its place.
    EXPECT_EQ(creator->archiveData->createIndexs.size(), 1u);
    EXPECT_NE(touch.selectItem.get(), nullptr);
}

TEST_F(Gauges, AFullGaugeOffTheStepsAndAOneChildGaugeShowTheirLastChild) {
    struct Case {
        int amount;
        int children;
        const char* shown;
    };
    // 10 over 4 children steps by 10 / 3 = 3, giving 0, 3, 6 and 9; none reaches 10, so the last
    // is shown. One child leaves no gap to divide by, and a zero amount makes every threshold 0.
    for (const Case& c : {Case{10, 4, "9"}, Case{5, 1, "0"}, Case{0, 3, "0"}}) {
        // Marks a failure with its case: 104, 51 or 3.
        SCOPED_TRACE(c.amount * 10 + c.children);
        EXPECT_EQ(ShownLevel(MakeCreator(c.amount, c.children)), c.shown);
    }
}

class Dynamos : public Makers {
  protected:
    // The wheel sits at the model's origin, so finger positions are also offsets from its centre.
    DynamoItem* MakeDynamo() {
        host::Object* root = MakeModel("Dynamo");
        host::Object* modelObj = root->findChild("Model");
        Child(modelObj, "Wheel", {0.0f, 0.0f});
        Child(modelObj, "Pointer", {1.0f, 1.0f});
        Child(modelObj, "Liquid")->addComponent<host::SpriteRenderer>();
        Child(modelObj, "Water")->addComponent<host::SpriteRenderer>();
        return Add(Build<DynamoItem>(root, Row("dynamo")));
    }
    // The finger on the wheel's rim at that angle.
    void FingerAt(float degrees) {
        // Converts to radians for cos and sin; 90 degrees puts the finger at (0, 2).
        const float r = degrees * 3.14159265f / 180.0f;
        touch.curPos = {std::cos(r) * 2.0f, std::sin(r) * 2.0f};
    }
};

TEST_F(Dynamos, AnglesAroundTheWheelGrowAnticlockwiseFromTheRight) {
    DynamoItem* dynamo = MakeDynamo();
    struct Case {
        host::Vec2 at;
        float angle;
    };
    // The angle is kept within 0 to 360, so straight down is 270 and not -90. The centre has no
    // direction and must still give 0.
    for (const Case& c : {Case{{1, 0}, 0}, Case{{0, 1}, 90}, Case{{-1, 0}, 180}, Case{{0, -1}, 270},
                          Case{{1, -1}, 315}, Case{{0, 0}, 0}}) {
        EXPECT_NEAR(dynamo->CalAngle(c.at), c.angle, 1e-3f);
    }
}

TEST_F(Dynamos, TheWheelTurnsTheShortWayAcrossZeroBothWays) {
    DynamoItem* dynamo = MakeDynamo();
    const float dt = world.time().deltaTime;
    FingerAt(10.0f);
    dynamo->TouchDown(touch);
    // From 10 to 340 the plain difference is 330, which has to be taken as -30.
    FingerAt(340.0f);  // 30 degrees clockwise, across 0
    dynamo->TouchMove(touch);
    world.step();
    // A step turns at most 360 degrees a second: with frames of 0.02 s that is 7.2, so the wheel
    // reads 352.8. The min covers a frame long enough to finish the turn.
    EXPECT_NEAR(dynamo->wheel->localRotation(), 360.0f - std::min(30.0f, 360.0f * dt), 1e-3f);
    Frames(10);
    EXPECT_NEAR(dynamo->wheel->localRotation(), 330.0f, 1e-3f);
    // difVal is the turn still owed and must run down to exactly zero, or the wheel would creep
    // on.
    EXPECT_EQ(dynamo->difVal, 0.0f);
    // From 340 to 40 the plain difference is -300, taken as +60. The wheel goes from 330 past 360
    // to 30.
    FingerAt(40.0f);  // 60 degrees back anticlockwise, across 360
    dynamo->TouchMove(touch);
    world.step();
    EXPECT_NEAR(dynamo->wheel->localRotation(), 330.0f + std::min(60.0f, 360.0f * dt), 1e-3f);
    Frames(10);
    EXPECT_NEAR(dynamo->wheel->localRotation(), 30.0f, 1e-3f);
}

TEST_F(Dynamos, ThePointerStaysInItsRangeAndSettlesAtThirtyDegreesASecond) {
    DynamoItem* dynamo = MakeDynamo();
    FingerAt(0.0f);
    dynamo->TouchDown(touch);
    dynamo->waitTimer = 1000.0f;  // no flip while turning
    // Steps of 5 degrees wrap to 0 after 355, so the pointer is driven across the seam again and
    // again.
    for (int turn = 0; turn < 200; ++turn) {
        FingerAt(static_cast<float>((turn * 5) % 360));
        dynamo->TouchMove(touch);
        world.step();
        // ASSERT ends the test at the first angle out of range instead of reporting up to 200 of
        // them.
        ASSERT_LE(dynamo->curPointerAngle, DynamoItem::MAX_ANGLE);
        ASSERT_GE(dynamo->curPointerAngle, DynamoItem::MIN_ANGLE);
    }
    EXPECT_EQ(dynamo->curPointerAngle, DynamoItem::MAX_ANGLE);
    dynamo->TouchUp(touch);
    Frames(2);  // the wheel arrives
    // Measured only once the wheel has stopped, since a turning wheel would still push the pointer
    // up.
    const float settling = dynamo->curPointerAngle;
    const float dt = world.time().deltaTime;
    world.step();
    // One frame of settling is 30 * 0.02 = 0.6 degrees.
    EXPECT_NEAR(dynamo->curPointerAngle, settling - 30.0f * dt, 1e-4f);
    Frames(200);
    // An exact compare: the pointer has to stop on 0 and not swing around it.
    EXPECT_EQ(dynamo->curPointerAngle, 0.0f);
}

TEST_F(Dynamos, TurningWalksTheLiquidThroughTheSixColoursAndBack) {
    DynamoItem* dynamo = MakeDynamo();
    std::vector<int> seen{dynamo->liquidColorIndex};
    FingerAt(0.0f);
    dynamo->TouchDown(touch);
    float angle = 0.0f;
    // Runs until seven changes of colour have been noted, however many 5 degree moves that takes.
    // It relies on the index changing as the wheel turns.
    while (seen.size() < 8) {
        angle += 5.0f;
        FingerAt(std::fmod(angle, 360.0f));
        dynamo->TouchMove(touch);
        world.step();
        dynamo->GetStartColor();  // wraps the index
        if (dynamo->liquidColorIndex != seen.back()) seen.push_back(dynamo->liquidColorIndex);
    }
    // Eight entries show all six colours in order and then the wrap from 5 to 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
    const host::Color32 liquid = dynamo->liquidSprite->color32();
    EXPECT_EQ(dynamo->waterSprite->color32(), liquid);
    const Color32 body = dynamo->GetBodyColor();
    // GetBodyColor returns another colour type than the sprites use, so it is rebuilt channel by
    // channel before comparing.
    EXPECT_EQ((host::Color32{body.r, body.g, body.b, body.a}), liquid);
}

}  // namespace
}  // namespace items_test
