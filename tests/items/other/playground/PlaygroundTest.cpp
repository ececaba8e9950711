// Playground rides: the seesaw tipping to the heavier chair, the swing's steady sway and its dying down, the
// slide's curve, the two spring rides' bounce and circling, the trampoline and the treadmill with a pet on
// them, and the treadmill's saved speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "items/other/playground/KiddieRideBItem.hpp"
#include "items/other/playground/KiddieRideItem.hpp"
#include "items/other/playground/SeesawChairItem.hpp"
#include "items/other/playground/SeesawItem.hpp"
#include "items/other/playground/SlideItem.hpp"
#include "items/other/playground/SwingItem.hpp"
#include "items/other/playground/TrampolineItem.hpp"
#include "items/other/playground/TreadmillItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

using Body = AnimalBItem::BodyState;
constexpr auto Place = BaseItem::AttachType::Place;

// A turn as a signed angle in degrees (transforms keep it in 0 .. 360).
float Signed(float degrees) {
    // A rotation of 350 comes out as -10, so turns to either side can be compared directly.
    return MathUtil::DeltaAngle(0.0f, degrees);
}

// Holds what the rides share: items of a chosen weight, a fat pet and a builder for the rides.
// Time runs in frames of 0.02 s.
class Playground : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        // Both spring rides are checked for looping this clip, so it is written before any ride is
        // built.
        content.writeClip("sound_kiddie_ride", 0.5);
    }

    // A plain item whose weight is its box's area.
    BaseItem* Load(float weight, const std::string& name = "Load") {
        BaseItem* item = Add(MakePlain(name, Row(name)));
        // With a height of 1 the area equals the width, so Load(1.1f) weighs 1.1.
        BoxOf(item->model.get())->setSize({weight, 1.0f});
        return item;
    }

    // Returns whether the holder took the item; refusals are tested through this value too.
    bool Put(BaseItem* holder, BaseItem* item) {
        return holder->AttachItem(item, DepthType::Front, Place, false);
    }

    template <class T>
    T* Ride(host::Object* root, int type, const std::string& params = "") {
        // The id joins type and parameter, which gives the left and the right seesaw chair a row
        // each.
        auto row = Row("ride" + std::to_string(type) + params);
        row->scriptType = type;
        row->scriptParams = params;
        return Add(Build<T>(root, row));
    }

    // A pet made fat, with its fat and messy looks.
    AnimalBItem* FatPet() {
        auto row = Row("pet");
        row->scriptType = ItemScriptTypeConst::ANIMAL_B;
        host::Object* root = MakeModel("Pet");
        host::Object* modelObject = root->findChild("Model");
        host::Object* mouth = Part(modelObject, "Mouth", {}, {0.2f, 0.2f});
        Part(mouth, "Open")->setActive(false);
        Part(modelObject, "Fat", {}, {1.6f, 1.4f})->setActive(false);
        Part(modelObject, "Mess", {}, {1.2f, 1.2f})->setActive(false);
        auto* pet = root->addComponent<AnimalBItem>();
        auto record = Record(row);
        // The body state is read from the record, so it must be set before Init for the pet to
        // start out fat.
        record->state = static_cast<int>(Body::Fat);
        pet->Init(record);
        return Add(pet);
    }

    // Rounds instead of cutting off: 0.26 / 0.02 may come out just under 13 in floating point, and
    // a plain cast would then run 12 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02f))); }
};

// --- seesaw

class SeesawTest : public Playground {
  protected:
    void SetUp() override {
        Playground::SetUp();
        host::Object* root = MakeModel("Seesaw");
        // The two end points lie 2 units to either side of the pole's centre, and the chairs are
        // expected to follow them.
        host::Object* pole = Child(root->findChild("Model"), "Pole", {0.0f, 1.0f});
        Child(pole, "LeftPoint", {-2.0f, 0.0f});
        Child(pole, "RightPoint", {2.0f, 0.0f});
        seesaw = Ride<SeesawItem>(root, ItemScriptTypeConst::SEESAW);
        left = Chair("left");
        right = Chair("right");
    }
    // The side reaches the chair as its parameter, and that tells the seesaw which end it belongs
    // to.
    SeesawChairItem* Chair(const std::string& side) {
        auto* chair =
            Ride<SeesawChairItem>(MakeModel("Chair" + side), ItemScriptTypeConst::SEESAW_CHAIR, side);
        EXPECT_TRUE(Put(seesaw, chair));
        return chair;
    }
    SeesawItem* seesaw = nullptr;
    SeesawChairItem* left = nullptr;
    SeesawChairItem* right = nullptr;
};

