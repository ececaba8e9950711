// The household kinds that open and close: the two-door cabinet's door boxes and contents following its
// doors, the fridge opening one door at a time, each restoring its archived state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "host/log.hpp"
#include "items/other/doors/DoubleDoorCabinetItem.hpp"
#include "items/other/doors/RefrigeratorItem.hpp"
#include "items/other/doors/SlidingDoorItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Each builder puts together the object tree and its boxes first, then the record, and adds the
// component last, because Init takes its door shapes and starting state from what is already
// there.
class Doors : public BehaviourFixture {
  protected:
    // The child's box serves as a pattern: the cabinet gives its own door boxes this offset and
    // size when it enters the matching state.
    static void Shape(host::Object* model, const std::string& name, host::Vec2 offset, host::Vec2 size) {
        auto* box = Child(model, name)->addComponent<host::BoxCollider>();
        box->setOffset(offset);
        box->setSize(size);
    }

    // The four patterns have different widths, 0.5 and 0.6 when open, 1.0 and 1.1 when closed, so
    // a single size check tells both the side and the state it came from. With twoBoxes false the
    // extra box on the model is left out, which is the setup that makes the cabinet log its error.
    DoubleDoorCabinetItem* Cabinet(int state, bool twoBoxes = true) {
        auto row = Row("cabinet");
        row->canPlaceTypes = std::vector<std::int32_t>{6666};
        host::Object* root = MakeModel("Cabinet", {.front = true, .platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        if (twoBoxes) modelObject->addComponent<host::BoxCollider>()->setTrigger(true);
        Shape(modelObject, "OpenLeft", {-2.0f, 0.0f}, {0.5f, 3.0f});
        Shape(modelObject, "OpenRight", {2.0f, 0.0f}, {0.6f, 3.0f});
        Shape(modelObject, "CloseLeft", {-0.5f, 0.0f}, {1.0f, 3.0f});
        Shape(modelObject, "CloseRight", {0.5f, 0.0f}, {1.1f, 3.0f});
        auto record = Record(row);
        // Must be set before Init, which applies the saved state straight away.
        record->state = state;
        auto* cabinet = root->addComponent<DoubleDoorCabinetItem>();
        cabinet->Init(record);
        return Add(cabinet);
    }

    // The door boxes are 2.6 wide and centred at -1.3 and 1.3, so they meet at x 0 and together
    // span -2.6 to 2.6. The x of a tap is therefore enough to choose a door, or to miss both.
    RefrigeratorItem* Fridge(int state) {
        host::Object* root = MakeModel("Fridge", {.front = true, .platformAreas = {"PlatformShelf"}});
        host::Object* modelObject = root->findChild("Model");
        for (auto [name, x] : {std::pair{"LeftDoor", -1.3f}, std::pair{"RightDoor", 1.3f}}) {
            auto* box = Child(modelObject, name, {x, 0.0f})->addComponent<host::BoxCollider>();
            box->setTrigger(true);
            box->setSize({2.6f, 1.4f});
        }
        host::Object* anim = Child(modelObject->findChild("Front"), "Anim");
        Frames(Child(anim, "LeftAnim"), 4);
        Frames(Child(anim, "RightAnim"), 4);
        auto row = Row("fridge");
        row->canPlaceTypes = std::vector<std::int32_t>{6666};
        auto record = Record(row);
        record->state = state;
        auto* fridge = root->addComponent<RefrigeratorItem>();
        fridge->Init(record);
        return Add(fridge);
    }

    // Only the position of the fixture's shared touch changes; y 0 lies within the door boxes,
    // which reach 0.7 up and down.
    void TapAt(BaseItem* item, float x) {
        touch.curPos = {x, 0.0f};
        item->QuicklyTouch(touch);
    }

    static bool Shown(const host::Handle<FrameAnimation>& anim) { return anim->object().activeSelf(); }
    static host::BoxCollider* Shelf(BaseItem* item) { return BoxOf(item->model->findChild("PlatformShelf")); }
    // Packs the item into a fresh object and reads the state back: -1 means the key was not
    // written at all, -2 that it was written but is no integer. A closed cabinet or fridge is
    // expected to give -1.
    static int Archived(BaseItem* item) {
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        const JsonValue* state = obj.Find(AttributeName::STATE);
        return state ? state->AsInt().value_or(-2) : -1;
    }
};

TEST_F(Doors, TheCabinetsDoorBoxesTakeTheirShapesAndTheContentsFollowTheDoors) {
    DoubleDoorCabinetItem* cabinet = Cabinet(0);
    cabinet->ResetState();
    EXPECT_EQ(cabinet->doors.leftDoorBox->size(), (host::Vec2{1.0f, 3.0f}));
    EXPECT_EQ(cabinet->doors.rightDoorBox->offset(), (host::Vec2{0.5f, 0.0f}));
    BaseItem* cup = MakeItem("Cup");
    ASSERT_TRUE(cabinet->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, false));
    // Behind closed doors the contents stay attached but their collider is off.
    EXPECT_FALSE(cup->coll->enabled());

    // No frame is run before the checks: the state, both door boxes and the cup's collider all
    // have to change within the tap itself.
    cabinet->QuicklyTouch(touch);
    EXPECT_EQ(cabinet->state, ContainerItem::State::Open);
    EXPECT_EQ(cabinet->doors.leftDoorBox->offset(), (host::Vec2{-2.0f, 0.0f}));
    EXPECT_EQ(cabinet->doors.rightDoorBox->size(), (host::Vec2{0.6f, 3.0f}));
    EXPECT_TRUE(cup->coll->enabled());
    EXPECT_EQ(Archived(cabinet), 1);

    world.step();
    cabinet->QuicklyTouch(touch);
    EXPECT_EQ(cabinet->doors.leftDoorBox->size(), (host::Vec2{1.0f, 3.0f}));
    EXPECT_FALSE(cup->coll->enabled());
    EXPECT_EQ(Archived(cabinet), -1);
}

TEST_F(Doors, AnItemTheCabinetCannotTakeKeepsItsColliders) {
    // The first holder is open, so the cup enters the second attempt with its collider on. Were it
    // closed, the collider would already be off and the last check would prove nothing.
    DoubleDoorCabinetItem* shelf = Cabinet(1);
    DoubleDoorCabinetItem* closed = Cabinet(0);
    BaseItem* cup = MakeItem("Cup");
    ASSERT_TRUE(shelf->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, false));
    // Already held elsewhere: the base refuses, so the closed cabinet must not switch it off.
    EXPECT_FALSE(closed->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(cup->coll->enabled());
}

TEST_F(Doors, TheArchivedStateIsAppliedAtInitAndAtReset) {
    for (int state : {0, 1}) {
        DoubleDoorCabinetItem* cabinet = Cabinet(state);
        // The width expected in the current round, open or not: 0.5 from OpenLeft for state 1, 1.0
        // from CloseLeft for state 0.
        const float openWidth = state == 1 ? 0.5f : 1.0f;
        EXPECT_EQ(cabinet->doors.leftDoorBox->size().x, openWidth);
        // The reset has to apply the same state again, neither toggling it nor falling back to
        // closed.
        cabinet->ResetState();
        EXPECT_EQ(cabinet->doors.leftDoorBox->size().x, openWidth);
        EXPECT_EQ(static_cast<int>(cabinet->state), state);
    }
}

TEST_F(Doors, ACabinetWithOneBoxLogsItsErrorAndKeepsWorking) {
    std::vector<std::string> lines;
    // The lambda captures nothing and reaches the vector through the user pointer, so the sink has
    // to be detached while lines is still alive.
    host::setLogSink([](host::LogLevel, std::string_view message,
                        void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(message); },
                     &lines);
    const bool wasShown = ClientConfig::showLog;
    ClientConfig::showLog = true;
    DoubleDoorCabinetItem* cabinet = Cabinet(0, false);
    ClientConfig::showLog = wasShown;
    host::setLogSink(nullptr, nullptr);
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("双开门柜配置错误！"), std::string::npos);
    // The missing box costs the cabinet its error line but not its state change: a tap still opens
    // it.
    cabinet->QuicklyTouch(touch);
    EXPECT_EQ(cabinet->state, ContainerItem::State::Open);
}

