/*
 * Checks where an item ends up when it is put on a character, what changes there, and what letting
 * it go undoes. Tests attach in two ways: AttachItem on the character is told the place, while
 * OnAttachItem on a body part's trigger works the place out from the zone and the item. Both ways
 * share the hand's takeItem, so a take through one blocks a take through the other.
 * ReleaseAttachItem then has to free the place, undo the flip and show again the clothing that
 * nothing else on that part hides.
 */
#include <optional>

#include "core/constants/GameConst.hpp"
#include "tests/items/characters/CharacterFixture.hpp"

namespace characters_test {
namespace {

using Attach = BaseItem::AttachType;

class CharacterHolding : public CharacterFixture {
  protected:
    // An item with a distinct offset and angle for every place on a character.
    std::shared_ptr<ItemData> PlacedRow(const std::string& id) {
        // The offsets differ between places that have their own fields, so reading the wrong field
        // shows up as a wrong position: a face item at 0.21 instead of 0.31 was placed with the
        // head's numbers. Body and hand get no angle here, which is why their cases carry none.
        auto row = Row(id);
        row->canHold = true;
        row->holdX = 0.11f;
        row->holdY = 0.12f;
        row->holdAngle = 30;
        row->holdFlip = 2;
        row->putHeadX = 0.21f;
        row->putHeadY = 0.22f;
        row->putHeadAngle = 15;
        row->putFaceX = 0.31f;
        row->putFaceY = 0.32f;
        row->putFaceAngle = 5;
        row->putBodyX = 0.41f;
        row->putBodyY = 0.42f;
        row->putHandX = 0.51f;
        row->putHandY = 0.52f;
        row->putHandFlip = true;
        row->putLegX = 0.61f;
        row->putLegY = 0.62f;
        row->putLegAngle = 20;
        return row;
    }

