// The stethoscope on its cord: sounding only on a character's body or a pet, going back into its case when
// let go, and the case unfolding while touched or worn and calling the stethoscope back when it folds.
#include <gtest/gtest.h>

#include "items/characters/CharacterItem.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/medical/exam/StethoscopeBoxItem.hpp"
#include "items/medical/exam/StethoscopeItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

using Zone = ItemComponentTrigger::Type;

// Tests a stethoscope and its case as a linked pair: the stethoscope names the case in
// scriptParams, hangs in it after ResetState, and the case keeps a reference back. SetUp builds
// the case first, then the stethoscope some distance away, and resets both once they are in the
// scene. The tests then call the touch and trigger handlers by hand and check both sides of the
// link, the sound player and the case's shape. Wearing the case is done by attaching it to a
// character and resetting it again.
class Stethoscope : public MedicalFixture {
  protected:
    void SetUp() override {
        MedicalFixture::SetUp();
        auto caseRow = Row("stethoscopebox");
        caseRow->scriptType = 165;
        host::Object* caseRoot = MakeModel("Case");
        host::Object* caseModel = caseRoot->findChild("Model");
        // The two shapes differ in size and height, so the case's own collider shows which one is
        // in use: 1 wide when folded, 2 wide when unfolded.
        Child(caseModel, "Fold", {0.0f, 0.3f})->addComponent<host::BoxCollider>()->setSize({1.0f, 0.6f});
        Child(caseModel, "Unfold", {0.0f, 0.5f})->addComponent<host::BoxCollider>()->setSize({2.0f, 1.0f});
        Child(caseModel, "Point", {0.5f, 0.2f});
        box = Add(Build<StethoscopeBoxItem>(caseRoot, caseRow));

        auto row = Row("stethoscope");
        row->scriptType = 119;
        row->scriptParams = "stethoscopebox";
        row->dragSound = std::vector<std::string>{"sound_stethoscope"};
        tool = Add(MakePlain<StethoscopeItem>("Stethoscope", row, {4.0f, 0.0f}));
        tool->ResetState();
        box->ResetState();
    }

    // Adds a new zone object on each call. An enter and its exit must therefore share one result,
    // as two calls would describe two different zones.
    ColliderData BodyOf(BaseItem* patient, Zone type = Zone::Body) {
        host::Object* zoneObj = Child(&patient->object(), "Zone");
        auto* zone = zoneObj->addComponent<ItemComponentTrigger>();
        zone->type = type;
        zone->owner = patient;
        return ColliderData(zoneObj->addComponent<host::BoxCollider>(), zone);
    }
    // The head hangs under the body and the face under the head, so the three parts form a chain
    // below the model.
    CharacterItem* Wearer() {
        auto row = Row("character1");
        row->scriptType = 1;
        host::Object* root = MakeModel("Character");
        Child(Child(Child(root->findChild("Model"), "Body"), "Head"), "Face");
        return Add(Build<CharacterItem>(root, row));
    }
    // Judged by the unfolded shape being hidden, not by the case's state, so a test can check the
    // two against each other.
    bool Folded() const { return !box->model->findChild("Unfold")->activeSelf(); }

    StethoscopeBoxItem* box = nullptr;
    StethoscopeItem* tool = nullptr;
};

TEST_F(Stethoscope, HangsInItsFoldedCaseWhichOpensOnlyWhileTouched) {
    EXPECT_EQ(tool->parentItem.get(), box);
    EXPECT_EQ(box->stethoscope.get(), tool);
    EXPECT_EQ(box->state, StethoscopeBoxItem::State::Fold);
    EXPECT_TRUE(Folded());
    EXPECT_FLOAT_EQ(box->coll->size().x, 1.0f);
    box->TouchDown(touch);
    EXPECT_EQ(box->state, StethoscopeBoxItem::State::Unfold);
    EXPECT_FALSE(Folded());
    EXPECT_FLOAT_EQ(box->coll->size().x, 2.0f);
    EXPECT_FLOAT_EQ(box->coll->offset().y, 0.5f);
    box->TouchUp(touch);
    EXPECT_EQ(box->state, StethoscopeBoxItem::State::Fold);
}

