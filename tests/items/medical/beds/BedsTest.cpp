// The hospital bed (its button raising and flattening it with the occupant, the seat and lie permissions,
// its saved shape), the vital-signs monitor it drives (readouts, the arm, the touch area) and the stretcher.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/medical/beds/BodyDataItem.hpp"
#include "items/medical/beds/SitLieBeDItem.hpp"
#include "items/medical/beds/StretcherItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

// Builds a bed, a monitor and patients out of bare nodes and drives them by touches, attachments
// and simulated time. The bed's row names the monitor by its id, and attaching or releasing a
// patient is what makes the bed look the monitor up and switch its readouts. State changes show at
// once while movement needs frames, so many tests check right after a call and again after
// Seconds. The make functions also store the nodes they create in the fixture's fields, which the
// helpers and checks then read, so the item must be made before a helper that uses its nodes.
class Beds : public MedicalFixture {
  protected:
    // The child nodes and the record's state are complete before Init, which reads the saved
    // shape: 0 is the flat bed, 1 the raised one. The button, front and back fields are
    // overwritten by each call, so they belong to the bed made last.
    SitLieBeDItem* MakeBed(int state = 0) {
        host::Object* root = MakeModel("Bed");
        host::Object* bedModel = root->findChild("Model");
        front = Frames(Child(bedModel, "Front"), 3);
        back = Frames(Child(bedModel, "Back"), 3);
        button = Button(bedModel, "BtnConfirm", {1.0f, 0.5f});
        Child(bedModel, "LiePoint", {0.0f, 0.6f});
        Child(bedModel, "SitPoint");
        auto row = Row("bed");
        row->scriptType = 117;
        row->canSit = true;
        row->sitType = static_cast<std::uint8_t>(ItemData::SIT_TYPE::Point);
        row->lieType = 1;
        // The id of the row that MakeMonitor uses; the bed finds its monitor by it.
        row->scriptParams = "monitor";
        // The order matters: the first sound goes with flattening the bed, the second with raising
        // it.
        row->quicklyClickSound = std::vector<std::string>{"sound_bed_down", "sound_bed_up"};
        auto record = Record(row);
        record->state = state;
        auto* bed = root->addComponent<SitLieBeDItem>();
        bed->Init(record);
        return Add(bed);
    }

    // The second pole hangs under the first one's sprite and "Point" under the second's, so
    // turning either pole carries everything further out along. The screen is a child of the model
    // instead and has to be moved after the arm's end.
    BodyDataItem* MakeMonitor(int state = 0) {
        host::Object* root = MakeModel("Monitor");
        monitorModel = root->findChild("Model");
        Digits(monitorModel);
        host::Object* pole1 = Child(monitorModel, "Pole1");
        host::Object* pole2 = Child(Child(pole1, "Sprite"), "Pole2", {1.0f, 0.0f});
        Child(Child(pole2, "Sprite"), "Point", {1.0f, 0.0f});
        screenObject = Child(monitorModel, "Displayer");
        Child(screenObject, "Sprite");
        Displays(screenObject, 3);
        ecg = Frames(Child(screenObject, "ECG"), 3);
        auto row = Row("monitor");
        row->scriptType = 118;
        auto record = Record(row);
        record->state = state;
        auto* monitor = root->addComponent<BodyDataItem>();
        monitor->Init(record);
        return Add(monitor);
    }

    // TouchDown decides by touch.curPos whether the button was hit, so the point is set to the
    // button's world position first. It needs a bed from MakeBed, since button is null until then.
    void PressButton(SitLieBeDItem* bed) {
        touch.curPos = {button->position().x, button->position().y};
        bed->TouchDown(touch);
    }
    // An angle in (-180, 180].
    static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
    void Tap(BodyDataItem* monitor) { monitor->QuicklyTouch(touch); }
    std::string AllShown() const {
        return Shown(screenObject, 1) + " " + Shown(screenObject, 2) + " " + Shown(screenObject, 3);
    }
    // Fresh readouts are drawn from 70 to 88, narrower than the 60 to 99 they may wander in later.
    // Call it right after the event that draws them, before frames run and let them drift out.
    void ExpectFreshReadouts(const BodyDataItem* monitor) {
        for (int value : monitor->screen.readouts.Values()) {
            EXPECT_GE(value, 70);
            EXPECT_LE(value, 88);
        }
    }

