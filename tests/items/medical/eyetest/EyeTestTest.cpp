// The eye test: the box telling its machine of the patient and the cards, the screen on and off, a card
// emptying the box and falling into it, the chart sharpening with the two knobs, and the faults mended
// (refused attachments told to nobody, one of two patients leaving, unreadable card parameters).
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/medical/eyetest/EyeMachineBoxItem.hpp"
#include "items/medical/eyetest/EyeMachineDisplayerItem.hpp"
#include "items/medical/eyetest/EyeMachineItem.hpp"
#include "items/medical/eyetest/EyeTestToolItem.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

// A card's row carries this number as its placeType, and a row that may take cards lists it in
// canPlaceTypes. The shelf built in one test lists it too, so a refusal there can't come from the
// type.
constexpr int CARD_PLACE_TYPE = 5;

// SetUp puts a box into a machine and builds a screen beside them. The tests then act on the box
// through DropOnBox and SitIn, or on the screen through Slide, and read the outcome from the
// machine's fields and from the chart. picture, chart, left and right belong to whichever screen
// MakeScreen built last.
class EyeTest : public MedicalFixture {
  protected:
    void SetUp() override {
        MedicalFixture::SetUp();
        auto machineRow = Row("eye_machine");
        machineRow->scriptType = 109;
        machine = Add(MakePlain<EyeMachineItem>("EyeMachine", machineRow, {0.0f, 0.0f}));
        box = MakeBox();
        // The box reports to the machine it is attached to, so without this step the machine would
        // hear of neither patient nor card. A failed ASSERT in SetUp keeps gtest from running the
        // test body.
        ASSERT_TRUE(machine->AttachItem(box, DepthType::Front, BaseItem::AttachType::Place, false));
        screen = MakeScreen();
    }

    EyeMachineBoxItem* MakeBox() {
        auto row = Row("eye_box");
        row->scriptType = 110;
        row->canPlaceTypes = std::vector<std::int32_t>{CARD_PLACE_TYPE, 1024};
        host::Object* root = MakeModel("EyeBox", {.platformAreas = {"Platform"}});
        root->setPosition({1.0f, 2.0f, 0.0f});
        // The point sits half a unit above its platform, so a card placed there can be told from
        // one left at the platform's own height.
        Child(root->find("Model/Platform"), "Point", {0.0f, 0.5f});
        return Add(Build<EyeMachineBoxItem>(root, row));
    }

    // A null record gives a new screen from ScreenRow; a record read back from a save is used as
    // it is. The call overwrites picture, chart and the knob members but not screen, which the
    // caller has to set.
    EyeMachineDisplayerItem* MakeScreen(std::shared_ptr<ItemArchiveData> record = nullptr) {
        host::Object* root = MakeModel("EyeScreen");
        root->setPosition({5.0f, 3.0f, 0.0f});
        host::Object* screenModel = root->findChild("Model");
        // The sprite names are what the first part of a card's parameters selects: "3,0,0" shows
        // the sprite "3", and an id such as 9 finds none.
        Sprites(screenModel, {"3", "7"});
        picture = Child(screenModel, "Displayer");
        // The chart is a child of the picture with its own active flag, which lets a test tell a
        // screen that is on without a chart from one that is off.
        chart = Child(picture, "BlurImage")->addComponent<host::SpriteRenderer>();
        // The knobs stand two units apart, at -1 and 1 from the middle of the model, so a press on
        // the middle can stand for one that misses both.
        left = Button(screenModel, "BtnLeft", {-1.0f, 0.0f});
        Child(left, "Scale");
        right = Button(screenModel, "BtnRight", {1.0f, 0.0f});
        Child(right, "Scale");
        auto* made = root->addComponent<EyeMachineDisplayerItem>();
        made->Init(record ? record : Record(ScreenRow()));
        return Add(made);
    }
    std::shared_ptr<ItemData> ScreenRow() {
        auto row = Row("eye_screen");
        row->scriptType = 108;
        return row;
    }

