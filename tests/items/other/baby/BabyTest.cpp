// The baby: its smaller rig, its garments from the sheet, its face when pressed, lying in its bed, the
// swim ring that takes only babies, and the keys it saves.
#include <gtest/gtest.h>

#include "core/save/JsonValue.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/baby/SwimRingItem.hpp"
#include "tests/items/other/baby/BabyFixture.hpp"

namespace baby_test {
namespace {

using AttachType = BaseItem::AttachType;

// Tests of the baby itself, each starting from a rig built by the fixture or by hand where the
// record needs other values. Bed() and DropOnBed stand in for a real drag: the contact with the
// platform is handed to the baby instead of being found by physics, so a test decides exactly what
// the baby touches and from which height.
class Baby : public BabyFixture {
  protected:
    // A baby bed at the origin with its platform area at y 0.5.
    BaseItem* Bed() {
        auto row = Row("babybed");
        row->scriptType = S::BABY_BED;
        row->canPlaceTypes = std::vector<std::int32_t>{1024};
        host::Object* root = world.createObject(row->id);
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        host::Object* area = world.createObject("Platform", model);
        area->setLocalPosition({0.0f, 0.5f, 0.0f});
        area->addComponent<host::BoxCollider>()->setTrigger(true);
        auto record = std::make_shared<ItemArchiveData>();
        // The index comes from the fixture's shared counter, which keeps the bed's index apart
        // from those of the other items.
        record->index = nextIndex++;
        record->itemData = std::move(row);
        record->dirX = 1;
        BabyBedItem* bed = root->addComponent<BabyBedItem>();
        bed->Init(std::move(record));
        return bed;
    }

    // Presses the baby where it stands, reports the platform as touched, lets five frames pass,
    // releases, and runs one more frame before the caller looks. The bed must have been through
    // Init, since its `platforms` list is read here.
    void DropOnBed(BabyItem* baby, BaseItem* bed) {
        finger.curPos = {baby->GetPosition().x, baby->GetPosition().y};
        baby->TouchDown(finger);
        baby->platformColls.emplace_back(bed->platforms.front()->getComponent<host::BoxCollider>(), bed);
        Frames(5);
        baby->TouchUp(finger);
        Frames(1);
    }

