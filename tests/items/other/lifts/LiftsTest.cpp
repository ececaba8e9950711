// The car lifts: the spring lift's three heights, the scissor platform's four steps and the arm platform's
// swing, taps ignored while moving, and each lift restored at its saved position.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/lifts/LiftItem.hpp"
#include "items/other/lifts/LiftPlatformBItem.hpp"
#include "items/other/lifts/LiftPlatformItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Each test builds a lift by hand, taps it through the fixture's shared touch and steps frames
// before reading the parts.
class Lifts : public BehaviourFixture {
  protected:
    // Frames of 0.02 s for that many seconds.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    // The named parts and the saved state are in place before Init runs, so a non-zero state tests
    // restoring. With withPlatform false neither the area nor the place types are set, and
    // platforms stays empty.
    LiftItem* SpringLift(int state, bool withPlatform) {
        ModelSpec spec;
        if (withPlatform) spec.platformAreas = {"Platform"};
        host::Object* root = MakeModel("Lift", spec);
        host::Object* modelObject = root->findChild("Model");
        for (const char* part : {"Lift", "Spring1", "Spring2"}) Child(modelObject, part);
        auto row = Row("lift");
        if (withPlatform) row->canPlaceTypes = std::vector<int>{0};
        auto record = Record(row);
        record->state = state;
        auto* lift = root->addComponent<LiftItem>();
        lift->Init(record);
        return Add(lift);
    }

    // FrontMask at 0.4 and Platform at 0.5 are the built heights from which the tests measure the
    // step offsets.
    LiftPlatformItem* Scissor(int state) {
        host::Object* root = MakeModel("Scissor", ModelSpec{.front = false, .back = true});
        host::Object* modelObject = root->findChild("Model");
        for (const char* part : {"Pole1", "Pole2", "Pole3", "Pole4"}) Child(modelObject, part);
        Child(modelObject, "FrontMask", {0.0f, 0.4f});
        Child(modelObject, "Platform", {0.0f, 0.5f});
        auto record = Record(Row("scissor"));
        record->state = state;
        auto* lift = root->addComponent<LiftPlatformItem>();
        lift->Init(record);
        lift->ResetState();
        return Add(lift);
    }

    static float Y(const host::Handle<host::Transform>& trans) { return trans->localPosition().y; }
    // A local rotation as an angle from -180 to 180 degrees.
    static float Angle(const host::Handle<host::Transform>& trans) {
        // Brings a rotation kept as 0 to 360 back to a signed one: 290 becomes -70, while 180
        // itself stays 180.
        const float a = trans->localRotation();
        return a > 180.0f ? a - 360.0f : a;
    }
};

TEST_F(Lifts, TheSpringLiftRisesTwoStepsAndDropsBackIgnoringTapsOnTheWay) {
    LiftItem* lift = SpringLift(0, true);
    ASSERT_FALSE(lift->platforms.empty());
    lift->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_car_lift"));
    Seconds(0.1f);
    // Five frames raise the lift by 0.1, one unit a second, and the first spring stretches with it
    // to 0.1 / 3 + 1, about 1.033.
    EXPECT_NEAR(Y(lift->lift), 0.1f, 1e-4f);
    EXPECT_NEAR(lift->spring1->localScale().y, 0.1f / 3.0f + 1.0f, 1e-4f);
    lift->QuicklyTouch(touch);  // on the way: ignored
    Seconds(0.3f);
    EXPECT_EQ(lift->state, LiftItem::State::Height1);
    EXPECT_FLOAT_EQ(Y(lift->lift), LiftItem::HEIGHT_1);
    // The platform must travel with the lift, or items standing on it would be left behind.
    EXPECT_FLOAT_EQ(Y(lift->platforms.front()), LiftItem::HEIGHT_1);

    lift->QuicklyTouch(touch);
    Seconds(0.4f);
    EXPECT_EQ(lift->state, LiftItem::State::Height2);
    EXPECT_FLOAT_EQ(Y(lift->lift), LiftItem::HEIGHT_2);
    EXPECT_NEAR(lift->spring2->localScale().y, 1.2f, 1e-5f);
    JsonValue saved = JsonValue::MakeObject();
    lift->PackData(saved);
    ASSERT_NE(saved.Find(AttributeName::STATE), nullptr);
    // The saved number is the height's index, the same number SpringLift takes as its state below.
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 2);

    // No frame is stepped after building, so the restored height and spring scale must be set at
    // once and not animated.
    LiftItem* restored = SpringLift(2, false);
    EXPECT_FLOAT_EQ(Y(restored->lift), LiftItem::HEIGHT_2);
    EXPECT_FLOAT_EQ(restored->spring1->localScale().y, LiftItem::SCALE_2);

    lift->QuicklyTouch(touch);
    Seconds(0.3f);
    EXPECT_EQ(lift->state, LiftItem::State::Height2);  // the old state until arrival
    Seconds(0.4f);
    EXPECT_EQ(lift->state, LiftItem::State::Height0);
    EXPECT_FLOAT_EQ(Y(lift->lift), 0.0f);
    // A fresh object is needed because the earlier one already holds a state. At the bottom
    // nothing is written, so a missing state means height 0.
    JsonValue lowered = JsonValue::MakeObject();
    lift->PackData(lowered);
    EXPECT_EQ(lowered.Find(AttributeName::STATE), nullptr);
}

