// The infusion stand taking bags on its hook, the wristband curing a character and draining the bag, the
// link dropped once the wristband or its holder leaves, and the syringe curing a character and a pet.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/GameConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/medical/infusion/InfusionBagItem.hpp"
#include "items/medical/infusion/InfusionBraceletItem.hpp"
#include "items/medical/infusion/InfusionSupportItem.hpp"
#include "items/medical/infusion/NeedleTubingItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

using Zone = ItemComponentTrigger::Type;

// SetUp builds a stand with a hook and a bag on it, a wristband and an ill patient. The link runs
// from the wristband's wearer over the hook to the stand and its bag, and the tests break it at
// different points. The rows name each other: the stand's parameters hold the wristband's name and
// the wristband's hold the hook's.
class Infusion : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        auto standRow = Row("infusionstand");
        standRow->scriptType = 159;
        standRow->scriptParams = "wristband";
        host::Object* standRoot = MakeModel("Stand");
        standRoot->setPosition({0.0f, 1.0f, 0.0f});
        host::Object* pipe = Child(standRoot->findChild("Model"), "Pipe", {0.0f, 3.0f});
        // The fixture adds just the collider; Hook() later reads an ItemComponentTrigger from the
        // same object, which the stand has to provide.
        pipe->addComponent<host::BoxCollider>()->setTrigger(true);
        Child(standRoot->findChild("Model"), "Point", {0.0f, 3.0f});
        stand = Add(Build<InfusionSupportItem>(standRoot, standRow));

        auto hookRow = Row("drip");
        hookRow->scriptType = 0;
        hook = Add(MakePlain("Drip", hookRow, {0.5f, 3.0f}));
        ASSERT_TRUE(stand->AttachItem(hook, DepthType::Front, BaseItem::AttachType::Place, false));

        auto bandRow = Row("wristband");
        bandRow->scriptType = 161;
        bandRow->scriptParams = "drip";
        band = Add(MakePlain<InfusionBraceletItem>("Band", bandRow, {0.5f, 3.0f}));
        band->ResetState();
        // Runs after the hook and the wristband are both in the place, since the tests expect the
        // stand to know its wristband from the start.
        stand->SetLayer(1, 3);
        // The first bag is hung by a direct call, so every test starts with a full bag on the
        // stand.
        ASSERT_TRUE(stand->ChangeInfusionBag(Bag()));
        patient = Character();
        patient->IsIll(true);
    }

    // Without a record the bag is new and full; with one it takes the fill level that was saved.
    InfusionBagItem* Bag(std::shared_ptr<ItemArchiveData> record = nullptr) {
        auto row = Row("bag");
        row->scriptType = 160;
        host::Object* root = MakeModel("Bag");
        root->setPosition({4.0f, 1.0f, 0.0f});
        Child(root->findChild("Model"), "WaterFill")->addComponent<host::SpriteRenderer>();
        auto* bag = root->addComponent<InfusionBagItem>();
        bag->Init(record ? record : Record(row));
        return Add(bag);
    }
    // Builds the contact a bag would have with the stand's pipe, so a drop can be tested without
    // physics.
    ColliderData Hook() const {
        host::Transform* pipe = stand->model->findChild("Pipe");
        return ColliderData(pipe->getComponent<host::BoxCollider>(),
                            pipe->getComponent<ItemComponentTrigger>());
    }
    // The wristband taken off its holder and given to the patient.
    void Wear() {
        // The wristband may hang on a holder or be free, so it is released first if somebody has
        // it.
        if (BaseItem* holder = band->parentItem.get()) holder->ReleaseAttachItem(band);
        ASSERT_TRUE(patient->AttachItem(band, DepthType::Front, BaseItem::AttachType::Place, false));
    }

    // Turns seconds into frames of 0.02 s; 10 s make 500. The added 0.5 rounds to the nearest
    // frame, since a quotient a hair below 125 would otherwise be cut to 124.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    InfusionSupportItem* stand = nullptr;
    BaseItem* hook = nullptr;
    InfusionBraceletItem* band = nullptr;
    CharacterItem* patient = nullptr;
};

// The second bag arrives by contact, and CheckColls has to swap the two: the new one gets the
// stand as parent, the old one loses it.
TEST_F(Infusion, ASecondBagOnTheHookHangsAndTheFirstFallsBelowTheStand) {
    EXPECT_EQ(stand->braceletItem.get(), band);
    InfusionBagItem* first = stand->bagItem.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Hook().trigger->type, Zone::InfusionBagBox);
    InfusionBagItem* second = Bag();
    second->itemCompColls.push_back(Hook());
    // Forgets the sounds of hanging the first bag, so the count below belongs to the swap.
    ForgetSounds();
    second->CheckColls();
    EXPECT_EQ(stand->bagItem.get(), second);
    EXPECT_EQ(second->parentItem.get(), stand);
    EXPECT_FALSE(first->parentItem);
    EXPECT_EQ(AudioManager::Instance().playTimes.count("sound_explode"), 1u);
    // A hanging bag has its collider off, and the bag that fell gets its own back so it can be
    // touched again.
    EXPECT_FALSE(BoxOf(second->model.get())->enabled());
    EXPECT_TRUE(BoxOf(first->model.get())->enabled());
}