    TouchEventData finger{0};
};

TEST_F(Baby, HasOnlyBodyHeadAndFaceWithFourZones) {
    BabyItem* baby = MakeBaby();
    // The checks below go through these parts, so the test stops here if one is missing.
    ASSERT_TRUE(baby->body && baby->head && baby->face);
    EXPECT_FALSE(baby->leftHand || baby->rightHand || baby->leftLeg || baby->rightLeg);
    EXPECT_FALSE(baby->frontHair || baby->backHair || baby->animator);
    for (const char* zone :
         {"Model/Body", "Model/Body/Head", "Model/Body/Head/Face", "Model/Body/Head/Face/Mouth"})
        EXPECT_NE(baby->object().find(zone)->getComponent<ItemComponentTrigger>(), nullptr) << zone;
    // These limbs still exist as objects in the rig, as find() is used without a null check; they
    // just carry no trigger.
    for (const char* bare : {"Model/Body/LeftHand/UpperArm/LowerArm", "Model/Body/LeftLeg"})
        EXPECT_EQ(baby->object().find(bare)->getComponent<ItemComponentTrigger>(), nullptr) << bare;
    EXPECT_EQ(baby->body->bodyColor, (Color32{200, 150, 120, 255}));
    // The blink time is checked as a range with both ends allowed, not as one fixed value.
    EXPECT_GE(baby->blinkTime, BabyItem::MIN_BLINK_TIME);
    EXPECT_LE(baby->blinkTime, BabyItem::MAX_BLINK_TIME);
}

TEST_F(Baby, WearsTheSheetGarmentAndKeepsItsTopsWhenTheSheetLacksOne) {
    Sheet();
    BabyItem* baby = MakeBaby({}, 4);
    EXPECT_EQ(baby->GetTopsId(), 4);
    EXPECT_EQ(SpriteName(baby->body->topsSprite), "baby_4");
    const host::Vec3 at = baby->body->topsSprite->object().localPosition();
    // The garment's place comes from its sheet node: 0.1 x 4 = 0.4 across and 0.2 up.
    EXPECT_FLOAT_EQ(at.x, 0.4f);
    EXPECT_FLOAT_EQ(at.y, 0.2f);
    // An id the sheet does not hold changes nothing: the baby keeps both id 4 and its sprite.
    baby->InitTops(9);
    EXPECT_EQ(baby->GetTopsId(), 4);
    EXPECT_EQ(SpriteName(baby->body->topsSprite), "baby_4");
    // Zero is not treated like an unknown id: it takes the garment off and clears the sprite.
    baby->InitTops(0);
    EXPECT_EQ(baby->GetTopsId(), 0);
    EXPECT_EQ(SpriteName(baby->body->topsSprite), "");
}

TEST_F(Baby, WithoutASheetStaysBare) {
    BabyItem* baby = MakeBaby({}, 4);
    // The record asked for garment 4, but the id reported is what the baby really wears, so it
    // falls back to 0.
    EXPECT_EQ(baby->GetTopsId(), 0);
    EXPECT_EQ(SpriteName(baby->body->topsSprite), "");
}

TEST_F(Baby, PressingShowsTheHappyFace) {
    BabyItem* baby = MakeBaby();
    baby->TouchDown(finger);
    EXPECT_EQ(baby->face->state, Face::State::Happy);
}

TEST_F(Baby, TwoBabiesSleepInOneBedAtNinetyDegrees) {
    BaseItem* bed = Bed();
    // The first baby is still in the bed when the second is dropped 0.3 to its side, so one
    // sleeper must not fill the bed. Both start at y 2, well above the platform at 0.5.
    for (float x : {0.0f, 0.3f}) {
        SCOPED_TRACE(x);
        BabyItem* baby = MakeBaby({x, 2.0f});
        DropOnBed(baby, bed);
        EXPECT_EQ(baby->parentItem.get(), bed);
        EXPECT_EQ(baby->attachType, AttachType::LieLeftPlace);
        EXPECT_EQ(baby->face->state, Face::State::Sleep);
        EXPECT_EQ(baby->CalculateAngle(), 90);
    }
}

TEST_F(Baby, ABabyBelowTheBedPlatformIsNotLaidInIt) {
    BaseItem* bed = Bed();
    // The contact is reported just as in the test above, but y 0.2 lies under the platform's 0.5,
    // so it is the height that keeps the baby out of the bed.
    BabyItem* baby = MakeBaby({0.0f, 0.2f});
    DropOnBed(baby, bed);
    // Where the baby ends up instead is left open; the test rules out lying and sleeping.
    EXPECT_NE(baby->attachType, AttachType::LieLeftPlace);
    EXPECT_NE(baby->face->state, Face::State::Sleep);
}

TEST_F(Baby, TheSwimRingRefusesEverythingButABaby) {
    auto row = Row("swimring");
    row->scriptType = S::SWIM_RING;
    row->canPlaceTypes = std::vector<std::int32_t>{1024};
    host::Object* root = world.createObject("SwimRing");
    world.createObject("Model", root)->addComponent<host::BoxCollider>()->setTrigger(true);
    auto record = std::make_shared<ItemArchiveData>();
    record->index = nextIndex++;
    record->itemData = std::move(row);
    SwimRingItem* ring = root->addComponent<SwimRingItem>();
    ring->Init(std::move(record));
    BaseItem* other = MakeItem(Row("ball"));
    BabyItem* baby = MakeBaby();
    EXPECT_FALSE(ring->CanPlaceItem(other));
    EXPECT_FALSE(ring->CanPlaceItem(nullptr));
    // The qualified call asks the base class directly. For a baby the ring must add no rule of its
    // own, whatever the base answers.
    EXPECT_EQ(ring->CanPlaceItem(baby), ring->BaseItem::CanPlaceItem(baby));
}

TEST_F(Baby, ARestoredBabyKeepsItsLookFaceAndIllness) {
    // The record is built by hand because MakeBaby uses look 1. Look 2 shows up below as head, eye
    // and mouth 2.
    auto record = Record(2);
    record->itemData->scriptType = S::BABY;
    record->color = Color32{10, 20, 30, 255};
    // A value of 1 here is what makes the restored baby ill.
    record->intParam1 = 1;
    BabyItem* baby = MakeRig("Baby", {})->addComponent<BabyItem>();
    baby->Init(std::move(record));
    EXPECT_EQ(baby->head->headId, 2);
    EXPECT_EQ(baby->GetEyeId(), 2);
    EXPECT_EQ(baby->GetMouthId(), 2);
    EXPECT_EQ(baby->headColor, (Color32{10, 20, 30, 255}));
    EXPECT_TRUE(baby->isIll);
}

TEST_F(Baby, ASavedBabyIsReadBackInItsGarmentAndColours) {
    // Both babies need the sheet: without it the garment would be lost on the first Init and saved
    // as bare.
    Sheet();
    auto record = Record(2);
    record->itemData->scriptType = S::BABY;
    record->topsId = 4;
    record->bodyColor = Color32{250, 200, 170, 255};
    record->color = Color32{10, 20, 30, 255};
    BabyItem* saved = MakeRig("Baby", {})->addComponent<BabyItem>();
    // The record is passed on without a move, because its itemData is needed again when the saved
    // keys are read back.
    saved->Init(record);
    JsonValue obj = JsonValue::MakeObject();
    saved->PackData(obj);
    std::string problems;
    auto read = BaseItem::UnpackData(obj, record->itemData, problems);
    // UnpackData reports trouble through this string, so an empty one means the saved keys were
    // read without complaint.
    EXPECT_EQ(problems, "");
    BabyItem* restored = MakeRig("Restored", {})->addComponent<BabyItem>();
    // The second baby sees nothing but the record read back, so the values checked below have been
    // through the save format.
    restored->Init(read);
    EXPECT_EQ(restored->GetTopsId(), 4);
    EXPECT_EQ(SpriteName(restored->body->topsSprite), "baby_4");
    EXPECT_EQ(restored->body->bodyColor, (Color32{250, 200, 170, 255}));
    EXPECT_EQ(restored->headColor, (Color32{10, 20, 30, 255}));
    EXPECT_EQ(restored->head->headId, 2);
}

TEST_F(Baby, SavesTheCharacterKeysWithoutDetailKeys) {
    BabyItem* baby = MakeBaby();
    JsonValue obj = JsonValue::MakeObject();
    baby->PackData(obj);
    // Presence is what counts here: the baby is bare and in its default state, and these keys must
    // be written all the same. The values are not looked at.
    for (const char* key : {"13", "16", "15", "20", "27", "59", "30"})
        EXPECT_NE(obj.Find(key), nullptr) << key;
    for (const char* key : {"14", "17", "18", "19", "24", "64"}) EXPECT_EQ(obj.Find(key), nullptr) << key;
}

}  // namespace
}  // namespace baby_test
