// The capsule machine making capsules up to its limit with its window emptying, the swinging balls and
// their angles, and the clay's looks on and off its stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/place/toys/EggMachineBItem.hpp"
#include "items/place/toys/PlasticineItem.hpp"
#include "items/place/toys/SwingBallItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

using AttachType = BaseItem::AttachType;

// Angles read back in [0, 360); as signed degrees.
float Signed(float degrees) {
    // Gives the nearest signed angle: 350 becomes -10, while 15 stays 15. A ball swinging to the
    // left would otherwise read as a large positive angle.
    return std::remainder(degrees, 360.0f);
}

bool Heard(std::string_view sound) {
    return SoundsAndPool::Played(std::string(sound));
}

// Drives three toys by taps and frames, reading their stages and the rotation, visibility or
// collider of their model's children. The capsule machine and the balls run through timed stages
// and ignore taps until they are done, so those tests tap twice and check that the stage did not
// move. The clay changes at once, with no frames between.
class Toys : public BehaviourFixture {};

TEST_F(Toys, TheCapsuleMachineMakesCapsulesUpToItsLimitAndShowsWhatIsLeft) {
    MakeableRow("capsule");
    auto row = Row("capsulemachine");
    row->canTouch = true;
    row->createIds = std::vector<std::string>{"capsule"};
    row->createAmount = 3;
    host::Object* root = MakeModel("Machine", {.front = true});
    host::Object* front = root->findChild("Model")->findChild("Front");
    host::Object* knob = Child(front, "Button");
    host::Object* window = Child(front, "Ball");
    // Five balls in the window, 0.1 apart, so the last rests at x 0.4. That place is checked after
    // each shake to show that the balls return to it.
    for (int i = 0; i < 5; ++i) Child(window, std::to_string(i), {0.1f * i, 0.5f});
    auto* machine = Add(Build<EggMachineBItem>(root, row));
    machine->ResetState();
    auto shown = [&] {
        int count = 0;
        for (std::size_t i = 0; i < window->childCount(); ++i)
            count += window->child(i)->activeSelf() ? 1 : 0;
        return count;
    };
    // All five are shown though just three capsules can be made: the window loses one ball for
    // each capsule and never runs empty here.
    EXPECT_EQ(shown(), 5);

    for (int capsule = 1; capsule <= 3; ++capsule) {
        machine->QuicklyTouch(touch);
        EXPECT_EQ(machine->animStage, EggMachineBItem::AnimStage::RotateBtn);
        // A tap while the machine turns and shakes is ignored.
        machine->QuicklyTouch(touch);
        // After 0.4 s the knob has turned and the shaking runs; 80 more frames bring the machine
        // to rest with its capsule made.
        Frames(20);
        EXPECT_EQ(machine->animStage, EggMachineBItem::AnimStage::Shake);
        // The angle adds up and is not wrapped: -90, -180, then -270 for the third capsule.
        EXPECT_FLOAT_EQ(machine->curBtnAngle, -90.0f * capsule);
        // The knob reads back in [0, 360), so -90 comes as 270. Adding 90 gives 360, whose
        // remainder is 0, and this holds for each turn.
        EXPECT_NEAR(std::remainder(knob->localRotation() + 90.0f * capsule, 360.0f), 0.0f, 1e-3f);
        Frames(80);
        EXPECT_EQ(machine->animStage, EggMachineBItem::AnimStage::Static);
        EXPECT_EQ(made, capsule);
        EXPECT_EQ(shown(), 5 - capsule);
        EXPECT_FLOAT_EQ(window->child(4)->localPosition().x, 0.4f);
    }
    ForgetSounds();
    // With three capsules out, the tap sounds the error and does not even turn the knob.
    machine->QuicklyTouch(touch);
    EXPECT_TRUE(Heard(AudioConst::ATM_ERROR));
    EXPECT_EQ(machine->animStage, EggMachineBItem::AnimStage::Static);

    // A capsule thrown away shows a capsule again and allows another.
    Remove(scene.items.back().get());
    // Two balls were left at the limit, and the capsule thrown away brings back one.
    EXPECT_EQ(shown(), 3);
    machine->QuicklyTouch(touch);
    EXPECT_EQ(machine->animStage, EggMachineBItem::AnimStage::RotateBtn);
}

// One setting of the balls and what must come of it. What shrinks is the span between the two
// angles: for 8 and 20 it is 12, and 12 times 0.9 is about 0.86 after 25 swings and 0.77 after 26,
// so the balls rest at 26. For 5 and 15 the span of 10 needs 24.
struct SwingCase {
    const char* params;
    float minAngle;
    float maxAngle;
    // Each swing a tenth smaller until 0.8 degrees or less.
    int swings;
};