    FrameAnimation* front = nullptr;
    FrameAnimation* back = nullptr;
    host::Object* button = nullptr;
    host::Object* monitorModel = nullptr;
    host::Object* screenObject = nullptr;
    FrameAnimation* ecg = nullptr;
};

TEST_F(Beds, TheButtonRaisesTheBedAndSeatsTheLyingPatientGlidingDownWithCollidersOff) {
    SitLieBeDItem* bed = MakeBed();
    EXPECT_EQ(button->layer(), LayerConst::ITEM_CHECK_AREA);
    // "SitPoint" was created at height 0 of the model. Setting up the bed moves it 1.102 above the
    // lie point, to 0.6 + 1.102 = 1.702.
    EXPECT_NEAR(bed->sitPoint->localPosition().y, 0.6f + 1.102f, 1e-5f);
    BaseItem* patient = Patient("patient");
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::LieCenter, true));

    PressButton(bed);
    EXPECT_TRUE(SoundsAndPool::Played("sound_bed_up"));
    // State, attach type and parent change within the press itself; only the patient's position
    // and the bed's pictures take time.
    EXPECT_EQ(bed->state, SitLieBeDItem::State::Sit);
    EXPECT_EQ(patient->attachType, BaseItem::AttachType::Sit);
    EXPECT_EQ(patient->parentItem.get(), bed);
    EXPECT_TRUE(front->isPlaying);
    // The patient's collider stays off for the whole glide and comes back on at its end.
    EXPECT_FALSE(patient->coll->enabled());
    // Seated on the sit point, 0.852 above where it lay, it glides down by that in 0.25 s.
    const float startY = patient->object().localPosition().y;
    // Measured from the sit point, -1.102 is the height of the lie point (1.702 - 1.102 = 0.6), so
    // the patient starts where it lay and does not jump.
    EXPECT_NEAR(startY, -1.102f, 1e-4f);
    // Six frames of 0.02 s end in the middle of the glide. The bed then refuses both sitting and
    // lying, although its state already says Sit.
    Seconds(0.12f);
    EXPECT_FALSE(bed->CanSit());
    EXPECT_FALSE(bed->CanLie());
    // Eight more frames make 0.28 s in all, just past the 0.25 s of the glide.
    Seconds(0.16f);
    EXPECT_NEAR(patient->object().localPosition().y, -0.852f, 1e-5f);
    EXPECT_TRUE(patient->coll->enabled());
    EXPECT_FALSE(bed->isChanging);
    // The bed lets go of the character it was moving once the change is over.
    EXPECT_FALSE(bed->character);

    // Flattening lies the patient down again, gliding to the lie point.
    ForgetSounds();
    PressButton(bed);
    EXPECT_TRUE(SoundsAndPool::Played("sound_bed_down"));
    EXPECT_EQ(patient->attachType, BaseItem::AttachType::LieCenter);
    Seconds(0.3f);
    // Zero is the lie point itself, now that the patient is attached there again.
    EXPECT_NEAR(patient->object().localPosition().y, 0.0f, 1e-5f);
    EXPECT_EQ(bed->state, SitLieBeDItem::State::Lie);
}

TEST_F(Beds, PressesOffTheButtonOrDuringAChangeDoNothingAndAnEmptyBedStillChanges) {
    SitLieBeDItem* bed = MakeBed();
    // Far from the button, which sits at (1, 0.5) of the model.
    touch.curPos = {-3.0f, -3.0f};
    bed->TouchDown(touch);
    EXPECT_FALSE(bed->isChanging);
    EXPECT_EQ(bed->state, SitLieBeDItem::State::Lie);

    PressButton(bed);
    EXPECT_TRUE(bed->isChanging);
    EXPECT_EQ(bed->state, SitLieBeDItem::State::Sit);
    // A second press accepted during the change would flip the state back to Lie, so finding Sit
    // again shows that it was dropped.
    PressButton(bed);
    EXPECT_EQ(bed->state, SitLieBeDItem::State::Sit);
    // Nobody lies on this bed, so the end of the change must not depend on a patient's glide
    // finishing.
    Seconds(0.3f);
    EXPECT_FALSE(bed->isChanging);
}