TEST_F(Doors, EitherFridgeDoorOpensAloneAndEitherDoorClosesTheOpenOne) {
    struct Case {
        float openAt;
        float closeAt;
        RefrigeratorItem::State open;
        host::Vec2 collOffset;
        float collWidth;
        float shelfX;
    };
    // The first case closes the left door by tapping the right one, the second closes the right
    // door by tapping that same door. In both, the fridge's own box shrinks to the side that stays
    // shut and the shelf moves to the open one: left open puts the box at x 1.21 and the shelf at
    // -1.12, right open swaps the two.
    const Case cases[] = {
        {-1.3f, 1.3f, RefrigeratorItem::State::LeftOpen, {1.21f, -0.2f}, 2.91f, -1.12f},
        {1.3f, 1.3f, RefrigeratorItem::State::RightOpen, {-1.12f, -0.2f}, 2.94f, 1.21f},
    };
    for (const Case& c : cases) {
        RefrigeratorItem* fridge = Fridge(0);
        // Clears what the previous round played, so the sound checks below speak for this fridge
        // alone.
        ForgetSounds();
        TapAt(fridge, c.openAt);
        EXPECT_EQ(fridge->state, c.open);
        EXPECT_TRUE(SoundsAndPool::Played("sound_refrigerator_open"));
        const bool left = c.open == RefrigeratorItem::State::LeftOpen;
        EXPECT_EQ(Shown(fridge->leftAnim), left);
        EXPECT_EQ(Shown(fridge->rightAnim), !left);
        EXPECT_EQ(fridge->coll->offset(), c.collOffset);
        EXPECT_FLOAT_EQ(fridge->coll->size().x, c.collWidth);
        EXPECT_TRUE(Shelf(fridge)->enabled());
        EXPECT_FLOAT_EQ(Shelf(fridge)->offset().x, c.shelfX);
        EXPECT_EQ(Archived(fridge), static_cast<int>(c.open));

        // While the door swings a tap is ignored.
        TapAt(fridge, c.closeAt);
        EXPECT_EQ(fridge->state, c.open);
        // Forty frames of 0.02 seconds, 0.8 seconds in all, let the swing finish so that the next
        // tap counts.
        Frames(40);
        TapAt(fridge, c.closeAt);
        EXPECT_EQ(fridge->state, RefrigeratorItem::State::Close);
        EXPECT_TRUE(SoundsAndPool::Played("sound_refrigerator_close"));
        // Closing runs the animation of the door that was open backwards; the other door's
        // animation takes no part.
        EXPECT_TRUE((left ? fridge->leftAnim : fridge->rightAnim)->isReversed);
        EXPECT_FLOAT_EQ(fridge->coll->size().x, 5.34f);
        EXPECT_FALSE(Shelf(fridge)->enabled());
        EXPECT_EQ(Archived(fridge), -1);
        Remove(fridge);
    }
}