TEST_F(SeesawTest, TipsTowardsTheHeavierChairAtItsRateUpToItsEnds) {
    struct Case {
        float leftWeight, rightWeight, seconds, angle;
    };
    // The pole turns 20 degrees a second, 0.4 a frame: 13 frames give 5.2 and 25 give 10, where it
    // stops however long it runs. A positive angle means the left chair is heavier. A difference
    // of 0.1 tips the pole, while 0.09 still counts as level.
    for (const Case& c :
         {Case{1.1f, 1.0f, 0.26f, 5.2f}, Case{1.1f, 1.0f, 0.5f, 10.0f}, Case{1.1f, 1.0f, 2.0f, 10.0f},
          Case{1.0f, 1.1f, 0.5f, -10.0f}, Case{1.09f, 1.0f, 0.5f, 0.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << c.leftWeight << " against " << c.rightWeight << " for " << c.seconds);
        // Builds a new seesaw with empty chairs for the case and resets the members to it, so no
        // weight or angle carries over from the case before.
        SetUp();
        ASSERT_TRUE(Put(left, Load(c.leftWeight, "L")));
        ASSERT_TRUE(Put(right, Load(c.rightWeight, "R")));
        Seconds(c.seconds);
        EXPECT_NEAR(seesaw->poleAngle, c.angle, 1e-3f);
        // The stored angle and the rotation actually applied to the pole must agree.
        EXPECT_NEAR(Signed(seesaw->pole->localRotation()), c.angle, 1e-3f);
        // The chairs hang at the pole's ends once it turned.
        if (c.angle == 0.0f) continue;
        // Taken in world space, since the chair's own position is compared with it and the end
        // point moves as its parent turns.
        const host::Vec3 end = seesaw->pole->findChild("RightPoint")->position();
        EXPECT_NEAR(right->GetPosition().x, end.x, 1e-4f);
        EXPECT_NEAR(right->GetPosition().y, end.y, 1e-4f);
    }
}

TEST_F(SeesawTest, ReturnsToLevelWhenTheWeightsNearlyMatchAndNeedsBothChairs) {
    BaseItem* heavy = Load(1.5f, "Heavy");
    Put(left, heavy);
    Put(right, Load(1.0f, "R"));
    // 10 degrees take half a second, so the pole has reached its end well before this.
    Seconds(1.0f);
    ASSERT_NEAR(seesaw->poleAngle, 10.0f, 1e-3f);
    left->ReleaseAttachItem(heavy);
    left->ReleaseAttachItem(heavy);  // a second release takes no weight away
    Put(left, Load(1.09f, "L"));
    // The first load's 1.5 must come off exactly once; taken off twice, the chair would weigh
    // -0.41 here.
    EXPECT_NEAR(left->weight, 1.09f, 1e-5f);
    // 1.09 against 1 counts as balanced, so the pole goes back at the same rate: 10 - 13 * 0.4 =
    // 4.8.
    Frames(13);
    EXPECT_NEAR(seesaw->poleAngle, 4.8f, 1e-3f);
    // 25 frames could cover 10 degrees and only 4.8 are left, so the pole has to stop at exactly 0
    // and not pass it.
    Seconds(0.5f);
    EXPECT_EQ(seesaw->poleAngle, 0.0f);
    EXPECT_EQ(seesaw->state, SeesawItem::State::Blance);

    // This pole has a left end only and gets a single chair. Even a weight of 2 for half a second,
    // enough for a full tilt with both chairs, must not move it.
    host::Object* root = MakeModel("Lonely");
    Child(Child(root->findChild("Model"), "Pole"), "LeftPoint");
    auto* lonely = Ride<SeesawItem>(root, ItemScriptTypeConst::SEESAW);
    auto* chair = Ride<SeesawChairItem>(MakeModel("OnlyChair"), ItemScriptTypeConst::SEESAW_CHAIR, "left");
    Put(lonely, chair);
    Put(chair, Load(2.0f, "Rider"));
    Seconds(0.5f);
    EXPECT_EQ(lonely->poleAngle, 0.0f);
}

// --- swing

class SwingTest : public Playground {
  protected:
    void SetUp() override {
        Playground::SetUp();
        host::Object* root = MakeModel("Swing");
        // The seat hangs below the turning model, so the rider's point moves along with the sway.
        Child(Child(root->findChild("Model"), "Swing", {0.0f, -2.0f}), "SitPoint", {0.0f, 0.1f});
        swing = Ride<SwingItem>(root, ItemScriptTypeConst::SWING);
        rider = Load(1.0f, "Rider");
    }
    float Rotation() const { return Signed(swing->model->localRotation()); }
    SwingItem* swing = nullptr;
    BaseItem* rider = nullptr;
};

TEST_F(SwingTest, SwaysSteadilyWithARiderWhoSitsOnTheSeat) {
    EXPECT_EQ(swing->GetSitPoint(), swing->swing->findChild("SitPoint"));
    ASSERT_TRUE(Put(swing, rider));
    for (int frames : {10, 25, 50, 100, 200}) {
        // Restarts with a new swing and rider, so each frame count is measured from phase 0.
        SetUp();
        Put(swing, rider);
        Frames(frames);
        // Five degrees either way at 1.5 radians a second, which is 0.03 a frame: after 50 frames
        // the angle is 5 * sin(1.5), about 4.99.
        EXPECT_NEAR(Rotation(), 5.0f * std::sin(1.5f * 0.02f * static_cast<float>(frames)), 1e-3f) << frames;
    }
}

TEST_F(SwingTest, DiesDownInHalfSwingsOfFiveThreeAndOneDegreesAfterTheRiderLeaves) {
    Put(swing, rider);
    Frames(134);  // phase 4.02, past pi: it swings on to 2 pi first
    swing->ReleaseAttachItem(rider);
    // The index is the next multiple of pi to reach: 4.02 lies between pi and 2 pi, so it is 2.
    EXPECT_EQ(swing->nextIndex, 2);
    struct Step {
        int frames;
        float amplitude;
    };
    int done = 0;
    // The steady swing needs (2 pi - 4.02) / 0.03, about 76 frames, to reach 2 pi, so the
    // amplitude is still 5 at frame 70 and 3 at 80. The 3 degree half swing ends between frames
    // 130 and 145 and the last one between 155 and 170, so each is shorter than the one before.
    for (const Step& step : {Step{70, 5.0f}, Step{80, 3.0f}, Step{130, 3.0f}, Step{145, 1.0f},
                             Step{155, 1.0f}, Step{170, 0.0f}}) {
        Frames(step.frames - done);
        done = step.frames;
        EXPECT_EQ(swing->shakeAngle, step.amplitude) << step.frames;
        // Checked against the swing's own phase, because the pace changes while it dies down. The
        // amplitude changes at multiples of pi, where the sine is 0, so the seat does not jump.
        EXPECT_NEAR(Rotation(), std::sin(swing->curVal) * step.amplitude, 1e-3f) << step.frames;
    }
    EXPECT_EQ(swing->stopAnimStage, 0);
    EXPECT_NEAR(Rotation(), 0.0f, 1e-3f);
    // Nothing may start the swing again once it has stopped.
    Frames(10);
    EXPECT_NEAR(Rotation(), 0.0f, 1e-3f);
}

TEST_F(SwingTest, ANewRiderWhileItDiesDownFinishesTheSwingBeforeTheSteadyOne) {
    Put(swing, rider);
    Frames(134);
    swing->ReleaseAttachItem(rider);
    // Far enough to be inside the 3 degree half swing, past the change at about frame 76.
    Frames(80);
    ASSERT_EQ(swing->shakeAngle, 3.0f);
    Put(swing, rider);
    // The rider does not bring back the full amplitude at once; the flag marks that the half swing
    // under way is finished first.
    EXPECT_TRUE(swing->isContinueShake);
    // Without a rider this half swing was over within 65 frames from here; with one it is still
    // going after 100.
    Frames(100);
    EXPECT_EQ(swing->shakeAngle, 3.0f);
    // The half swing ends within these 30 frames. The amplitude then goes straight back to 5, and
    // the flag is cleared.
    Frames(30);
    EXPECT_EQ(swing->shakeAngle, 5.0f);
    EXPECT_FALSE(swing->isContinueShake);
}

// --- slide

TEST_F(Playground, ASlideLetsWhatIsAboveItsFootGlideDownTheCurve) {
    auto* slide = Ride<SlideItem>(MakeModel("Slide"), ItemScriptTypeConst::SLIDE, "left");
    // With "left" the curve rises to the right of the foot at x = 1, so 0.5 lies before it and
    // gets the foot's own height.
    EXPECT_EQ(slide->GetSlideY({1.0f, 2.0f}, 0.5f), 2.0f);
    // The height is 0.4 * d^1.5 above the foot, d being the distance from it: one unit gives 0.4.
    EXPECT_NEAR(slide->GetSlideY({1.0f, 2.0f}, 2.0f), 2.4f, 1e-5f);
    auto* mirrored = Ride<SlideItem>(MakeModel("Mirrored"), ItemScriptTypeConst::SLIDE);
    // Without the parameter the curve rises to the left. x = -3 is 4 units from the foot, and
    // 4^1.5 = 8.
    EXPECT_NEAR(mirrored->GetSlideY({1.0f, 2.0f}, -3.0f), 2.0f + 0.4f * 8.0f, 1e-4f);
    EXPECT_EQ(mirrored->GetSlideY({1.0f, 2.0f}, 1.5f), 2.0f);

    BaseItem* rider = Load(0.5f, "Rider");
    Put(slide, rider);
    // One unit from the slide's foot at 0 the curve is 0.4 high, so the rider starts right on it.
    rider->SetPosition(1.0f, 0.4f);
    Frames(2);
    EXPECT_EQ(rider->CurMoveAnimType(), BaseItem::MoveAnimType::Slide);
    EXPECT_LT(rider->GetPosition().x, 1.0f);
    // 42 frames in total, or 0.84 s, are enough to glide down and come to rest at the foot.
    Frames(40);
    EXPECT_TRUE(rider->IsStatic());
    EXPECT_NEAR(rider->GetPosition().x, 0.0f, 0.05f);
    EXPECT_NEAR(rider->GetPosition().y, 0.0f, 0.01f);

    // Left of the foot the curve is flat: the item drops to the foot's height at once.
    BaseItem* early = Load(0.5f, "Early");
    Put(slide, early);
    early->SetPosition(-1.0f, 0.5f);
    Frames(3);
    EXPECT_TRUE(early->IsStatic());
    EXPECT_NEAR(early->GetPosition().y, 0.0f, 1e-4f);
}

// --- spring rides

class KiddieRideTest : public Playground {
  protected:
    void SetUp() override {
        Playground::SetUp();
        host::Object* root = MakeModel("Ride", {.front = true, .back = true, .platformAreas = {}});
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "SitPoint", {0.0f, 1.0f});
        Child(modelObject, "Spring");
        ride = Ride<KiddieRideItem>(root, ItemScriptTypeConst::KIDDIE_RIDE);
        rider = Load(1.0f, "Rider");
    }
    // The seat rests at a height of 1 in its model, so this is how far the bounce has raised it.
    float Lift() const { return ride->sitPoint->localPosition().y - 1.0f; }
    KiddieRideItem* ride = nullptr;
    BaseItem* rider = nullptr;
};