TEST_F(Beds, LyingNeedsAFlatFreeBedAndSittingARaisedOne) {
    SitLieBeDItem* bed = MakeBed();
    EXPECT_TRUE(bed->CanLie());
    EXPECT_FALSE(bed->CanSit());
    BaseItem* patient = Patient("patient");
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::LieCenter, true));
    EXPECT_FALSE(bed->CanLie());
    // With the bed free again, the refusal to lie after the press can only come from its raised
    // shape.
    bed->ReleaseAttachItem(patient);

    PressButton(bed);
    Seconds(0.3f);
    EXPECT_FALSE(bed->CanLie());
    EXPECT_TRUE(bed->CanSit());
}

TEST_F(Beds, TheShapeIsSavedAndARaisedBedIsBuiltRaised) {
    SitLieBeDItem* bed = MakeBed(1);
    EXPECT_EQ(bed->state, SitLieBeDItem::State::Sit);
    // Frame 2 is the last of three. No frame has run since Init, so the raised pictures are set
    // directly and not reached by playing.
    EXPECT_EQ(front->curFrame, 2);
    EXPECT_EQ(back->curFrame, 2);
    JsonValue obj = JsonValue::MakeObject();
    bed->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
}

TEST_F(Beds, AnOccupiedBedRunsItsMonitorUntilTheLastOfTwoPatientsLeaves) {
    // The monitor exists before the bed takes its first patient, so that first attachment already
    // finds it.
    BodyDataItem* monitor = MakeMonitor();
    SitLieBeDItem* bed = MakeBed();
    BaseItem* first = Patient("first");
    BaseItem* second = Patient("second");

    ASSERT_TRUE(bed->AttachItem(first, DepthType::Front, BaseItem::AttachType::LieCenter, true));
    EXPECT_TRUE(monitor->isShowNum);
    ExpectFreshReadouts(monitor);
    EXPECT_TRUE(ecg->isPlaying);
    EXPECT_TRUE(monitor->audioPlayer);

    // The readouts wander between 60 and 99.
    const std::string before = AllShown();
    // A hundred frames give the readouts time to change; afterwards only the wide limits MIN_NUM
    // and MAX_NUM hold.
    Seconds(2.0f);
    EXPECT_NE(AllShown(), before);
    for (int value : monitor->screen.readouts.Values()) {
        EXPECT_GE(value, BodyDataItem::MIN_NUM);
        EXPECT_LE(value, BodyDataItem::MAX_NUM);
    }

    // A second one on the bed draws fresh readouts and restarts the trace.
    Frames(2);
    ASSERT_TRUE(bed->AttachItem(second, DepthType::Front, BaseItem::AttachType::Place, false));
    ExpectFreshReadouts(monitor);
    // The wander timer starts again from zero with the new draw, and no frame has run since.
    EXPECT_EQ(monitor->screen.readouts.timer, 0.0f);

    // The one who switched the monitor on leaves first. The second patient is still on the bed, so
    // readouts and sound must carry on.
    bed->ReleaseAttachItem(first);
    EXPECT_TRUE(monitor->isShowNum);
    EXPECT_TRUE(monitor->audioPlayer);
    bed->ReleaseAttachItem(second);
    EXPECT_FALSE(monitor->isShowNum);
    // Switched off, each of the three displays shows two zeros instead of its last value.
    EXPECT_EQ(AllShown(), "00 00 00");
    EXPECT_FALSE(ecg->isPlaying);
    EXPECT_FALSE(monitor->audioPlayer);
}

TEST_F(Beds, ABedWhoseMonitorIdMatchesNoItemDrivesNone) {
    SitLieBeDItem* bed = MakeBed();
    // Attaching succeeds without a monitor too; the bed's reference to it just stays empty.
    ASSERT_TRUE(bed->AttachItem(Patient("patient"), DepthType::Front, BaseItem::AttachType::LieCenter, true));
    EXPECT_FALSE(bed->bodyDataDisplayer);
    // A monitor that comes later is found on the next change.
    BodyDataItem* monitor = MakeMonitor();
    ASSERT_TRUE(bed->AttachItem(Patient("visitor"), DepthType::Front, BaseItem::AttachType::Place, false));
    // The failed lookup was not final: the next attachment searches again and fills the reference.
    EXPECT_EQ(bed->bodyDataDisplayer.get(), monitor);
    EXPECT_TRUE(monitor->isShowNum);
}