TEST_F(Lifts, AStandingSpringLiftWithoutPlatformMovesOnlyItsLift) {
    LiftItem* lift = SpringLift(0, false);
    EXPECT_TRUE(lift->platforms.empty());
    lift->QuicklyTouch(touch);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(lift->lift), LiftItem::HEIGHT_1);
}

TEST_F(Lifts, TheScissorPlatformStepsDownAndBackUpThroughTheMiddle) {
    LiftPlatformItem* lift = Scissor(0);
    EXPECT_FLOAT_EQ(Y(lift->platformTrans), 0.5f);  // restored at the top: as built
    struct Step {
        LiftPlatformItem::State to;
        float angle;
        float offset;
    };
    // One full round from Point1: down 0.15, down to 0.3, up to 0.15 and back to the built height.
    // Point2 and Point4 share a pose and differ only in what comes next.
    const Step steps[] = {{LiftPlatformItem::State::Point2, 72.0f, -0.15f},
                          {LiftPlatformItem::State::Point3, 80.0f, -0.3f},
                          {LiftPlatformItem::State::Point4, 72.0f, -0.15f},
                          {LiftPlatformItem::State::Point1, 64.0f, 0.0f}};
    for (const Step& step : steps) {
        lift->QuicklyTouch(touch);
        EXPECT_EQ(lift->state, step.to);  // at the start of the step
        // The tap falls in mid-step, after 0.5 s; the step is over by 1.1 s. Had the tap counted,
        // the state would already be one further.
        Seconds(0.5f);
        lift->QuicklyTouch(touch);  // ignored while it runs
        EXPECT_EQ(lift->state, step.to);
        Seconds(0.6f);
        EXPECT_FALSE(lift->isPlayAnim);
        // Platform and front mask take the same offset from their own heights: at Point2 they
        // stand at 0.35 and 0.25.
        EXPECT_NEAR(Y(lift->platformTrans), 0.5f + step.offset, 1e-5f);
        EXPECT_NEAR(Y(lift->frontTrans), 0.4f + step.offset, 1e-5f);
        // The two poles mirror each other, so the same angle is expected with opposite signs.
        EXPECT_NEAR(Angle(lift->pole1), -step.angle, 1e-4f);
        EXPECT_NEAR(Angle(lift->pole2), step.angle, 1e-4f);
    }

    // Saved state 3 is Point4, the middle on the way up: 0.5 - 0.15 = 0.35, and the next tap leads
    // to the top, not down again.
    LiftPlatformItem* middle = Scissor(3);
    EXPECT_NEAR(Y(middle->platformTrans), 0.35f, 1e-5f);
    EXPECT_NEAR(Angle(middle->pole4), 72.0f, 1e-4f);
    middle->QuicklyTouch(touch);
    EXPECT_EQ(middle->state, LiftPlatformItem::State::Point1);
    JsonValue saved = JsonValue::MakeObject();
    middle->PackData(saved);
    // Packed while the step still runs, it already holds the target. Unlike the spring lift, this
    // one writes state 0 too.
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 0);
}

TEST_F(Lifts, TheArmPlatformSwingsAndItsPartsHangLevelFromTheTip) {
    host::Object* root = MakeModel("Arm");
    host::Object* modelObject = root->findChild("Model");
    host::Object* pole = Child(modelObject, "Pole", {0.0f, 0.5f});
    // Point marks the arm's tip, 1.2 from the pivot, and is nested under the pole so that it
    // swings with it.
    Child(Child(pole, "Sprite"), "Point", {1.2f, 0.0f});
    Child(modelObject, "FrontMask", {1.2f, 0.2f});
    Child(modelObject, "Platform", {1.1f, 0.3f});
    auto* arm = Add(Build<LiftPlatformBItem>(root, Row("arm")));
    arm->ResetState();
    // The distances from the tip are copied before the swing, to be compared with those after it.
    const host::Vec2 front = arm->frontDif;
    const host::Vec2 platform = arm->platformDif;

    arm->QuicklyTouch(touch);
    EXPECT_EQ(arm->state, LiftPlatformBItem::State::Point2);
    Seconds(1.1f);
    EXPECT_NEAR(Angle(arm->pole), -70.0f, 1e-4f);
    const host::Vec3 tip = arm->polePoint->position();
    // The tip circles the pivot at height 0.5: 0.5 + 1.2 * sin(-70) is about -0.628.
    EXPECT_NEAR(tip.y, 0.5f + 1.2f * std::sin(-70.0f * 3.14159265f / 180.0f), 1e-3f);
    // Both parts must keep their x and y distance from the tip. If they turned with the arm, these
    // distances would change.
    for (auto [part, dif] :
         {std::pair{arm->frontSprite.get(), front}, std::pair{arm->platformTrans.get(), platform}}) {
        EXPECT_NEAR(part->position().x - tip.x, dif.x, 1e-5f);
        EXPECT_NEAR(part->position().y - tip.y, dif.y, 1e-5f);
    }
    JsonValue saved = JsonValue::MakeObject();
    arm->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);

    arm->QuicklyTouch(touch);
    Seconds(1.1f);
    EXPECT_EQ(arm->state, LiftPlatformBItem::State::Point1);
    // The second tap brings the arm back to its first angle, so the two states are only 10 degrees
    // apart.
    EXPECT_NEAR(Angle(arm->pole), -60.0f, 1e-4f);
}

}  // namespace
}  // namespace items_test
