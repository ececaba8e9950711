// The CT station (console presses, the bed's slide, the readouts while something lies on the bed in the
// ring) and the scanner station (the head's box, the pole, the saved positions, the vibrating platform).
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/medical/scanners/CTBedItem.hpp"
#include "items/medical/scanners/CTItem.hpp"
#include "items/medical/scanners/ScannerDisplayerItem.hpp"
#include "items/medical/scanners/ScannerItem.hpp"
#include "items/medical/scanners/VibratorItem.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

// Pairs a console with a bed in one scene. The console has four number displays, a heart trace and
// a button with separate pictures for down and up, and no test links it to the bed: the two work
// together because both are in the scene.
class CTStation : public MedicalFixture {
  protected:
    // The displays, trace and button children are hung on the model before the console is built,
    // so that they exist when it is set up.
    void SetUp() override {
        MedicalFixture::SetUp();
        host::Object* root = MakeModel("CT");
        consoleModel = root->findChild("Model");
        Digits(consoleModel);
        Displays(consoleModel, 4);
        ecg = Frames(Child(consoleModel, "ECG"), 3);
        host::Object* btn = Child(consoleModel, "BtnConfirm");
        down = Child(btn, "Down");
        up = Child(btn, "Up");
        auto row = Row("ct");
        row->scriptType = 128;
        console = Add(Build<CTItem>(root, row));
        auto bedRow = Row("ct_bed");
        bedRow->scriptType = 129;
        bed = Add(Build<CTBedItem>(MakeModel("CTBed"), bedRow));
    }

    // A full press and release with no frame in between, for tests that care about the bed rather
    // than the button's pictures.
    void Press() {
        console->TouchDown(touch);
        console->TouchUp(touch);
    }
    // Reads the model's local x, because the slide moves the model within the item.
    float BedX() const { return bed->model->localPosition().x; }
    // Joins the four displays with a space after each, so a console at rest reads "00 00 00 00 "
    // with the trailing space.
    std::string AllShown() const {
        std::string text;
        for (int i = 1; i <= 4; ++i) text += Shown(consoleModel, i) + " ";
        return text;
    }

    host::Object* consoleModel = nullptr;
    host::Object* down = nullptr;
    host::Object* up = nullptr;
    FrameAnimation* ecg = nullptr;
    CTItem* console = nullptr;
    CTBedItem* bed = nullptr;
};

// The bed starts on the press itself, but its state stays Running until the slide ends, and that
// state is what turns the second press away.
TEST_F(CTStation, APressSlidesTheBedInWithinASecondAndASecondPressMeanwhileIsRefused) {
    console->TouchDown(touch);
    EXPECT_TRUE(down->activeSelf());
    EXPECT_FALSE(up->activeSelf());
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::CT_BED_1));
    console->TouchUp(touch);
    EXPECT_FALSE(down->activeSelf());
    EXPECT_TRUE(up->activeSelf());
    EXPECT_EQ(bed->state, CTBedItem::State::Running);

    Seconds(0.5f);
    EXPECT_NEAR(BedX(), -0.9f, 0.05f);
    // The first press already played the bed's sound; without forgetting it, the check that the
    // refused press plays none would fail.
    ForgetSounds();
    // A refused press still moves the button and clicks. The error sound comes on top of the
    // click, in place of the bed's sound.
    console->TouchDown(touch);
    EXPECT_TRUE(down->activeSelf());
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::CT_BED_1));
    console->TouchUp(touch);
    EXPECT_EQ(bed->state, CTBedItem::State::Running);

    // With the 0.5 s before, 1.1 s have passed, a little more than the slide needs. The exact end
    // position shows that the refused press neither turned the bed round nor lengthened the slide.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(BedX(), bed->LEFT_X);
    EXPECT_FALSE(bed->isPlayAnim);
    // An empty bed in the ring does not run the console.
    EXPECT_FALSE(console->isRunning);

    // Once the bed is in, the same button sends it out. Its state goes back to Static only after
    // it has reached RIGHT_X.
    Press();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(BedX(), bed->RIGHT_X);
    EXPECT_EQ(bed->state, CTBedItem::State::Static);
}