    EyeTestToolItem* Card(const std::string& params, host::Vec2 at = {1.0f, 4.0f}) {
        // The parameters become part of the row's name, so a logged complaint can be matched to
        // one card: "3,1" makes the row "card3,1".
        auto row = Row("card" + params);
        row->scriptType = 171;
        row->placeType = CARD_PLACE_TYPE;
        row->scriptParams = params;
        return Add(MakePlain<EyeTestToolItem>("Card", row, at));
    }
    // The card released over the box's platform area.
    bool DropOnBox(EyeTestToolItem* card) {
        // The contact is written by hand, pairing the collider of the box's first platform with
        // the box, and no physics step is needed. True from ScriptCheckCollsStart means the card
        // handled its own drop; false leaves it to the ordinary one.
        card->platformColls.emplace_back(BoxOf(box->platforms.front().get()), box);
        return card->ScriptCheckCollsStart();
    }
    // An ASSERT in a helper returns from the helper alone, so after a refused patient the calling
    // test still runs on and its later checks fail as well.
    void SitIn(BaseItem* patient) {
        ASSERT_TRUE(box->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    }
    // Slides a knob by dy with the finger.
    void Slide(host::Object* knobButton, float dy) {
        // The press lands on the button's present position and the move is measured from there, so
        // dy adds to the knob's height instead of setting it. From 0.8, a dy of -0.1 leaves the
        // knob at 0.7.
        const host::Vec3 at = knobButton->position();
        touch.curPos = {at.x, at.y};
        screen->TouchDown(touch);
        touch.curPos = {at.x, at.y + dy};
        screen->TouchMove(touch);
    }
    float Blur() const { return chart->material().getFloat("_Offset", -1.0f); }
    bool ChartShown() const { return chart->object().activeSelf(); }
    // Gives an empty name when the renderer holds no sprite, which is how an id without a picture
    // shows itself.
    std::string ChartName() const { return chart->sprite() ? chart->sprite()->name() : ""; }

    EyeMachineItem* machine = nullptr;
    EyeMachineBoxItem* box = nullptr;
    EyeMachineDisplayerItem* screen = nullptr;
    host::Object* picture = nullptr;
    host::SpriteRenderer* chart = nullptr;
    host::Object* left = nullptr;
    host::Object* right = nullptr;
};

// The patient alone switches the picture on; the chart needs a card as well, so it stays hidden
// here.
TEST_F(EyeTest, APatientWithoutACardTurnsTheScreenOnWithTheChartHidden) {
    EXPECT_FALSE(picture->activeSelf());
    SitIn(Patient("patient"));
    // Nothing else is in the box, so its first child is the patient who just sat down.
    EXPECT_EQ(machine->targetCharacter.get(), box->childItems.front().get());
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_FALSE(ChartShown());
}

// No frame runs between the drop and the checks, so they see what the drop itself set up: the
// parent, the kind of attachment and the fall still to be played.
TEST_F(EyeTest, ACardDroppedOnAnEmptyBoxFallsOntoItsPlacePointAndIsTheOnlyCard) {
    EyeTestToolItem* card = Card("3,0,0");
    ASSERT_TRUE(DropOnBox(card));
    EXPECT_EQ(card->parentItem.get(), box);
    EXPECT_EQ(card->attachType, BaseItem::AttachType::PlacePoint);
    EXPECT_EQ(card->moveAnimType, BaseItem::MoveAnimType::FreeFall);
    EXPECT_TRUE(card->needRebound);
    const host::Vec3 point = box->GetPlacePoint()->position();
    // The archived position is already the landing point although the fall has not been played, so
    // the record does not depend on how far the animation got.
    EXPECT_FLOAT_EQ(card->archiveData->x, point.x);
    EXPECT_FLOAT_EQ(card->archiveData->y, point.y);
    ASSERT_EQ(machine->eyeTestTools.size(), 1u);
    EXPECT_EQ(machine->eyeTestTools.front().get(), card);
    // The screen stays off without a patient.
    EXPECT_FALSE(picture->activeSelf());
}

// The box holds a card and a patient when the second card comes. Both must go before the new card
// is attached; emptying the box afterwards would throw the new card out too.
TEST_F(EyeTest, ANewCardEmptiesAnOccupiedBoxFirstAndStaysAlone) {
    EyeTestToolItem* oldCard = Card("3,0,0");
    ASSERT_TRUE(DropOnBox(oldCard));
    BaseItem* patient = Patient("patient", {1.0f, 2.0f});
    SitIn(patient);
    EXPECT_TRUE(ChartShown());
    EXPECT_EQ(ChartName(), "3");

    EyeTestToolItem* newCard = Card("7,0,0");
    ASSERT_TRUE(DropOnBox(newCard));
    EXPECT_FALSE(patient->parentItem);
    EXPECT_FALSE(oldCard->parentItem);
    // The patient's leaving reaches the machine as well, which clears its target and switches the
    // screen off even though a card now lies in the box.
    EXPECT_FALSE(machine->targetCharacter);
    EXPECT_FALSE(picture->activeSelf());
    ASSERT_EQ(box->childItems.size(), 1u);
    EXPECT_EQ(box->childItems.front().get(), newCard);
    ASSERT_EQ(machine->eyeTestTools.size(), 1u);
    EXPECT_EQ(machine->eyeTestTools.front().get(), newCard);

    // The patient back in the box sees the new card's chart.
    patient->moveAnimType = BaseItem::MoveAnimType::Static;
    // The name goes from "3" to "7", which shows that the chart is chosen from the card now in the
    // box and not kept from the first sitting.
    SitIn(patient);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(ChartName(), "7");
}

// Two refusals are tried: a card with no contact at all, and one touching an item that is not an
// eye test box. Both return false and leave the card without a parent.
TEST_F(EyeTest, ACardThatNoBoxTakesGoesOnToTheOrdinaryDrop) {
    EyeTestToolItem* card = Card("3,0,0");
    EXPECT_FALSE(card->ScriptCheckCollsStart());
    auto otherRow = Row("shelf");
    // The shelf accepts the card's place type, so what decides the refusal is the kind of item
    // under the card.
    otherRow->canPlaceTypes = std::vector<std::int32_t>{CARD_PLACE_TYPE};
    BaseItem* shelf = Add(MakeItem<BaseItem>("Shelf", Record(otherRow), {.platformAreas = {"Platform"}}));
    card->platformColls.emplace_back(BoxOf(shelf->platforms.front().get()), shelf);
    EXPECT_FALSE(card->ScriptCheckCollsStart());
    EXPECT_FALSE(card->parentItem);
}

// The blur follows the sum of both knobs' distances from their right positions, times 0.006. The
// steps below bring that sum from 1.6 down to 0 and then to 0.2.
TEST_F(EyeTest, TheKnobsSharpenTheChartAsTheyNearTheirHiddenRightPositions) {
    ASSERT_TRUE(DropOnBox(Card("3,0,0")));
    SitIn(Patient("patient"));
    // Both knobs at 0: each right position is 0.8 up or down.
    EXPECT_NEAR(std::abs(screen->targetLeftY), 0.8f, 1e-6f);
    EXPECT_NEAR(std::abs(screen->targetRightY), 0.8f, 1e-6f);
    // Both distances are 0.8, so the blur is (0.8 + 0.8) * 0.006 = 0.0096. The targets are
    // compared by size alone because each may lie on either side.
    EXPECT_FLOAT_EQ(Blur(), 0.0096f);

    // The knob starts at 0, so sliding it by the target's own value puts it exactly there. The
    // right knob's 0.8 remains, and 0.8 * 0.006 = 0.0048.
    Slide(left, screen->targetLeftY);
    EXPECT_FLOAT_EQ(screen->leftScale->localPosition().y, screen->targetLeftY);
    EXPECT_NEAR(Blur(), 0.0048f, 1e-6f);
    Slide(right, screen->targetRightY);
    EXPECT_NEAR(Blur(), 0.0f, 1e-6f);
    // 0.1 from each: 0.0012.
    Slide(left, screen->targetLeftY > 0 ? -0.1f : 0.1f);
    // Each knob stands on a target at an end of its range, so the step goes towards 0. A step
    // outwards would be stopped by the range and leave the blur at 0.
    Slide(right, screen->targetRightY > 0 ? -0.1f : 0.1f);
    EXPECT_NEAR(Blur(), 0.0012f, 1e-6f);
    // Far beyond the range: the knob stops at its end.
    Slide(left, 5.0f);
    // The result is 0.8 whether the knob was at 0.7 or -0.7 before, because 5 more is beyond the
    // end from both.
    EXPECT_FLOAT_EQ(screen->leftScaleY, 0.8f);
    // A press off the knobs slides nothing.
    touch.curPos = {5.0f, 3.0f};
    // The press is on the screen's own position, midway between the knobs, so no slide may begin.
    screen->TouchDown(touch);
    EXPECT_EQ(screen->touchType, EyeMachineDisplayerItem::TouchType::Static);
}

// A new right position lies 0.8 above or below the knob. For a knob at 0.5 the upper one would be
// 1.3, beyond the end at 0.8, so the lower one, -0.3, is taken whatever the draw says.
TEST_F(EyeTest, ARightPositionThatWouldLeaveTheRangeTurnsBack) {
    struct Case {
        float knob;
        // Both accepted values; they are the same number where one direction alone stays within
        // the range.
        float targets[2];
    };
    const Case cases[] = {
        {0.5f, {-0.3f, -0.3f}}, {-0.5f, {0.3f, 0.3f}}, {0.8f, {0.0f, 0.0f}}, {0.0f, {-0.8f, 0.8f}}};
    ASSERT_TRUE(DropOnBox(Card("3,0,0")));
    SitIn(Patient("patient"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knob);
        // The height is written straight into the field, since SetImageId measures the new right
        // position from it and no finger is needed.
        screen->leftScaleY = c.knob;
        // The direction is drawn anew by each call, so a single draw could land on the good side
        // by luck.
        for (int draw = 0; draw < 20; ++draw) {
            screen->SetImageId(3);
            EXPECT_TRUE(std::abs(screen->targetLeftY - c.targets[0]) < 1e-5f ||
                        std::abs(screen->targetLeftY - c.targets[1]) < 1e-5f);
        }
    }
}

// The parameters tried are an empty text, two parts, four parts, a letter and a fraction. The
// patient still switches the picture on; the chart alone stays hidden.
TEST_F(EyeTest, CardsWithoutThreeIntegerPartsShowNoChart) {
    // One patient serves all rounds, because each dropped card puts out whoever sat in the box
    // before SitIn seats them again.
    BaseItem* patient = Patient("patient");
    assettest::FullLog log;
    for (const char* params : {"", "3,1", "3,1,2,4", "x,1,2", "3.5,1,2"}) {
        SCOPED_TRACE(params);
        ASSERT_TRUE(DropOnBox(Card(params)));
        SitIn(patient);
        EXPECT_TRUE(picture->activeSelf());
        EXPECT_FALSE(ChartShown());
    }
    // Each unreadable row is named (every check of the screen names it again); an empty one is no error.
    EXPECT_EQ(log.Count("视力表卡片 card scriptParams"), 0);
    EXPECT_GE(log.Count("card3,1"), 1);
    EXPECT_GE(log.Count("cardx,1,2"), 1);
    // An id without a sprite shows an empty chart.
    ASSERT_TRUE(DropOnBox(Card("9,0,0")));
    SitIn(patient);
    // Here the parameters can be read, so the chart object is active and merely has no sprite.
    // That sets this case apart from the unreadable cards above, where the object itself is off.
    EXPECT_TRUE(ChartShown());
    EXPECT_EQ(ChartName(), "");
}

// The machine may be told of an arrival after the box has accepted it, not before. When one of two
// patients leaves, the target must be the one still seated.
TEST_F(EyeTest, TheMachineHearsOnlyOfWhatTheBoxTookAndOfThePatientWhoLeftLast) {
    BaseItem* holder = Add(MakePlain("holder", Row("holder")));
    BaseItem* held = Patient("held");
    // The patient now has a parent, so the box refuses it, and a refused attachment must leave the
    // machine's target empty. The card below goes the same way.
    ASSERT_TRUE(holder->AttachItem(held, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(box->AttachItem(held, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(machine->targetCharacter);
    EyeTestToolItem* heldCard = Card("3,0,0");
    ASSERT_TRUE(holder->AttachItem(heldCard, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(box->AttachItem(heldCard, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(machine->eyeTestTools.empty());

    BaseItem* first = Patient("first");
    BaseItem* second = Patient("second");
    SitIn(first);
    SitIn(second);
    // The later arrival leaves first, and the machine has to point at the earlier one with the
    // screen still on.
    box->ReleaseAttachItem(second);
    EXPECT_EQ(machine->targetCharacter.get(), first);
    EXPECT_TRUE(picture->activeSelf());
    box->ReleaseAttachItem(first);
    EXPECT_FALSE(machine->targetCharacter);
    EXPECT_FALSE(picture->activeSelf());
}

// MakeBox returns a second box without storing it in the fixture and nothing attaches it to the
// machine, so the machine in the same world must not notice its patient.
TEST_F(EyeTest, ABoxOutsideAMachineTellsNobody) {
    EyeMachineBoxItem* loose = MakeBox();
    BaseItem* patient = Patient("patient");
    ASSERT_TRUE(loose->AttachItem(patient, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(machine->targetCharacter);
    // Leaving has to work without a machine too; there is nothing to compare here, the call just
    // has to come back.
    loose->ReleaseAttachItem(patient);
}

// The two heights differ in sign and size, so a mix-up of left and right between saving and
// reading would show.
TEST_F(EyeTest, TheKnobsReadBackAsSaved) {
    Slide(left, 0.25f);
    Slide(right, -0.5f);
    JsonValue obj = JsonValue::MakeObject();
    screen->PackData(obj);
    std::string problems;
    // The screen's data goes out as JSON, becomes a record again with a fresh row, and that record
    // is what the second screen starts from.
    auto record = BaseItem::UnpackData(obj, ScreenRow(), problems);
    EXPECT_EQ(problems, "");
    EyeMachineDisplayerItem* restored = MakeScreen(record);
    EXPECT_FLOAT_EQ(restored->leftScaleY, 0.25f);
    EXPECT_FLOAT_EQ(restored->rightScaleY, -0.5f);
    // The restored height must also reach the knob's drawn position, not just the field.
    EXPECT_FLOAT_EQ(restored->rightScale->localPosition().y, -0.5f);
    // picture now belongs to the restored screen, which starts switched off.
    EXPECT_FALSE(picture->activeSelf());
}

}  // namespace
}  // namespace items_test