TEST_F(KiddieRideTest, BouncesItsRiderWithItsTuneAndSettlesWhenTheRiderLeaves) {
    ASSERT_TRUE(Put(ride, rider));
    EXPECT_EQ(Loop(ride), "sound_kiddie_ride");
    struct Sample {
        int frames;
        float lift;
    };
    int done = 0;
    // The seat moves 0.005 a frame up to 0.1 and back, about 40 frames a bounce. The tolerance of
    // 0.006 allows for one frame of delay, as at frame 41.
    for (const Sample& s :
         {Sample{10, 0.05f}, Sample{20, 0.1f}, Sample{30, 0.05f}, Sample{41, 0.0f}, Sample{51, 0.05f}}) {
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(Lift(), s.lift, 0.006f) << s.frames;
        EXPECT_NEAR(ride->frontMask->localPosition().y, s.lift, 0.006f);
        // The spring stretches by twice the lift, 1.2 at the top, so its tolerance is doubled as
        // well.
        EXPECT_NEAR(ride->spring->localScale().y, 1.0f + 2.0f * s.lift, 0.012f);
    }
    ride->ReleaseAttachItem(rider);
    // The state and the tune change with the release itself; the seat is given 25 frames to come
    // down to exactly its rest height.
    EXPECT_EQ(ride->state, KiddieRideItem::State::Static);
    EXPECT_EQ(Loop(ride), "");
    Frames(25);
    EXPECT_EQ(Lift(), 0.0f);
}