// The bed is slid in empty first, so the attach alone starts the console here. Two items then lie
// on the bed to tell the departure of one from that of the last.
TEST_F(CTStation, APatientInTheRingRunsTheReadoutsUntilTheLastItemLeaves) {
    Press();
    Seconds(1.1f);
    BaseItem* patient = Patient("patient");
    BaseItem* pillow = Add(MakePlain("pillow", Row("pillow")));
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(console->isRunning);
    EXPECT_TRUE(ecg->isPlaying);
    // Each pair is the lowest start and the first value above the range, so the first readout
    // begins somewhere from 10 to 29. The checks below use at least and less than to match.
    const int starts[4][2] = {{10, 30}, {30, 60}, {60, 90}, {10, 89}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GE(console->screen.readouts.Value(i), starts[i][0]);
        EXPECT_LT(console->screen.readouts.Value(i), starts[i][1]);
    }
    ASSERT_TRUE(bed->AttachItem(pillow, DepthType::Front, BaseItem::AttachType::Place, false));

    // The readouts wander every 0.2 s, by at most 2, never beyond 0 to 99.
    const std::string before = AllShown();
    // Two seconds hold about ten steps of 0.2 s. All four displays are compared as one text, so it
    // is enough that one of them has changed.
    Seconds(2.0f);
    EXPECT_NE(AllShown(), before);
    for (int value : console->screen.readouts.Values()) {
        EXPECT_GE(value, CTItem::MIN_NUM);
        EXPECT_LE(value, CTItem::MAX_NUM);
    }

    // The patient goes first and the pillow stays: the console must go on for whatever still lies
    // there, not just for the item that started it.
    bed->ReleaseAttachItem(patient);
    EXPECT_TRUE(console->isRunning);
    // With the bed empty the stop takes effect within the call: the displays read zero and the
    // trace stands still without another frame.
    bed->ReleaseAttachItem(pillow);
    EXPECT_FALSE(console->isRunning);
    EXPECT_EQ(AllShown(), "00 00 00 00 ");
    EXPECT_FALSE(ecg->isPlaying);
}

// Covers both ends of the slide. The console counts a bed on its way in as already in the ring,
// and a bed on its way out as already gone.
TEST_F(CTStation, TheConsoleStopsAsSoonAsTheBedStartsOutAndAPatientPutOnWhileSlidingInStartsIt) {
    BaseItem* patient = Patient("patient");
    Press();
    // At 0.3 s the bed is still moving, so the attach must start the console without waiting for
    // the slide to end.
    Seconds(0.3f);
    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(console->isRunning);
    Seconds(1.0f);
    EXPECT_TRUE(console->isRunning);
    // No time passes between this press and the checks, so the console has to stop on the press
    // and not at the end of the way out.
    Press();
    EXPECT_FALSE(console->isRunning);
    EXPECT_EQ(AllShown(), "00 00 00 00 ");
}

TEST_F(CTStation, AConsoleWithoutABedOnlyPressesItsButtonAndABedWithoutAConsoleOnlySlides) {
    // Both are taken out of the scene before their first use, so neither can find the other. The
    // objects themselves live on and are driven directly.
    scene.Forget(bed);
    scene.Forget(console);
    console->TouchDown(touch);
    EXPECT_TRUE(down->activeSelf());
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::CT_BED_1));
    console->TouchUp(touch);
    EXPECT_FALSE(console->bed);

    // With no console to pass the press on, the bed's own entry point is called. It slides as
    // usual, and the patient on it must not reach the console, which still exists.
    bed->ClickButton();
    ASSERT_TRUE(bed->AttachItem(Patient("patient"), DepthType::Front, BaseItem::AttachType::Place, false));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(BedX(), bed->LEFT_X);
    EXPECT_FALSE(console->isRunning);
}