TEST_F(Toys, SwingingBallsSwingInTurnsSmallerEachTimeUntilTheyRest) {
    // Without params, or with a single number as in "7", the balls fall back to 8 and 20; both
    // angles must be given to count.
    for (const SwingCase& c : {SwingCase{"", 8.0f, 20.0f, 26}, SwingCase{"5,15", 5.0f, 15.0f, 24},
                               SwingCase{"7", 8.0f, 20.0f, 26}}) {
        SCOPED_TRACE(c.params);
        auto row = Row("swingballs");
        row->canTouch = true;
        row->scriptParams = c.params;
        host::Object* root = MakeModel("Balls");
        host::Object* left = Child(root->findChild("Model"), "BallLeft");
        host::Object* right = Child(root->findChild("Model"), "BallRight");
        auto* balls = Build<SwingBallItem>(root, row);
        EXPECT_FLOAT_EQ(balls->MIN_ANGLE, c.minAngle);
        // SHAKE_ANGLE holds the span above the smallest angle, not the widest angle itself.
        EXPECT_FLOAT_EQ(balls->SHAKE_ANGLE, c.maxAngle - c.minAngle);

        balls->QuicklyTouch(touch);
        float widestRight = 0.0f;
        // A quarter of the first swing: the right ball out towards its widest.
        for (int i = 0; i < 20 && balls->shakeStage == 0; ++i) {
            // Steps one frame at a time, as the widest point may fall between two checks made
            // further apart. The loop ends early when the first swing does.
            world.step();
            widestRight = std::max(widestRight, Signed(right->localRotation()));
        }
        EXPECT_LE(widestRight, c.maxAngle + 0.01f);
        // The first swing lies between the two angles, so it is checked as a range and not as one
        // value.
        EXPECT_GT(widestRight, c.minAngle);
        // The balls take turns: the left one hangs still while the right one is out.
        EXPECT_FLOAT_EQ(Signed(left->localRotation()), 0.0f);
        Frames(40);
        EXPECT_EQ(balls->shakeStage, 1);
        // Now the left ball is out, to the negative side and about as far as the smallest angle or
        // beyond it.
        EXPECT_LT(Signed(left->localRotation()), -c.minAngle + 0.01f);
        // A tap during the swinging must not start it over, which would set the stage back to 0.
        balls->QuicklyTouch(touch);
        EXPECT_EQ(balls->shakeStage, 1);
        // Twelve seconds, enough for all swings of each case. The stage then holds the number of
        // swings made.
        Frames(600);
        EXPECT_FALSE(balls->isShake);
        EXPECT_EQ(balls->shakeStage, c.swings);
        root->destroy();
        world.step();
    }
}

TEST_F(Toys, ClayTakesItsStandShapeOnTheStandAndItsOwnShapeOffIt) {
    auto clayRow = Row("clay");
    clayRow->canTouch = true;
    clayRow->placeType = 9;
    host::Object* root = MakeModel("Clay");
    host::Object* looks[3];
    const char* names[3] = {"PlaceState", "State1", "State2"};
    for (int i = 0; i < 3; ++i) {
        // Each look has its own height and width, so the clay's collider tells which look it was
        // taken from: State2, the third, gives width 3 and height 0.3.
        looks[i] = Child(root->findChild("Model"), names[i], {0.0f, 0.1f * (i + 1)});
        looks[i]->addComponent<host::BoxCollider>()->setSize({1.0f + i, 1.0f});
    }
    auto* clay = Add(Build<PlasticineItem>(root, clayRow));
    auto lookShown = [&] {
        for (int i = 0; i < 3; ++i)
            if (looks[i]->activeSelf()) return std::string(names[i]);
        return std::string("none");
    };
    EXPECT_EQ(lookShown(), "State1");
    clay->QuicklyTouch(touch);
    EXPECT_EQ(lookShown(), "State2");
    EXPECT_FLOAT_EQ(clay->coll->size().x, 3.0f);
    EXPECT_FLOAT_EQ(clay->coll->offset().y, 0.3f);

    auto standRow = Row("stand");
    // Matches the clay's placeType, which lets the stand take it.
    standRow->canPlaceTypes = std::vector<int>{9};
    BaseItem* stand = Add(MakePlain("Stand", standRow));
    ASSERT_TRUE(stand->AttachItem(clay, DepthType::Front, AttachType::Place, true));
    EXPECT_EQ(lookShown(), "PlaceState");
    // On the stand taps do not change what is shown.
    clay->QuicklyTouch(touch);
    clay->QuicklyTouch(touch);
    EXPECT_EQ(lookShown(), "PlaceState");
    // The clay went on as State2 and comes off as State1 after three taps, which fits a shape that
    // keeps switching unseen: State1, State2, State1.
    clay->QuicklyTouch(touch);
    stand->ReleaseAttachItem(clay);
    EXPECT_EQ(lookShown(), "State1");

    JsonValue obj = JsonValue::MakeObject();
    clay->PackData(obj);
    // State1 is saved as 0.
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 0);
}

}  // namespace
}  // namespace items_test