TEST_F(KiddieRideTest, ATapOnTheEmptyRideBouncesItTwiceAndATapWithARiderChangesNothing) {
    ride->QuicklyTouch(touch);
    EXPECT_EQ(ride->state, KiddieRideItem::State::Shake);
    EXPECT_EQ(Loop(ride), "sound_kiddie_ride");
    // Two bounces take about 80 frames, so the ride still moves at 75 and has stopped by 85.
    Frames(75);
    EXPECT_EQ(ride->state, KiddieRideItem::State::Shake);
    Frames(10);
    EXPECT_EQ(ride->state, KiddieRideItem::State::Static);
    EXPECT_EQ(ride->clickShakeNum, 2.0f);
    EXPECT_EQ(Loop(ride), "");

    Put(ride, rider);
    ride->QuicklyTouch(touch);
    EXPECT_FALSE(ride->isClickShake);
    // Longer than the two bounces of a tap: with a rider aboard the tap must not put an end to the
    // ride.
    Frames(150);
    EXPECT_EQ(ride->state, KiddieRideItem::State::Shake);
}

TEST_F(Playground, TheCirclingRideTakesOneRiderAndCirclesIt) {
    host::Object* root = MakeModel("RideB", {.front = true, .back = false, .platformAreas = {}});
    host::Object* modelObject = root->findChild("Model");
    Child(modelObject, "SitPoint", {0.0f, 1.0f});
    Child(modelObject, "Spring");
    // The mask starts away from zero, which shows that the circling is added to its starting place
    // and does not replace it.
    Child(modelObject, "BackMask", {0.2f, 0.0f});
    auto row = Row("rideB");
    row->scriptType = ItemScriptTypeConst::KIDDIE_RIDE_B;
    row->canSit = true;
    auto* ride = Add(Build<KiddieRideBItem>(root, row));
    EXPECT_TRUE(ride->CanSit());
    BaseItem* rider = Load(1.0f, "Rider");
    ASSERT_TRUE(Put(ride, rider));
    EXPECT_FALSE(ride->CanSit());
    // The ride holds one rider, so the second is refused and the list of children stays at one.
    EXPECT_FALSE(Put(ride, Load(1.0f, "Second")));
    EXPECT_EQ(ride->childItems.size(), 1u);
    EXPECT_EQ(Loop(ride), "sound_kiddie_ride");
    // The values are frame totals, and each round runs 13 frames more.
    for (int frames : {13, 26}) {
        SCOPED_TRACE(frames);
        Frames(13);
        // The circle starts at a quarter turn and goes on by 0.06 radians a frame. After 13 frames
        // the angle is about 2.35, which puts the seat at x = 0.043 and y = 0.958.
        const float angle = std::numbers::pi_v<float> / 2.0f + 0.06f * static_cast<float>(frames);
        EXPECT_NEAR(ride->sitPoint->localPosition().x, 0.06f * std::sin(angle), 1e-4f);
        EXPECT_NEAR(ride->sitPoint->localPosition().y, 1.0f + 0.06f * std::cos(angle), 1e-4f);
        EXPECT_NEAR(ride->backSprite->localPosition().x, 0.2f + 0.06f * std::sin(angle), 1e-4f);
        EXPECT_NEAR(ride->spring->localScale().y, 1.0f + 0.1f * std::cos(angle), 1e-4f);
    }
    ride->ReleaseAttachItem(rider);
    EXPECT_EQ(Loop(ride), "");
    // The seat is back at its exact place without a frame having run, unlike the bouncing ride,
    // which is given time to settle.
    EXPECT_EQ(ride->sitPoint->localPosition().x, 0.0f);
    EXPECT_EQ(ride->sitPoint->localPosition().y, 1.0f);
    EXPECT_TRUE(ride->CanSit());
}