// Makes heads and screens separately, each from a fresh row or from a record read back, so that
// one test can set up a station and then its restored copy.
class ScannerStation : public MedicalFixture {
  protected:
    // The Pole child sits at local (0.5, 0) before Init. That 0.5 is the base from which the pole
    // positions in the tests are worked out.
    ScannerItem* MakeHead(std::shared_ptr<ItemArchiveData> record = nullptr) {
        host::Object* root = MakeModel("Scanner");
        Child(root->findChild("Model"), "Pole", {0.5f, 0.0f});
        auto* head = root->addComponent<ScannerItem>();
        head->Init(record ? record : Record(HeadRow()));
        return Add(head);
    }
    // Each call points image at the newest screen's picture, so checks made after a second call
    // read that screen and no longer the first.
    ScannerDisplayerItem* MakeScreen(std::shared_ptr<ItemArchiveData> record = nullptr) {
        host::Object* root = MakeModel("ScannerScreen");
        image = Child(root->findChild("Model"), "Displayer", {0.2f, 0.1f});
        image->addComponent<host::SpriteRenderer>();
        auto* screen = root->addComponent<ScannerDisplayerItem>();
        screen->Init(record ? record : Record(ScreenRow()));
        return Add(screen);
    }
    std::shared_ptr<ItemData> HeadRow() {
        auto row = Row("scanner");
        row->scriptType = 71;
        return row;
    }
    std::shared_ptr<ItemData> ScreenRow() {
        auto row = Row("scanner_screen");
        row->scriptType = 72;
        return row;
    }
    // Presses at one point and moves to another without letting go. Nothing is released, so the
    // checks that follow see the head as it stands in mid-touch.
    void Drag(ScannerItem* head, host::Vec2 from, host::Vec2 to) {
        touch.curPos = from;
        head->TouchDown(touch);
        touch.curPos = to;
        head->TouchMove(touch);
    }
    static host::Vec3 LocalOf(host::Object* object) { return object->localPosition(); }

    host::Object* image = nullptr;
};

