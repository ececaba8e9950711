/*
 * Follows garments on and off a character, both through ids set directly and through garment items
 * dropped on body parts. An id picks the rows that every affected part draws, while a garment item
 * may also hang on the character as a hidden child. A change to another garment gives the old one
 * back: a worn child falls off as it is, and for clothes known only by id a new item is created.
 * The tests read these results from the parts, from the list of created items and from the
 * recorded removals. The last tests look at the garment alone, folded, unfolded and in contact
 * with hands.
 */
#include "core/constants/LayerConst.hpp"
#include "items/framework/TouchEventData.hpp"
#include "tests/items/characters/DressingFixture.hpp"

namespace characters_test {
namespace {

using Attach = BaseItem::AttachType;

class CharacterDressing : public DressingFixture {
  protected:
    // A character wearing top, trousers and shoes of those ids from its record.
    CharacterItem* Dressed(int tops, int pants, int shoes, host::Vec2 at = {2.0f, 0.0f}) {
        // Only the ids are set, so the character shows the clothes without having garment items as
        // children. Taking such clothes off has to create the item that falls.
        auto record = Record(1, at);
        record->topsId = tops;
        record->pantsId = pants;
        record->shoesId = shoes;
        return MakeCharacter(record);
    }

    // The garment worn as a hidden child, as a character that was dressed by a drop keeps it.
    ClothingItem* Wear(CharacterItem* c, const std::string& id) {
        ClothingItem* garment = MakeGarment(id);
        // Attaching does not touch the ids, so the record of the character should already name the
        // same garment. CheckState then hides the item, because the character's own parts draw it.
        EXPECT_TRUE(c->AttachItem(garment, DepthType::Front, Attach::Wear, false));
        garment->CheckState();
        return garment;
    }
};

TEST_F(CharacterDressing, GarmentIdsDrawTheirRowsOnEveryPart) {
    CharacterItem* c = Dressed(1, 1, 1);
    EXPECT_EQ(SpriteName(c->body->topsSprite), "tops_1");
    EXPECT_EQ(SpriteName(c->body->topsBackSprite), "topsBack_1");
    // The sprite's local position comes from the garment row as well, not only its picture.
    EXPECT_FLOAT_EQ(c->body->topsSprite->object().localPosition().y, 0.2f);
    EXPECT_EQ(SpriteName(c->leftHand->upperArmClothingSprite), "lu_1");
    EXPECT_EQ(SpriteName(c->leftHand->lowerArmClothingSprite), "ll_1");
    EXPECT_EQ(SpriteName(c->rightHand->upperArmClothingSprite), "ru_1");
    EXPECT_EQ(SpriteName(c->rightHand->lowerArmClothingSprite), "rl_1");
    EXPECT_FLOAT_EQ(c->rightHand->lowerArmClothingSprite->object().localPosition().x, 1.1f);
    EXPECT_EQ(SpriteName(c->body->pantsSprite), "pants_1");
    EXPECT_EQ(SpriteName(c->leftLeg->upperLegClothingSprite), "plu_1");
    EXPECT_EQ(SpriteName(c->rightLeg->lowerLegClothingSprite), "prl_1");
    EXPECT_EQ(SpriteName(c->leftLeg->shoesSprite), "shoeL_1");
    EXPECT_EQ(SpriteName(c->rightLeg->shoesSprite), "shoeR_1");

    // A top without a back clears the back; an id without a row changes nothing.
    c->InitTops(2);
    EXPECT_EQ(SpriteName(c->body->topsSprite), "tops_2");
    EXPECT_EQ(SpriteName(c->body->topsBackSprite), "");
    // The id and the arm sprites both stay at top 2, so the row is looked up before anything is
    // changed.
    c->InitTops(99);
    EXPECT_EQ(c->GetTopsId(), 2);
    EXPECT_EQ(SpriteName(c->leftHand->upperArmClothingSprite), "lu_2");
    // Shoes without a right shoe leave the right foot's old shoe showing.
    c->InitShoes(3);
    EXPECT_EQ(SpriteName(c->leftLeg->shoesSprite), "shoeL_3");
    EXPECT_EQ(SpriteName(c->rightLeg->shoesSprite), "shoeR_1");
    // The id moves to 3 on both legs even where the picture stays, so the id and the visible shoe
    // can differ on one foot.
    EXPECT_EQ(c->rightLeg->shoesId, 3);
    // Id 0 takes everything off.
    c->InitTops(0);
    c->InitPants(0);
    c->InitShoes(0);
    EXPECT_EQ(SpriteName(c->body->topsSprite), "");
    EXPECT_EQ(SpriteName(c->leftHand->lowerArmClothingSprite), "");
    EXPECT_EQ(SpriteName(c->body->pantsBackSprite), "");
    EXPECT_EQ(SpriteName(c->rightLeg->upperLegClothingSprite), "");
    EXPECT_EQ(SpriteName(c->leftLeg->shoesSprite), "");
    EXPECT_EQ(c->GetTopsId(), 0);
}

TEST_F(CharacterDressing, ADroppedTopIsWornAndTheWornOneFallsOffFolded) {
    CharacterItem* c = Dressed(1, 0, 0);
    // The id from the record and the worn item agree, so the change has a real item to drop.
    ClothingItem* old = Wear(c, "tops1");
    EXPECT_FALSE(old->object().activeSelf());
    ClothingItem* top = MakeGarment("tops2", {2.0f, 1.5f});
    // Touch supplies the contact and CheckColls acts on it, in the order of a drop. The body is
    // the part that accepts tops.
    Touch(*top, c->body->transform.get());
    top->CheckColls();

    EXPECT_EQ(top->parentItem.get(), c);
    EXPECT_EQ(top->attachType, Attach::Wear);
    // The item is placed under the body transform, not under the root of the character, and is
    // switched off while worn.
    EXPECT_EQ(top->object().parent(), c->body->transform.get());
    EXPECT_FALSE(top->object().activeSelf());
    EXPECT_EQ(c->GetTopsId(), 2);
    EXPECT_EQ(SpriteName(c->rightHand->upperArmClothingSprite), "ru_2");
    // The old garment is released, shown again and folded, at the x of the character it fell from.
    EXPECT_FALSE(old->parentItem);
    EXPECT_TRUE(old->object().activeSelf());
    EXPECT_EQ(old->state, ClothingItem::State::Fold);
    EXPECT_FLOAT_EQ(old->GetPosition().x, 2.0f);
    // Nothing is created, because the item that fell is the one that was worn; a new one would
    // double the garment.
    EXPECT_TRUE(created.empty());
}

TEST_F(CharacterDressing, ATopDressedFromTheRecordDropsANewGarmentOfIt) {
    CharacterItem* c = Dressed(1, 0, 0);
    c->InitTopsIcon(0);
    // No garment item hangs on this character, so the old id 1 is turned into a new "tops1".
    ASSERT_TRUE(c->ChangeTops(MakeGarment("tops2")));
    EXPECT_EQ(CreatedIds(), std::vector<std::string>{"tops1"});
    EXPECT_EQ(c->GetTopsId(), 2);
    // No garment for no top.
    CharacterItem* bare = Dressed(0, 0, 0);
    // The list still holds the garment of the first character, which would hide the result for the
    // bare one.
    created.clear();
    ASSERT_TRUE(bare->ChangeTops(MakeGarment("tops1")));
    EXPECT_TRUE(created.empty());
}

TEST_F(CharacterDressing, SomeTopsTakeOffTrousersAndShoes) {
    struct Case {
        // The expected ids are compared in order: the top falls first, then the trousers, then the
        // shoes.
        const char* top;
        std::vector<std::string> dropped;
        int pants;
        int shoes;
    };
    const Case cases[] = {
        {"tops17", {"tops1", "pants1", "shoes1"}, 0, 0},
        {"tops142", {"tops1", "pants1"}, 0, 1},
        {"tops2", {"tops1"}, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.top);
        // Each case compares the whole list, so items from the case before must be gone.
        created.clear();
        CharacterItem* c = Dressed(1, 1, 1);
        ASSERT_TRUE(c->ChangeTops(MakeGarment(k.top)));
        EXPECT_EQ(CreatedIds(), k.dropped);
        EXPECT_EQ(c->body->pantsId, k.pants);
        EXPECT_EQ(c->leftLeg->shoesId, k.shoes);
    }
}

TEST_F(CharacterDressing, TrousersDroppedOnALegAreAppliedAndGoTheOldOnesFall) {
    CharacterItem* c = Dressed(0, 1, 0);
    ClothingItem* trousers = MakeGarment("pants2", {2.0f, 0.5f});
    Touch(*trousers, c->rightLeg->transform.get());
    trousers->CheckColls();
    // Trousers are not kept as a child as a top is: the dropped item is removed, and only the id 2
    // stays on the character.
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{trousers->Index()});
    EXPECT_EQ(CreatedIds(), std::vector<std::string>{"pants1"});
    EXPECT_EQ(c->body->pantsId, 2);
    // The contact was on the right leg, but the left one changes too, since both legs follow the
    // one id.
    EXPECT_EQ(SpriteName(c->leftLeg->lowerLegClothingSprite), "pll_2");
    // A top is not worn from a leg, nor trousers from the body.
    ClothingItem* top = MakeGarment("tops1");
    Touch(*top, c->leftLeg->transform.get());
    top->CheckColls();
    // The part touched decides which kind of garment is accepted, so this top stays off although
    // the character wears none.
    EXPECT_NE(top->parentItem.get(), c);
    ClothingItem* more = MakeGarment("pants1");
    Touch(*more, c->body->transform.get());
    more->CheckColls();
    EXPECT_EQ(c->body->pantsId, 2);
}

TEST_F(CharacterDressing, AnIdWithoutARowChangesNothingAndTheGarmentDropsAsAnyItem) {
    CharacterItem* c = Dressed(1, 1, 1);
    ClothingItem* worn = Wear(c, "tops1");
    // The row names top 99, for which there are no sprites, so the change has to fail before the
    // worn top is released.
    ClothingItem* badTop = MakeGarment(GarmentRow("tops99", 99, 0));
    EXPECT_FALSE(c->ChangeTops(badTop));
    Touch(*badTop, c->body->transform.get());
    badTop->CheckColls();
    EXPECT_NE(badTop->parentItem.get(), c);
    // Still a child of the character: the refused change did not drop it.
    EXPECT_EQ(worn->parentItem.get(), c);
    EXPECT_EQ(c->GetTopsId(), 1);

    ClothingItem* badPants = MakeGarment(GarmentRow("pants99", 0, 99));
    Touch(*badPants, c->leftLeg->transform.get());
    badPants->CheckColls();
    EXPECT_FALSE(c->ChangePants(99));
    // The refused trousers must stay in the world. Were the item removed before the id is checked,
    // it would be lost without being worn.
    EXPECT_TRUE(removals->removed.empty());
    EXPECT_EQ(c->body->pantsId, 1);

    EXPECT_FALSE(c->ChangeShoes(99));
    EXPECT_EQ(c->leftLeg->shoesId, 1);
    // Covers all the refused changes above, for top, trousers and shoes: no old garment was given
    // back.
    EXPECT_TRUE(created.empty());
}

TEST_F(CharacterDressing, BareFeetDropNoShoesAndALockedCharacterKeepsItsShoes) {
    CharacterItem* c = Dressed(0, 0, 0);
    ASSERT_TRUE(c->ChangeShoes(2));
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(c->rightLeg->shoesId, 2);
    // Now shoes 2 are on the feet, so they fall as a new item, where the first change from id 0
    // had nothing to give back.
    ASSERT_TRUE(c->ChangeShoes(1));
    EXPECT_EQ(CreatedIds(), std::vector<std::string>{"shoes2"});
    c->isLock = true;
    EXPECT_FALSE(c->ChangeShoes(2));
    EXPECT_EQ(c->leftLeg->shoesId, 1);
    // Trousers off from bare legs drop nothing.
    CharacterItem* d = Dressed(0, 0, 0);
    // Clears the "shoes2" left by the first character before the check for an empty list.
    created.clear();
    EXPECT_TRUE(d->ChangePants(1));
    EXPECT_TRUE(created.empty());
}

TEST_F(CharacterDressing, TheGarmentFoldsAndUnfoldsWhereItIs) {
    ClothingItem* top = MakeGarment("tops1");
    host::Transform* display = top->body.get();
    ASSERT_NE(display, nullptr);
    top->SetState(ClothingItem::State::Unfold);
    EXPECT_FALSE(top->icon->activeSelf());
    EXPECT_TRUE(display->activeSelf());
    // The collider follows the state: an unfolded top is larger and centred higher, and a folded
    // one returns to its own size, checked below by a width of 0.57.
    EXPECT_FLOAT_EQ(top->coll->offset().y, 0.38f);
    EXPECT_FLOAT_EQ(top->coll->size().y, 0.6f);
    EXPECT_EQ(Sprite(display, "Tops/Sprite"), "tops_1");
    // The garment has its own small copy of the arm and leg hierarchy, with the same rows as on a
    // character. It is searched by path, so the object names matter.
    EXPECT_EQ(Sprite(display, "LeftHand/UpperArm/LowerArm/Clothing/Sprite"), "ll_1");
    EXPECT_FLOAT_EQ(display->find("LeftHand/UpperArm")->localPosition().x, 0.0f);
    // While unfolded, a garment refuses items laid on it.
    EXPECT_FALSE(top->CanPlaceItem(MakeItem(Row("sock"))));

    // On the floor it folds; on a hanger it shows its display; worn it hides.
    top->CheckState();
    EXPECT_EQ(top->state, ClothingItem::State::Fold);
    EXPECT_FLOAT_EQ(top->coll->size().x, 0.57f);
    auto hangerRow = Row("hanger");
    hangerRow->type = ItemTypeConst::HANGER;
    BaseItem* hanger = MakeItem(hangerRow);
    // CheckState decides by what the garment hangs on, so the type of the hanger's row and the
    // attachment must both be there before it is called.
    ASSERT_TRUE(hanger->AttachItem(top, DepthType::Front, Attach::PlacePoint, true));
    top->CheckState();
    EXPECT_EQ(top->state, ClothingItem::State::Unfold);

    ClothingItem* trousers = MakeGarment("pants1");
    trousers->SetState(ClothingItem::State::Unfold);
    // Trousers have a collider offset of their own, 0.24 where a top has 0.38.
    EXPECT_FLOAT_EQ(trousers->coll->offset().y, 0.24f);
    EXPECT_EQ(Sprite(trousers->body.get(), "RightLeg/UpperLeg/LowerLeg/Clothing/Sprite"), "prl_1");
}

TEST_F(CharacterDressing, GarmentParametersPickTheLowerSleeves) {
    struct Case {
        const char* params;
        bool leftLower;
        bool rightLower;
    };
    // Five values separated by commas. A 1 in the third place draws the left lower sleeve and a 1
    // in the fifth the right one, so "0,0,1,0,0" leaves the right lower arm bare. An empty text
    // draws both.
    const Case cases[] = {{"", true, true},
                          {"0,0,0,0,1", false, true},
                          {"0,0,1,0,0", true, false},
                          // Malformed: every sleeve.
                          {"1,0", true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.params);
        auto row = GarmentRow("tops1", 1, 0);
        // The parameters go into the row before the garment is made from it, and each case has a
        // row of its own, so nothing carries over.
        row->scriptParams = k.params;
        ClothingItem* top = MakeGarment(row);
        top->SetState(ClothingItem::State::Unfold);
        host::Transform* display = top->body.get();
        EXPECT_EQ(Sprite(display, "LeftHand/UpperArm/LowerArm/Clothing/Sprite"), k.leftLower ? "ll_1" : "");
        EXPECT_EQ(Sprite(display, "RightHand/UpperArm/LowerArm/Clothing/Sprite"), k.rightLower ? "rl_1" : "");
        // The right upper sleeve is drawn in every case, also where the fourth value is 0.
        EXPECT_EQ(Sprite(display, "RightHand/UpperArm/Clothing/Sprite"), "ru_1");
    }
}

TEST_F(CharacterDressing, AGarmentCarryingSomethingStaysFoldedAndAnEmptyOneKeepsOutOfHands) {
    ClothingItem* top = MakeGarment("tops1");
    // The pin makes this garment a carrier. Unfolding it would swap the folded icon for the
    // display under the attached item, so a touch leaves it folded.
    ASSERT_TRUE(top->AttachItem(MakeItem(Row("pin")), DepthType::Front, Attach::Place, false));
    TouchEventData touch{0};
    top->TouchDown(touch);
    EXPECT_EQ(top->state, ClothingItem::State::Fold);
    EXPECT_FALSE(top->CanAttatchItem());

    CharacterItem* c = MakeCharacter();
    ClothingItem* empty = MakeGarment("tops2");
    empty->TouchDown(touch);
    EXPECT_EQ(empty->state, ClothingItem::State::Unfold);
    // The contact is filled in by hand, so the filter in ContactEnter is tested without moving
    // colliders or stepping the world.
    host::Contact contact;
    contact.collider = empty->coll.get();
    contact.other = c->leftHand->lowerArm->getComponent<host::BoxCollider>();
    contact.otherObject = c->leftHand->lowerArm.get();
    contact.otherParent = c->leftHand->lowerArm->parent();
    contact.otherLayer = LayerConst::ITEM_COMPONENT;
    empty->ContactEnter(contact);
    // The lower arm is the hand zone; the unfolded garment ignores it and so does not end up as a
    // held item.
    EXPECT_TRUE(empty->itemCompColls.empty());
    // Only the touched collider and object change. The body is remembered, so it is the part and
    // not the layer that shut out the arm.
    contact.other = c->body->transform->getComponent<host::BoxCollider>();
    contact.otherObject = c->body->transform.get();
    empty->ContactEnter(contact);
    EXPECT_EQ(empty->itemCompColls.size(), 1u);
}

}  // namespace
}  // namespace characters_test