// --- trampoline

TEST_F(Playground, APetKeepsHoppingOnTheTrampolineAndTurnsThinAnItemOnlyHops) {
    host::Object* root = MakeModel("Trampoline");
    // Given an object, Frames() adds an animation of that many pictures and lets no time pass.
    Frames(Child(root->findChild("Model"), "Anim"), 4);
    auto* trampoline = Ride<TrampolineItem>(root, ItemScriptTypeConst::TRAMPOLINE);
    AnimalBItem* pet = FatPet();
    ASSERT_EQ(pet->bodyState, Body::Fat);
    ASSERT_TRUE(Put(trampoline, pet));
    Frames(2);
    EXPECT_EQ(pet->CurMoveAnimType(), BaseItem::MoveAnimType::Bounce);
    EXPECT_TRUE(trampoline->anim->isPlaying);
    // 92 frames, or 1.84 s, are too short to slim the pet; the 10 below bring it to 2.04 s. It has
    // to go on hopping in between, as a single hop would end sooner.
    Frames(90);  // hop after hop
    EXPECT_EQ(pet->bodyState, Body::Fat);
    EXPECT_EQ(pet->CurMoveAnimType(), BaseItem::MoveAnimType::Bounce);
    Frames(10);
    EXPECT_EQ(pet->bodyState, Body::Normal);

    // Another child leaving keeps the pet hopping.
    BaseItem* ball = Load(0.5f, "Ball");
    Put(trampoline, ball);
    // The variable now points to a second, fat pet; the first one has already turned thin.
    Put(trampoline, pet = FatPet());
    trampoline->ReleaseAttachItem(ball);
    // The ball was not the target, so its leaving must not clear the pet that is.
    EXPECT_EQ(trampoline->targetItem.get(), pet);
    trampoline->ReleaseAttachItem(pet);
    EXPECT_EQ(trampoline->targetItem.get(), nullptr);

    BaseItem* box = Load(0.5f, "Box");
    Put(trampoline, box);
    // 2.4 s, longer than the pet needed to get thin: a plain item just keeps bouncing.
    Frames(120);
    EXPECT_EQ(box->CurMoveAnimType(), BaseItem::MoveAnimType::Bounce);
}