// The head's local x is held from -1 to 0 and its y from -0.5 to 1.7. The pole stands at 0.5 minus
// the head's x: with the head at -0.4 it is at 0.9, and at the far left it is at 1.5. Height does
// not move it.
TEST_F(ScannerStation, TheHeadMovesOnlyWithinItsBoxAndThePoleMovesTheOtherWay) {
    ScannerItem* head = MakeHead();
    host::Object* pole = head->pole.get();
    // The tolerance is a hundredth of the expected depth, so a pole left at depth 0 would fail.
    EXPECT_NEAR(LocalOf(pole).z, 0.00001f, 1e-7f);

    struct Case {
        host::Vec2 to;
        host::Vec2 head;
        float poleX;
    };
    const Case cases[] = {
        {{5.0f, 0.0f}, {0.0f, 0.0f}, 0.5f},   {{-5.0f, 0.0f}, {-1.0f, 0.0f}, 1.5f},
        {{-0.4f, 0.6f}, {-0.4f, 0.6f}, 0.9f}, {{0.0f, 5.0f}, {0.0f, 1.7f}, 0.5f},
        {{0.0f, -5.0f}, {0.0f, -0.5f}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        // Puts the head back at its origin, so that a case does not depend on where the one before
        // it ended.
        head->model->setLocalPosition({0.0f, 0.0f, 0.0f});
        Drag(head, {0.0f, 0.0f}, c.to);
        EXPECT_NEAR(LocalOf(head->model.get()).x, c.head.x, 1e-5f);
        EXPECT_NEAR(LocalOf(head->model.get()).y, c.head.y, 1e-5f);
        EXPECT_NEAR(LocalOf(pole).x, c.poleX, 1e-5f);
    }
    // A press is no drag and makes no sound.
    EXPECT_FALSE(head->isDrag);
    EXPECT_TRUE(AudioManager::Instance().playTimes.empty());
}

TEST_F(ScannerStation, TheScreenImageFollowsTheHeadScaledTheOtherWayAndIsLitOrDark) {
    ScannerItem* head = MakeHead();
    ScannerDisplayerItem* screen = MakeScreen();
    Drag(head, {0.0f, 0.0f}, {-5.0f, 1.0f});
    // The head was made before the screen and nobody joined them, so the head must look for a
    // screen when it needs one rather than only when it is set up.
    EXPECT_EQ(head->displayer.get(), screen);
    EXPECT_NEAR(LocalOf(image).x, 0.2f + 0.3f, 1e-5f);
    EXPECT_NEAR(LocalOf(image).y, 0.1f - 0.91f, 1e-5f);
    EXPECT_EQ(LocalOf(image).z, 0.0f);

    screen->IsShowDisplayer(true);
    EXPECT_EQ(image->getComponent<host::SpriteRenderer>()->color32(), (host::Color32{255, 255, 255, 255}));
    // Dark means tinted opaque black: the alpha stays at 255 and the picture remains in place.
    screen->IsShowDisplayer(false);
    EXPECT_EQ(image->getComponent<host::SpriteRenderer>()->color32(), (host::Color32{0, 0, 0, 255}));
}

// Takes both items through their saved form at (-0.25, 0.5), inside the head's box so that no
// limit changes the numbers.
TEST_F(ScannerStation, HeadAndScreenPositionsReadBackAndAHeadSavedAtRestKeepsItsTemplatePosition) {
    ScannerItem* head = MakeHead();
    Drag(head, {0.0f, 0.0f}, {-0.25f, 0.5f});
    ScannerDisplayerItem* screen = MakeScreen();
    screen->SetRelativePosition(-0.25f, 0.5f);

    JsonValue headObj = JsonValue::MakeObject();
    head->PackData(headObj);
    // Positions are saved as text with three decimals, so a reload matches to the nearest
    // thousandth.
    EXPECT_EQ(headObj.Find(AttributeName::MODEL_X)->AsText(), "-0.250");
    EXPECT_EQ(headObj.Find(AttributeName::MODEL_Y)->AsText(), "0.500");
    std::string problems;
    auto headRecord = BaseItem::UnpackData(headObj, HeadRow(), problems);
    ScannerItem* restored = MakeHead(headRecord);
    EXPECT_NEAR(LocalOf(restored->model.get()).x, -0.25f, 1e-5f);
    EXPECT_NEAR(LocalOf(restored->model.get()).y, 0.5f, 1e-5f);
    // The pole's place comes back from the head's x alone: 0.5 plus 0.25 is 0.75. A restore that
    // moved only the model would leave it at 0.5.
    EXPECT_NEAR(LocalOf(restored->pole.get()).x, 0.75f, 1e-5f);

    JsonValue screenObj = JsonValue::MakeObject();
    screen->PackData(screenObj);
    auto screenRecord = BaseItem::UnpackData(screenObj, ScreenRow(), problems);
    // The returned screen is not needed, since the call also moves image to the restored picture.
    // From its base that picture goes by 0.3 times 0.25 and by -0.91 times 0.5, to (0.275,
    // -0.355).
    MakeScreen(screenRecord);
    EXPECT_NEAR(LocalOf(image).x, 0.2f + 0.075f, 1e-5f);
    EXPECT_NEAR(LocalOf(image).y, 0.1f - 0.455f, 1e-5f);
    EXPECT_EQ(problems, "");

    // Saved at (0, 0): the template's model position stays.
    host::Object* root = MakeModel("AtRest");
    // The model is moved before the item is added and set up. A saved (0, 0) has to be read as no
    // saved position, or Init would pull the model to its origin.
    root->findChild("Model")->setLocalPosition({0.3f, 0.2f, 0.0f});
    auto* atRest = root->addComponent<ScannerItem>();
    atRest->Init(Record(HeadRow()));
    EXPECT_NEAR(LocalOf(atRest->model.get()).x, 0.3f, 1e-6f);
    EXPECT_NEAR(LocalOf(atRest->model.get()).y, 0.2f, 1e-6f);
}

// The vibrator keeps a handle to the character lying on it and one to the platform it shakes; the
// tests follow both as patients come, go or are turned away.
class VibratingPlatform : public MedicalFixture {
  protected:
    // Without withPlatform the model has no Platform child, which leaves targetPlatform empty.
    VibratorItem* MakeVibrator(bool withPlatform = true) {
        auto row = Row("vibrator");
        row->scriptType = 70;
        row->canPlaceTypes = std::vector<std::int32_t>{6666};
        ModelSpec spec;
        if (withPlatform) spec.platformAreas = {"Platform"};
        auto* vibrator = MakeItem<VibratorItem>("Vibrator", Record(row), spec);
        return Add(vibrator);
    }
    static host::Vec3 PlatformAt(VibratorItem* vibrator) { return vibrator->targetPlatform->localPosition(); }
};

TEST_F(VibratingPlatform, APatientLyingStillJittersThePlatformWhichRestsOnceWhenCarriedOff) {
    VibratorItem* vibrator = MakeVibrator();
    const host::Vec3 rest = PlatformAt(vibrator);
    BaseItem* patient = Patient("patient");
    ASSERT_TRUE(vibrator->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(vibrator->character.get(), patient);
    // A single random offset could happen to equal the rest position, so the x of each of the 20
    // frames is looked at and one that differs is enough.
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        world.step();
        const host::Vec3 at = PlatformAt(vibrator);
        EXPECT_LE(std::abs(at.x - rest.x), 0.05f + 1e-6f);
        EXPECT_LE(std::abs(at.y - rest.y), 0.02f + 1e-6f);
        moved |= at.x != rest.x;
    }
    EXPECT_TRUE(moved);

    // Being carried off (a move running): the platform goes back once and stays.
    patient->moveAnimType = BaseItem::MoveAnimType::MoveToLocalPoint;
    // The vibrator's step is called on its own instead of stepping the world, so nothing else acts
    // on the patient's move while the reaction to it is checked.
    vibrator->AfterFrameStep();
    EXPECT_EQ(PlatformAt(vibrator).x, rest.x);
    // The flag records that the platform has been put back, which keeps the return to a single
    // time while the move lasts.
    EXPECT_TRUE(vibrator->isChangeToOriginal);

    vibrator->ReleaseAttachItem(patient);
    EXPECT_FALSE(vibrator->character);
}

// The same patient is laid on twice, first with no screen in the scene and then with one. The
// second attach has to find a screen that was not there for the first.
TEST_F(VibratingPlatform, APatientLightsTheScannerScreenAndHumsUntilItLeaves) {
    VibratorItem* vibrator = MakeVibrator();
    // Without a screen the platform lights nothing and stays silent.
    BaseItem* patient = Patient("patient");
    ASSERT_TRUE(vibrator->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(vibrator->audioPlayer);
    vibrator->ReleaseAttachItem(patient);

    host::Object* root = MakeModel("ScannerScreen");
    host::Object* image = Child(root->findChild("Model"), "Displayer");
    auto* picture = image->addComponent<host::SpriteRenderer>();
    auto screenRow = Row("scanner_screen");
    screenRow->scriptType = 72;
    auto* screen = Add(Build<ScannerDisplayerItem>(root, screenRow));
    // Darkened beforehand, so the white seen after the attach is the vibrator's doing and not the
    // renderer's starting colour.
    screen->IsShowDisplayer(false);
    ASSERT_TRUE(vibrator->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(picture->color32(), (host::Color32{255, 255, 255, 255}));
    EXPECT_TRUE(vibrator->audioPlayer);
    // The release undoes both effects at once: the picture goes black and the player is let go, so
    // the hum does not outlast the patient.
    vibrator->ReleaseAttachItem(patient);
    EXPECT_EQ(picture->color32(), (host::Color32{0, 0, 0, 255}));
    EXPECT_FALSE(vibrator->audioPlayer);
}

// The patient already belongs to a holder, so the attach fails. The character may be set only
// after a successful attach, or the platform would shake for someone who is not on it.
TEST_F(VibratingPlatform, ARefusedCharacterIsNotRememberedAndAPlatformlessModelIsLoggedAndStill) {
    VibratorItem* vibrator = MakeVibrator();
    BaseItem* patient = Patient("patient");
    BaseItem* holder = Add(MakePlain("holder", Row("holder")));
    ASSERT_TRUE(holder->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(vibrator->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(vibrator->character);

    // The log has to exist before the model without a platform is built, because the message comes
    // during that build.
    assettest::FullLog log;
    VibratorItem* bare = MakeVibrator(false);
    EXPECT_EQ(log.Count("Platform"), 1);
    EXPECT_FALSE(bare->targetPlatform);
    ASSERT_TRUE(bare->AttachItem(Patient("other"), DepthType::Front, BaseItem::AttachType::Place, false));
    // Frames run with a character attached and no platform to move; the test passes if stepping
    // copes with the empty handle.
    Frames(3);
}

// Clearing the character on any release would stop the platform under the first patient. It may
// become empty only once the last one has gone.
TEST_F(VibratingPlatform, OneOfTwoPatientsLeavingKeepsThePlatformRunningForTheOther) {
    VibratorItem* vibrator = MakeVibrator();
    BaseItem* first = Patient("first");
    BaseItem* second = Patient("second");
    ASSERT_TRUE(vibrator->AttachItem(first, DepthType::Front, BaseItem::AttachType::Place, false));
    ASSERT_TRUE(vibrator->AttachItem(second, DepthType::Front, BaseItem::AttachType::Place, false));
    vibrator->ReleaseAttachItem(second);
    EXPECT_EQ(vibrator->character.get(), first);
    vibrator->ReleaseAttachItem(first);
    EXPECT_FALSE(vibrator->character);
}

}  // namespace
}  // namespace items_test