// A full bag lasts 20 s, or 0.05 a second, so 10 s leave about 0.5. The tolerance of 0.02 allows
// for 0.4 s of drift.
TEST_F(Infusion, AWornWristbandCuresAndDrainsTheBagInTwentySecondsUntilItIsTakenOff) {
    Wear();
    EXPECT_GT(patient->waitCure, 0.0f);
    EXPECT_EQ(band->support.get(), stand);
    Seconds(10.0f);
    EXPECT_NEAR(stand->bagItem->fillAmount, 0.5f, 0.02f);
    patient->ReleaseAttachItem(band);
    EXPECT_FALSE(band->support);
    const float kept = stand->bagItem->fillAmount;
    // With the link still in place these 2 s would take another 0.1 from the bag.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(stand->bagItem->fillAmount, kept);
    Wear();
    // About half is left, enough for 10 s, so 12 s run past the end and the level must stop at
    // exactly 0.
    Seconds(12.0f);
    EXPECT_FLOAT_EQ(stand->bagItem->fillAmount, 0.0f);

    JsonValue obj = JsonValue::MakeObject();
    stand->bagItem->PackData(obj);
    std::string problems;
    auto row = Row("bag");
    row->scriptType = 160;
    // An empty bag has to come back empty; a level lost in the save would show as the full one of
    // a new bag.
    EXPECT_FLOAT_EQ(Bag(BaseItem::UnpackData(obj, row, problems))->fillAmount, 0.0f);
}

// The patient keeps the wristband on, and the hook leaves the stand instead. The link must break
// there too, before even one frame's worth is taken from the bag.
TEST_F(Infusion, AHolderTakenOffItsStandNoLongerDrainsItsBag) {
    Wear();
    EXPECT_EQ(band->support.get(), stand);
    stand->ReleaseAttachItem(hook);
    Seconds(2.0f);
    EXPECT_FALSE(band->support);
    EXPECT_FLOAT_EQ(stand->bagItem->fillAmount, 1.0f);
}

// Entering the storage layer takes the wristband from the patient back to its hook and closes it
// to drops; returning to layer 1 opens it again.
TEST_F(Infusion, InTheStorageBoxTheStandSendsItsWristbandBackAndItRefusesDrops) {
    Wear();
    stand->SetLayer(GameConst::LAYER_STORAGE_BOX, 3);
    EXPECT_FALSE(band->canAttach);
    EXPECT_EQ(band->parentItem.get(), hook);
    stand->SetLayer(1, 3);
    EXPECT_TRUE(band->canAttach);
}

// A full syringe lasts 4 s of contact, 0.25 a second. The hand uses up half in 2 s, and the pet's
// 2.5 s are more than the other half needs.
TEST_F(Infusion, SyringeCuresAHandOrAPetAndEmptiesInFourSecondsOfContact) {
    auto row = Row("syringe");
    row->scriptType = 116;
    host::Object* root = MakeModel("Syringe");
    Child(root->findChild("Model"), "Pole", {0.0f, 0.3f});
    auto* syringe = Add(Build<NeedleTubingItem>(root, row));

    ItemComponentTrigger* hand = nullptr;
    host::Object* handObj = Child(&patient->object(), "Hand");
    hand = handObj->addComponent<ItemComponentTrigger>();
    hand->type = Zone::LeftHand;
    // The contact is with the hand, but the one to be cured is the trigger's owner, so the owner
    // must be set before the contact is reported.
    hand->owner = patient;
    const ColliderData handContact(handObj->addComponent<host::BoxCollider>(), hand);
    syringe->OnItemCompTriggerEnter(handContact);
    EXPECT_GT(patient->waitCure, 0.0f);
    Seconds(2.0f);
    // Lifting the finger ends the use, and the second that follows must leave the level where it
    // was.
    syringe->TouchUp(touch);
    EXPECT_NEAR(syringe->fillAmount, 0.5f, 1e-4f);
    EXPECT_NEAR(syringe->pole->localPosition().y, 0.205f, 1e-4f);
    Seconds(1.0f);
    EXPECT_NEAR(syringe->fillAmount, 0.5f, 1e-4f);

    AnimalBItem* pet = Pet();
    pet->IsIll(true);
    // A pet is reached through contact with the item itself, not through a hand, so this goes in
    // by the other trigger method.
    syringe->OnItemTriggerEnter(ColliderData(BoxOf(pet->model.get()), pet));
    EXPECT_GT(pet->waitCure, 0.0f);
    Seconds(2.5f);
    // Running empty lets go of the pet by itself, without a TouchUp.
    EXPECT_FALSE(syringe->targetItem);
    EXPECT_LE(syringe->fillAmount, 0.0f);

    // An empty syringe reacts to nothing.
    patient->IsIll(true);
    // The earlier cure left a waiting time behind. Setting it to 0 makes an unchanged 0 proof that
    // the empty syringe started nothing.
    patient->waitCure = 0.0f;
    syringe->OnItemCompTriggerEnter(handContact);
    EXPECT_FALSE(syringe->targetItem);
    EXPECT_EQ(patient->waitCure, 0.0f);
}

}  // namespace
}  // namespace items_test