TEST_F(Stethoscope, SoundsOnlyOnABodyOrAPetAndGoesBackToItsCaseWhenLetGo) {
    ASSERT_TRUE(Wearer()->AttachItem(box, DepthType::Front, BaseItem::AttachType::Place, false));
    // The reset after attaching lets the case take its state as a worn one, which is open.
    box->ResetState();
    tool->TouchDown(touch);
    // Picking it up makes no sound; the player appears once a body is touched.
    EXPECT_EQ(tool->audioPlayer, nullptr);
    BaseItem* patient = Patient("patient");
    tool->OnItemCompTriggerEnter(BodyOf(patient, Zone::Head));
    EXPECT_FALSE(tool->targetItem);
    const ColliderData body = BodyOf(patient);
    tool->OnItemCompTriggerEnter(body);
    EXPECT_EQ(tool->targetItem.get(), patient);
    EXPECT_NE(tool->audioPlayer, nullptr);
    tool->OnItemCompTriggerExit(body);
    EXPECT_FALSE(tool->targetItem);
    EXPECT_EQ(tool->audioPlayer, nullptr);

    auto petRow = Row("pet");
    petRow->scriptType = 220;
    BaseItem* pet = Add(MakePlain("Pet", petRow));
    // A pet has no zones here, so it arrives through the item trigger and carries the item itself
    // instead of a zone.
    tool->OnItemTriggerEnter(ColliderData(BoxOf(pet->model.get()), pet));
    EXPECT_EQ(tool->targetItem.get(), pet);

    // Detached and moved away first, so the return has some distance to cover. The pet is still
    // the target, and letting go has to clear it without an exit event.
    box->ReleaseAttachItem(tool);
    tool->SetPosition(3.0f, 2.0f, 0.0f);
    tool->TouchUp(touch);
    EXPECT_FALSE(tool->targetItem);
    EXPECT_EQ(tool->parentItem.get(), box);
    // The case is the parent again at once, while the position takes time to follow; within a
    // second it has to be within 0.02 of the case's hanging point.
    Seconds(1.0f);
    EXPECT_NEAR(tool->object().localPosition().x, 0.0f, 0.02f);
    EXPECT_NEAR(tool->object().localPosition().y, 0.0f, 0.02f);
}

TEST_F(Stethoscope, CaseWornByACharacterStaysOpenAndFoldingCallsAWornStethoscopeBack) {
    CharacterItem* wearer = Wearer();
    ASSERT_TRUE(wearer->AttachItem(box, DepthType::Front, BaseItem::AttachType::Place, false));
    box->ResetState();
    EXPECT_EQ(box->state, StethoscopeBoxItem::State::Unfold);

    // The stethoscope hangs on a patient when the case is taken off and folds.
    BaseItem* patient = Patient("patient");
    // It has to leave the case before the patient can carry it, so folding finds it on someone
    // else.
    box->ReleaseAttachItem(tool);
    ASSERT_TRUE(patient->AttachItem(tool, DepthType::Front, BaseItem::AttachType::Place, false));
    wearer->ReleaseAttachItem(box);
    // Taken off the wearer and let go, the case no longer has a reason to stay open.
    box->TouchUp(touch);
    EXPECT_EQ(box->state, StethoscopeBoxItem::State::Fold);
    EXPECT_EQ(tool->parentItem.get(), box);
    // Checks the patient's side of the link as well: a changed parent alone would leave the
    // stethoscope in the patient's list of children.
    EXPECT_FALSE(patient->ContainsChild(tool));
}

TEST_F(Stethoscope, WithoutAHolderItStaysWhereItIsDropped) {
    auto row = Row("lost");
    row->scriptType = 119;
    // No item of this name is in the scene, so ResetState finds no holder.
    row->scriptParams = "nothing";
    auto* lost = Add(MakePlain<StethoscopeItem>("Lost", row, {6.0f, 1.0f}));
    lost->ResetState();
    lost->TouchDown(touch);
    lost->TouchUp(touch);
    // Without a holder the call has to leave the item alone, and its x stays at the 6 it was built
    // with.
    lost->PutBackPlaceItemImmediately();
    EXPECT_FALSE(lost->parentItem);
    EXPECT_FLOAT_EQ(lost->GetPosition().x, 6.0f);
}

}  // namespace
}  // namespace items_test