// --- treadmill

class TreadmillTest : public Playground {
  protected:
    // The saved state is put in the record before Init: 0, 1 and 2 are the three speeds in tap
    // order.
    TreadmillItem* Treadmill(int savedState = 0) {
        host::Object* root = MakeModel("Treadmill", {.platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        // The interval of 0.2 s belongs to speed 1; the treadmill divides it by its current speed.
        Frames(Child(modelObject, "Anim"), 4)->interval = 0.2f;
        host::Object* num = Child(modelObject, "Num");
        for (const char* place : {"0", "1", "2"}) Part(num, place);
        auto row = Row("treadmill");
        row->scriptType = ItemScriptTypeConst::TREADMILL;
        row->canPlaceTypes = std::vector<int>{0};
        auto* item = root->addComponent<TreadmillItem>();
        auto record = Record(row);
        record->state = savedState;
        item->Init(record);
        return Add(item);
    }
};

TEST_F(TreadmillTest, ShowsItsSpeedWithARiderStepsThroughThreeSpeedsAndKeepsItsSetting) {
    TreadmillItem* treadmill = Treadmill();
    EXPECT_EQ(treadmill->speed, 0.4f);
    BaseItem* runner = Load(1.0f, "Runner");
    ASSERT_TRUE(Put(treadmill, runner));
    struct Setting {
        TreadmillItem::State state;
        float speed, interval;
    };
    // A tap goes from A to B to C and back to A. The track's interval is 0.2 / speed, so 0.8 gives
    // 0.25 and 0.4 gives 0.5.
    for (const Setting& s :
         {Setting{TreadmillItem::State::B, 0.8f, 0.25f}, Setting{TreadmillItem::State::C, 1.0f, 0.2f},
          Setting{TreadmillItem::State::A, 0.4f, 0.5f}}) {
        treadmill->QuicklyTouch(touch);
        EXPECT_EQ(treadmill->state, s.state);
        EXPECT_EQ(treadmill->speed, s.speed);
        EXPECT_NEAR(treadmill->trackAnim->interval, s.interval, 1e-5f);
    }
    // One tap on from A makes B, which is saved as 1.
    treadmill->QuicklyTouch(touch);
    JsonValue saved = JsonValue::MakeObject();
    treadmill->PackData(saved);
    ASSERT_NE(saved.Find(AttributeName::STATE), nullptr);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    EXPECT_EQ(Treadmill(1)->state, TreadmillItem::State::B);
    // A saved number outside the three speeds falls back to the first one.
    EXPECT_EQ(Treadmill(7)->state, TreadmillItem::State::A);
}

TEST_F(TreadmillTest, JigglesItsPlatformAndSlimsAPetRunningOnIt) {
    TreadmillItem* treadmill = Treadmill(2);
    // Taken before the rider gets on, as the platform is moved about from then on.
    const host::Vec3 rest = treadmill->platforms.front()->localPosition();
    AnimalBItem* pet = FatPet();
    ASSERT_TRUE(Put(treadmill, pet));
    EXPECT_TRUE(treadmill->trackAnim->isPlaying);
    const auto offset = [&] { return treadmill->platforms.front()->localPosition().x - rest.x; };
    // At speed 1 the platform moves 0.02 a frame, so three frames give 0.06.
    Frames(3);
    EXPECT_NEAR(offset(), 0.06f, 1e-4f);
    // Back and forth between the ends at full speed.
    float least = 0.0f;
    float most = 0.0f;
    // The count starts at 3 for the frames already run. A full trip between -0.1 and 0.1 and back
    // takes 20 frames, so the 37 here touch both ends.
    for (int frame = 3; frame < 40; ++frame) {
        Frames(1);
        least = std::min(least, offset());
        most = std::max(most, offset());
    }
    EXPECT_NEAR(least, -0.1f, 1e-5f);
    EXPECT_NEAR(most, 0.1f, 1e-5f);
    // 95 frames in total are 1.9 s and leave the pet fat; the 10 that follow take it past 2 s and
    // it turns normal.
    Frames(55);
    EXPECT_EQ(pet->bodyState, Body::Fat);
    Frames(10);
    EXPECT_EQ(pet->bodyState, Body::Normal);
    treadmill->ReleaseAttachItem(pet);
    EXPECT_FALSE(treadmill->trackAnim->isPlaying);
    // Getting off puts the platform back at its exact rest position at once, wherever the jiggle
    // had taken it.
    EXPECT_EQ(treadmill->platforms.front()->localPosition().x, rest.x);
}

}  // namespace
}  // namespace items_test
