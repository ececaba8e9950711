// The lipstick changing a mouth after half a second at it, and the jewellery stand wearing head, face and
// body items as a character does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "items/place/face/JewelryHolderItem.hpp"
#include "items/place/face/LipstickItem.hpp"
#include "tests/items/place/SalonFixture.hpp"

namespace salon_test {
namespace {

using S = ItemScriptTypeConst;

// Builders for the salon items under test. Contacts are passed to the items by hand, so nothing
// has to be moved to its target, and only the time run afterwards decides the result.
class MakeUp : public SalonFixture {
  protected:
    // The mouth goes into scriptParams as plain text, so a case can also pass something that is no
    // number. TouchDown comes before the return because the contacts that follow are meant to
    // reach a lipstick in the hand.
    LipstickItem* Lipstick(const std::string& mouth) {
        auto row = Row("lipstick");
        row->scriptType = S::LIPSTICK;
        row->canDrag = true;
        row->scriptParams = mouth;
        auto* lipstick = Build<LipstickItem>(row);
        lipstick->TouchDown(touch);
        return lipstick;
    }
    // Pairs the mouth zone with its own box, as a trigger contact does. If the character has no
    // such part, both halves are null.
    static ColliderData MouthContact(CharacterItem* character) {
        ItemComponentTrigger* zone = Zone(character, "Model/Body/Head/Face/Mouth");
        return ColliderData(zone ? zone->object().getComponent<host::BoxCollider>() : nullptr, zone);
    }