TEST_F(Beds, TheArmOutBlanksTheScreenBackInDrawsNewReadoutsAndTheTouchAreaFollowsEachTap) {
    BodyDataItem* monitor = MakeMonitor();
    // The touch area has one offset for each arm position. It changes at the tap, before the arm
    // has moved.
    EXPECT_EQ(monitor->coll->offset(), (host::Vec2{1.45f, -0.52f}));
    EXPECT_FLOAT_EQ(Signed(monitor->pole1->localRotation()), -45.0f);
    // Switches the readouts on directly, as no bed takes part here.
    monitor->IsShowNum(true);

    Tap(monitor);
    EXPECT_EQ(monitor->state, BodyDataItem::State::Extend);
    EXPECT_EQ(monitor->coll->offset(), (host::Vec2{0.9f, -0.48f}));
    EXPECT_EQ(AllShown(), "00 00 00");
    EXPECT_FALSE(monitor->audioPlayer);
    // A tap while the arm moves is ignored.
    Seconds(0.5f);
    // The arm is half a second into its move. If this tap counted, the state would leave Extend.
    Tap(monitor);
    EXPECT_EQ(monitor->state, BodyDataItem::State::Extend);
    // 1.1 s after the first tap the arm has come to rest, and the monitor takes taps again.
    Seconds(0.6f);
    EXPECT_EQ(monitor->anim, BodyDataItem::Anim::Static);
    // Signed makes the angles comparable: a rotation held as 300 reads as 300 - 360 = -60.
    EXPECT_FLOAT_EQ(Signed(monitor->pole1->localRotation()), -60.0f);
    EXPECT_FLOAT_EQ(Signed(monitor->pole2->localRotation()), 100.0f);
    const host::Vec3 end = monitor->point->position();
    // The screen hangs at a fixed distance from the arm's end, 0.27 to the right and 0.42 below.
    EXPECT_NEAR(screenObject->position().x, end.x + 0.27f, 1e-5f);
    EXPECT_NEAR(screenObject->position().y, end.y - 0.42f, 1e-5f);
    // Stretched out, the readouts do not wander.
    Seconds(0.5f);
    EXPECT_EQ(AllShown(), "00 00 00");

    Tap(monitor);
    EXPECT_EQ(monitor->coll->offset(), (host::Vec2{1.45f, -0.52f}));
    // New values and the sound are there at the tap itself; they do not wait until the arm is back
    // in.
    ExpectFreshReadouts(monitor);
    EXPECT_TRUE(monitor->audioPlayer);
}

TEST_F(Beds, TheArmIsBuiltAsSaved) {
    BodyDataItem* monitor = MakeMonitor(1);
    // No frame runs after Init, so a saved state of 1 sets pole angle and touch area at once,
    // without the move.
    EXPECT_FLOAT_EQ(Signed(monitor->pole1->localRotation()), -60.0f);
    EXPECT_EQ(monitor->coll->offset(), (host::Vec2{0.9f, -0.48f}));
    JsonValue obj = JsonValue::MakeObject();
    monitor->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
}

TEST_F(Beds, AStretcherGoesOnlyIntoTheCarsLoadSpaceOrAnElevator) {
    auto* stretcher = Add(MakePlain<StretcherItem>("stretcher", Row("stretcher")));
    struct Case {
        int scriptType;
        bool placed;
    };
    // Types 154 and 73 take the stretcher. 117 is the bed's own script type from MakeBed and is
    // refused, like 0.
    for (const Case& c : {Case{154, true}, Case{73, true}, Case{0, false}, Case{117, false}}) {
        SCOPED_TRACE(c.scriptType);
        auto row = Row("target");
        // The targets differ in nothing but this value, so the answer rests on the script type.
        row->scriptType = c.scriptType;
        BaseItem* target = Add(MakePlain("target", row));
        EXPECT_EQ(stretcher->CanPlaceOnItem(target), c.placed);
    }
}

}  // namespace
}  // namespace items_test