TEST_F(Doors, AFridgeTapBesideTheDoorsOpensNothing) {
    RefrigeratorItem* fridge = Fridge(0);
    // The right door's box ends at 1.3 + 1.3 = 2.6, so x 6 is well outside it.
    TapAt(fridge, 6.0f);
    EXPECT_EQ(fridge->state, RefrigeratorItem::State::Close);
}

TEST_F(Doors, AFridgeIsRestoredWithItsDoorOpen) {
    RefrigeratorItem* fridge = Fridge(2);
    EXPECT_EQ(fridge->state, RefrigeratorItem::State::RightOpen);
    EXPECT_TRUE(Shown(fridge->rightAnim));
    EXPECT_FALSE(Shown(fridge->leftAnim));
    // A restored door stands on its last frame at once, with no swing to wait for.
    EXPECT_EQ(fridge->rightAnim->curFrame, fridge->rightAnim->maxFrame);
    EXPECT_TRUE(Shelf(fridge)->enabled());
    // A saved number that matches no state, here 9, brings the fridge up closed.
    RefrigeratorItem* odd = Fridge(9);
    EXPECT_EQ(odd->state, RefrigeratorItem::State::Close);
}

TEST_F(Doors, ASlidingDoorRestoredRightSlidesBackInOneSecond) {
    host::Object* root = MakeModel("Door");
    // The mask hangs from the root beside the model, so it stays where it is while the slide moves
    // the model.
    Child(root, "Mask");
    auto record = Record(Row("slidingdoor"));
    record->state = 1;
    auto* door = root->addComponent<SlidingDoorItem>();
    door->Init(record);
    EXPECT_FLOAT_EQ(door->model->localPosition().x, SlidingDoorItem::RIGHT_POSITION);
    EXPECT_FLOAT_EQ(root->findChild("Mask")->localPosition().z, -0.00001f);
    // Both positions are written out, 1 for right and 0 for left, unlike the cabinet and the
    // fridge, which leave their closed state out.
    EXPECT_EQ(Archived(door), 1);

    door->QuicklyTouch(touch);
    EXPECT_EQ(door->anim, SlidingDoorItem::Anim::MoveLeft);
    // The state names the destination from the first moment, while anim tells that the door is
    // still on its way.
    EXPECT_EQ(door->state, SlidingDoorItem::State::Left);
    EXPECT_TRUE(SoundsAndPool::Played("sound_sliding_door"));
    // 25 frames are half a second, so half the distance is left.
    Frames(25);
    EXPECT_NEAR(door->model->localPosition().x, SlidingDoorItem::RIGHT_POSITION * 0.5f, 0.1f);
    // A tap while it slides is ignored.
    door->QuicklyTouch(touch);
    EXPECT_EQ(door->anim, SlidingDoorItem::Anim::MoveLeft);
    // 51 frames in all, one more than the second needs, so the slide has surely landed at 0.
    Frames(26);
    EXPECT_EQ(door->anim, SlidingDoorItem::Anim::Static);
    EXPECT_FLOAT_EQ(door->model->localPosition().x, 0.0f);
    EXPECT_EQ(Archived(door), 0);
}

}  // namespace
}  // namespace items_test