    // The parts hang under Model and keep these names because the cases look them up by paths such
    // as Model/Head. They are added before Build, which gets the finished tree. Without withFace
    // the Face node is missing altogether, not just hidden.
    JewelryHolderItem* Holder(bool withFace = true) {
        host::Object* root = world.createObject("Holder");
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        Node(model, "Head", false, true, {0.0f, 2.0f});
        if (withFace) Node(model, "Face", false, true, {0.0f, 1.6f});
        Node(model, "Body", false, true, {0.0f, 1.0f});
        auto row = Row("jewelryholder");
        row->scriptType = S::JEWELRY_HOLDER;
        return Build<JewelryHolderItem>(row, root);
    }
    // Only the head flag is set here, yet the same hat also goes to the face and body zones below:
    // there the zone, not the row, settles the attach type.
    BaseItem* Hat() {
        auto row = Row("hat");
        row->canPutHead = true;
        row->putHeadX = 0.1f;
        row->putHeadY = 0.2f;
        return scene.Add(MakeItem(row));
    }
};

TEST_F(MakeUp, LipstickChangesADifferentMouthOnceAfterHalfASecond) {
    CharacterItem* character = Character();
    ASSERT_EQ(character->GetMouthId(), 1);
    LipstickItem* lipstick = Lipstick("2");
    lipstick->OnItemCompTriggerEnter(MouthContact(character));
    // 0.46 s is still short of the half second; the next 0.06 s brings it to 0.52 s.
    Seconds(0.46f);
    EXPECT_EQ(character->GetMouthId(), 1);
    Seconds(0.06f);
    EXPECT_EQ(character->GetMouthId(), 2);
    EXPECT_TRUE(Played("sound_blink"));

    // Held on, it finds the mouth already done.
    ForgetSounds();
    // Longer than one full wait, so a second change would have been heard by now.
    Seconds(0.7f);
    EXPECT_FALSE(Played("sound_blink"));
    lipstick->OnItemCompTriggerExit(MouthContact(character));
    EXPECT_FALSE(lipstick->targetItem);
    EXPECT_FALSE(lipstick->targetTrigger);
}

TEST_F(MakeUp, ALipstickWithoutAMouthNumberOrAwayFromTheMouthChangesNothing) {
    CharacterItem* character = Character();
    LipstickItem* broken = Lipstick("red");
    broken->OnItemCompTriggerEnter(MouthContact(character));
    Seconds(1.2f);
    EXPECT_EQ(character->GetMouthId(), 1);

    // A head is no mouth.
    LipstickItem* lipstick = Lipstick("2");
    ItemComponentTrigger* head = Zone(character, "Model/Body/Head");
    // This lipstick has a valid number and is held, so only the kind of zone can stop it.
    lipstick->OnItemCompTriggerEnter(ColliderData(head->object().getComponent<host::BoxCollider>(), head));
    Seconds(1.0f);
    EXPECT_EQ(character->GetMouthId(), 1);
}

TEST_F(MakeUp, TheStandWearsItemsOnItsPartsAndRefusesOnesHeldElsewhere) {
    JewelryHolderItem* holder = Holder();
    ItemComponentTrigger* headZone =
        holder->object().find("Model/Head")->getComponent<ItemComponentTrigger>();
    ASSERT_NE(headZone, nullptr);
    EXPECT_EQ(headZone->type, ItemComponentTrigger::Type::Head);
    EXPECT_EQ(headZone->object().layer(), LayerConst::ITEM_COMPONENT);

    BaseItem* hat = Hat();
    EXPECT_TRUE(holder->CanPutHead(hat));
    // OnAttachItem answers with the transform the item now hangs from, or null when it is refused.
    // Owner and transform parent differ: parentItem is the stand, the object's parent is the head
    // node.
    EXPECT_EQ(headZone->OnAttachItem(hat, headZone), holder->head.get());
    EXPECT_EQ(hat->parentItem.get(), holder);
    EXPECT_EQ(hat->attachType, BaseItem::AttachType::PutHead);
    EXPECT_EQ(hat->object().parent(), holder->head.get());

    // A hat still on the stand cannot be put on a second stand; re-attached with its place, it sits at its
    // head offset.
    JewelryHolderItem* second = Holder();
    ItemComponentTrigger* secondHead =
        second->object().find("Model/Head")->getComponent<ItemComponentTrigger>();
    EXPECT_EQ(secondHead->OnAttachItem(hat, secondHead), nullptr);
    holder->ReleaseAttachItem(hat);
    ASSERT_TRUE(second->AttachItem(hat, DepthType::Front, BaseItem::AttachType::PutHead, true));
    // Measured from the head node, so its height of 2.0 does not enter: the hat's putHeadX and
    // putHeadY come back unchanged.
    EXPECT_NEAR(hat->object().localPosition().x, 0.1f, 1e-5f);
    EXPECT_NEAR(hat->object().localPosition().y, 0.2f, 1e-5f);
}

TEST_F(MakeUp, EachPartOfTheStandTakesItsKindOfItem) {
    JewelryHolderItem* holder = Holder();
    const struct {
        const char* part;
        BaseItem::AttachType attach;
    } parts[] = {{"Head", BaseItem::AttachType::PutHead},
                 {"Face", BaseItem::AttachType::PutFace},
                 {"Body", BaseItem::AttachType::PutBody}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        ItemComponentTrigger* zone =
            holder->object().find(std::string("Model/") + p.part)->getComponent<ItemComponentTrigger>();
        ASSERT_NE(zone, nullptr);
        BaseItem* item = Hat();
        EXPECT_EQ(zone->OnAttachItem(item, zone), &zone->object());
        EXPECT_EQ(item->attachType, p.attach);
        EXPECT_EQ(item->object().parent(), &zone->object());
    }
    EXPECT_EQ(holder->childItems.size(), 3u);
}

TEST_F(MakeUp, AStandWithoutAFaceTakesNothingOnItsFace) {
    JewelryHolderItem* holder = Holder(false);
    // The missing part turns off its own kind only: the body still takes items while the face
    // pointer stays null.
    EXPECT_FALSE(holder->CanPutFace());
    EXPECT_TRUE(holder->CanPutBody());
    EXPECT_EQ(holder->face.get(), nullptr);
}

}  // namespace
}  // namespace salon_test