    // Fetches the trigger that sits on a body part, so that a test can hand it an item directly
    // instead of moving objects until they overlap.
    static ItemComponentTrigger* Zone(host::Handle<host::Transform>& trans) {
        return trans->getComponent<ItemComponentTrigger>();
    }
};

// Runs one table over the places of a character. The two hands share the hold fields and the two
// legs share the leg fields, so within such a pair the parent and the flip are what tell the sides
// apart.
TEST_F(CharacterHolding, EachPlaceParentsOffsetsTurnsAndFlipsTheItem) {
    struct Case {
        Attach type;
        // A function rather than a pointer, because the character does not exist yet when the
        // table is built. The lambdas capture nothing, so they convert to a plain function
        // pointer.
        host::Transform* (*holder)(CharacterItem&);
        host::Vec2 at;
        // Empty for places whose row has no angle field set; the rotation is then not checked.
        std::optional<float> angle;
        int dirX;
    };
    const Case cases[] = {
        {Attach::LeftHandTake,
         [](CharacterItem& c) { return c.leftHand->takePoint.get(); },
         {0.11f, 0.12f},
         30.0f,
         1},
        // holdFlip 2 flips in the right hand only.
        {Attach::RightHandTake,
         [](CharacterItem& c) { return c.rightHand->takePoint.get(); },
         {0.11f, 0.12f},
         30.0f,
         -1},
        {Attach::PutHead, [](CharacterItem& c) { return c.head->transform.get(); }, {0.21f, 0.22f}, 15.0f, 1},
        // Glasses hang on the head, not on the face.
        {Attach::PutFace, [](CharacterItem& c) { return c.head->transform.get(); }, {0.31f, 0.32f}, 5.0f, 1},
        {Attach::PutBody,
         [](CharacterItem& c) { return c.body->transform.get(); },
         {0.41f, 0.42f},
         std::nullopt,
         1},
        // putHandFlip flips on the left lower arm only.
        {Attach::PutLeftHand,
         [](CharacterItem& c) { return c.leftHand->lowerArm.get(); },
         {0.51f, 0.52f},
         std::nullopt,
         -1},
        {Attach::PutRightHand,
         [](CharacterItem& c) { return c.rightHand->lowerArm.get(); },
         {0.51f, 0.52f},
         std::nullopt,
         1},
        {Attach::PutLeftLeg,
         [](CharacterItem& c) { return c.leftLeg->attachPoint.get(); },
         {0.61f, 0.62f},
         20.0f,
         1},
        {Attach::PutRightLeg,
         [](CharacterItem& c) { return c.rightLeg->attachPoint.get(); },
         {0.61f, 0.62f},
         20.0f,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new character for each case, so no place is already occupied or flipped by the case
        // before.
        CharacterItem* character = MakeCharacter();
        // The item starts at (3, 3), far from the offsets in the table, so a match in local
        // position means that attaching moved it.
        BaseItem* item = MakeItem(PlacedRow("thing"), {3.0f, 3.0f});
        ASSERT_TRUE(character->AttachItem(item, DepthType::Front, c.type, true));
        EXPECT_EQ(item->object().parent(), c.holder(*character));
        EXPECT_EQ(item->parentItem.get(), character);
        EXPECT_EQ(item->attachType, c.type);
        EXPECT_NEAR(item->object().localPosition().x, c.at.x, 1e-5f);
        EXPECT_NEAR(item->object().localPosition().y, c.at.y, 1e-5f);
        if (c.angle) {
            // The angle is compared in the holder's space: a row value of 30 must come out as 30
            // relative to the hand, whatever way the hand itself is turned.
            EXPECT_NEAR(item->GetLocalRotation().z, *c.angle, 1e-3f);
        }
        EXPECT_EQ(item->archiveData->dirX, c.dirX);
    }
}

// The hand's takeItem decides whether it is free, not its state and not the way the item arrives.
// The test fills the left hand through its zone, then tries a second item by both ways.
TEST_F(CharacterHolding, AHandHoldsOneItemWhicheverWayTheTakeComes) {
    CharacterItem* c = MakeCharacter();
    ItemComponentTrigger* left = Zone(c->leftHand->lowerArm);
    ItemComponentTrigger* right = Zone(c->rightHand->lowerArm);
    BaseItem* apple = MakeItem(PlacedRow("apple"));
    BaseItem* pear = MakeItem(PlacedRow("pear"));

    // OnAttachItem returns the transform that the item is to hang on, or null when the zone
    // refuses it. Here the lower arm's zone answers with the take point, because the apple can be
    // held and the hand is free.
    EXPECT_EQ(left->OnAttachItem(apple, left), c->leftHand->takePoint.get());
    EXPECT_EQ(c->leftHand->takeItem.get(), apple);
    EXPECT_EQ(c->leftHand->state, Hand::State::Take);
    // The drop path, the direct path that moves the item into place, and the other hand.
    EXPECT_EQ(left->OnAttachItem(pear, left), nullptr);
    EXPECT_FALSE(c->AttachItem(pear, DepthType::Front, Attach::LeftHandTake, true));
    EXPECT_EQ(c->leftHand->takeItem.get(), apple);
    // The two refusals must leave the pear without a parent, since the same pear is then offered
    // to the right hand.
    EXPECT_FALSE(pear->parentItem);
    EXPECT_EQ(right->OnAttachItem(pear, right), c->rightHand->takePoint.get());

    // A bracelet goes on the lower arm of a hand that holds something.
    auto braceletRow = PlacedRow("bracelet");
    // The row can also be held, as PlacedRow sets canHold. With the hand full the zone falls to
    // wearing it, so the parent is the lower arm and not the take point.
    braceletRow->canPutHand = true;
    BaseItem* bracelet = MakeItem(braceletRow);
    EXPECT_EQ(left->OnAttachItem(bracelet, left), c->leftHand->lowerArm.get());
    EXPECT_EQ(bracelet->attachType, Attach::PutLeftHand);

    // An item held upright leaves the hand in Default: still the hand is taken.
    CharacterItem* other = MakeCharacter();
    auto flagRow = PlacedRow("flag");
    flagRow->holdType = static_cast<std::uint8_t>(ItemData::HOLD_TYPE::Upright);
    ASSERT_TRUE(other->AttachItem(MakeItem(flagRow), DepthType::Front, Attach::LeftHandTake, false));
    // Code that asks whether a hand is free must not rely on the state, because Default here goes
    // together with an occupied hand.
    EXPECT_EQ(other->leftHand->state, Hand::State::Default);
    EXPECT_FALSE(
        other->AttachItem(MakeItem(PlacedRow("cup")), DepthType::Front, Attach::LeftHandTake, false));
}

TEST_F(CharacterHolding, LettingGoKeepsTheTurnAboutZAndUndoesTheFlip) {
    // The scene puts a released item back on its layer.
    host::Object* layer = world.createObject("SceneLayer");
    // The hook receives the item and a number it ignores. It captures the layer pointer by value,
    // so it stays usable after this statement.
    scene.attachToLayer = [layer](BaseItem* released, int) { released->SetParent(layer); };
    CharacterItem* c = MakeCharacter();
    BaseItem* item = MakeItem(PlacedRow("thing"));
    ASSERT_TRUE(c->AttachItem(item, DepthType::Front, Attach::RightHandTake, true));
    // The flip has to be there before the release; otherwise the later check for 1 would also pass
    // if releasing undid nothing.
    ASSERT_EQ(item->archiveData->dirX, -1);
    // Read in world space while the item still hangs on the hand. The parent changes on release,
    // so the local angle could differ afterwards although the item looks the same.
    const float worldAngle = item->GetRotation().z;
    c->ReleaseAttachItem(item);
    EXPECT_FALSE(item->parentItem);
    EXPECT_FALSE(c->rightHand->takeItem);
    EXPECT_EQ(c->rightHand->state, Hand::State::Default);
    EXPECT_EQ(item->archiveData->dirX, 1);
    EXPECT_NEAR(item->GetRotation().z, worldAngle, 1e-3f);
    // The hand takes again once free.
    EXPECT_TRUE(c->AttachItem(MakeItem(PlacedRow("pear")), DepthType::Front, Attach::RightHandTake, true));
}

// Hiding works like a count per body part: with a and b both hiding the hair, releasing a must
// change nothing, and releasing b shows it again. An item without the flag must not affect the
// result when it goes.
TEST_F(CharacterHolding, APartStaysHiddenUntilTheLastItemHidingItGoes) {
    struct Case {
        const char* part;
        // A pointer to a member, so that one loop can set a different flag of the row in each
        // case.
        bool ItemData::*flag;
        // For the limbs both places are the same, so two hiding items are worn on one limb at
        // once. For the hair they differ, because items on the head and on the face both act on
        // it.
        Attach first;
        Attach second;
        // An item on the other limb that hides the same part there; None for the head.
        Attach otherSide;
        // For the hair this is true when both the front and the back are shown.
        bool (*visible)(CharacterItem&);
    };
    const Case cases[] = {
        {"hair", &ItemData::hideHair, Attach::PutHead, Attach::PutFace, Attach::None,
         [](CharacterItem& c) { return c.frontHair->IsVisibled() && c.backHair->transform->activeSelf(); }},
        {"sleeve", &ItemData::hideTops, Attach::PutLeftHand, Attach::PutLeftHand, Attach::PutRightHand,
         [](CharacterItem& c) { return c.leftHand->lowerArmClothing->activeSelf(); }},
        {"trouser leg", &ItemData::hidePants, Attach::PutLeftLeg, Attach::PutLeftLeg, Attach::PutRightLeg,
         [](CharacterItem& c) { return c.leftLeg->lowerLegClothing->activeSelf(); }},
        {"shoe", &ItemData::hideShoes, Attach::PutRightLeg, Attach::PutRightLeg, Attach::PutLeftLeg,
         [](CharacterItem& c) { return c.rightLeg->shoes->activeSelf(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.part);
        CharacterItem* c = MakeCharacter();
        // Makes an item whose row has just this case's hiding flag raised on top of what Row
        // gives; the plain item made below lacks it.
        const auto hiding = [&](const char* id) {
            auto row = Row(id);
            (*row).*k.flag = true;
            return MakeItem(row);
        };
        BaseItem* a = hiding("a");
        BaseItem* b = hiding("b");
        BaseItem* plain = MakeItem(Row("plain"));
        ASSERT_TRUE(c->AttachItem(plain, DepthType::Front, k.first, true));
        EXPECT_TRUE(k.visible(*c));
        ASSERT_TRUE(c->AttachItem(a, DepthType::Front, k.first, true));
        ASSERT_TRUE(c->AttachItem(b, DepthType::Front, k.second, true));
        if (k.otherSide != Attach::None) {
            ASSERT_TRUE(c->AttachItem(hiding("o"), DepthType::Front, k.otherSide, true));
        }
        EXPECT_FALSE(k.visible(*c));
        c->ReleaseAttachItem(a);
        EXPECT_FALSE(k.visible(*c));
        // The plain item goes while b is still worn. Showing the part on any release, without
        // looking at the remaining items, would fail here.
        c->ReleaseAttachItem(plain);
        EXPECT_FALSE(k.visible(*c));
        // The last one here goes; the one on the other limb does not keep this side hidden.
        c->ReleaseAttachItem(b);
        EXPECT_TRUE(k.visible(*c));
    }
}

// The refusal needs both the character's storage box layer and the row's dontPutOtherScene. The
// ball goes to the same hand under the same layer and is accepted, which also shows that the
// refused key did not occupy the hand.
TEST_F(CharacterHolding, ACharacterInTheStorageBoxTakesNothingThatMustStayInItsPlace) {
    CharacterItem* c = MakeCharacter();
    c->archiveData->layer = GameConst::LAYER_STORAGE_BOX;
    auto keyRow = Row("key");
    keyRow->dontPutOtherScene = true;
    EXPECT_FALSE(c->AttachItem(MakeItem(keyRow), DepthType::Front, Attach::LeftHandTake, true));
    EXPECT_TRUE(c->AttachItem(MakeItem(Row("ball")), DepthType::Front, Attach::LeftHandTake, true));
}

TEST_F(CharacterHolding, OneBandageForHeadAndFaceAndOnePerLimb) {
    CharacterItem* c = MakeCharacter();
    // Each call makes a separate item, so a bandage that was released is never the one attached
    // again.
    const auto bandage = [this] {
        auto row = Row("bandage");
        row->scriptType = ItemScriptTypeConst::BANDAGE;
        return MakeItem(row);
    };
    ItemComponentTrigger* headZone = Zone(c->head->transform);
    ItemComponentTrigger* faceZone = Zone(c->face->transform);
    ItemComponentTrigger* leftZone = Zone(c->leftHand->lowerArm);
    ItemComponentTrigger* rightZone = Zone(c->rightHand->lowerArm);
    EXPECT_TRUE(c->CanUseBandage(headZone));
    // Without a zone there is no place for a bandage, so null gives false and not a crash.
    EXPECT_FALSE(c->CanUseBandage(nullptr));
    EXPECT_FALSE(c->CanUseBandage(Zone(c->face->mouth)));

    BaseItem* onFace = bandage();
    ASSERT_TRUE(c->AttachItem(onFace, DepthType::Front, Attach::PutFace, true));
    EXPECT_FALSE(c->CanUseBandage(headZone));
    EXPECT_FALSE(c->CanUseBandage(faceZone));
    // The face bandage has to go first, since head and face share a single bandage. The rule is
    // then checked from the other side, with the bandage on the head.
    c->ReleaseAttachItem(onFace);
    ASSERT_TRUE(c->AttachItem(bandage(), DepthType::Front, Attach::PutHead, true));
    EXPECT_FALSE(c->CanUseBandage(faceZone));
    EXPECT_TRUE(c->ChildContainsBandage(Attach::PutHead));

    ASSERT_TRUE(c->AttachItem(bandage(), DepthType::Front, Attach::PutLeftHand, true));
    EXPECT_FALSE(c->CanUseBandage(leftZone));
    EXPECT_TRUE(c->CanUseBandage(rightZone));
    // The bandages on the head and the left hand do not count for the leg: limbs are checked one
    // by one.
    EXPECT_TRUE(c->CanUseBandage(Zone(c->leftLeg->transform)));
}

}  // namespace
}  // namespace characters_test
