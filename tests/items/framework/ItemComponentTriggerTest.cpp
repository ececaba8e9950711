/*
 * Checks how a zone on an item's body passes contacts on to handlers bound to an item. A zone is a
 * trigger collider below its owner, and Init gives it the owner, a type and three handlers for
 * entering, leaving and attaching. The tests move a ball in and out and step the world, then read
 * what the handlers wrote down. Leg zones report a ball that nobody drags, while a hand zone stays
 * silent. The last test covers the contact records built from a zone or from an item.
 */
#include "items/framework/ItemComponentTrigger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "host/physics/physics.hpp"
#include "items/framework/ColliderData.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

// An owner that writes down what its zones tell it.
class ZoneOwnerItem final : public BaseItem {
  public:
    // Entries are in the order of the calls, "+" for entering and "-" for leaving, so one
    // comparison checks both the order and that nothing was reported twice.
    std::vector<std::string> heard;
    void OnEnter(BaseItem* item, ItemComponentTrigger* zone) { heard.push_back("+" + item->object().name()); }
    void OnExit(BaseItem* item, ItemComponentTrigger* zone) { heard.push_back("-" + item->object().name()); }
    // Answers with the zone's own object, so a test can tell a handler that ran from one that gave
    // nullptr.
    host::Transform* OnAttach(BaseItem* item, ItemComponentTrigger* zone) { return &zone->object(); }
};

class ItemComponentTriggerTest : public ItemFixture {
  protected:
    // owner is the item the zone belongs to, and target is the item whose methods are called. They
    // are separate so that a test can destroy the target while the zone and its owner live on.
    ItemComponentTrigger* Zone(ZoneOwnerItem* owner, ItemComponentTrigger::Type type, ZoneOwnerItem* target) {
        host::Object* zoneObject = world.createObject("Zone", &owner->object());
        zoneObject->setLayer(LayerConst::ITEM_COMPONENT);
        zoneObject->addComponent<host::BoxCollider>()->setTrigger(true);
        auto* zone = zoneObject->addComponent<ItemComponentTrigger>();
        zone->Init(owner, type, ItemComponentTrigger::Bind(target, &ZoneOwnerItem::OnEnter),
                   ItemComponentTrigger::Bind(target, &ZoneOwnerItem::OnExit),
                   ItemComponentTrigger::Bind(target, &ZoneOwnerItem::OnAttach));
        return zone;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    // Contacts need a physics world tied to the object world. As a member of the derived fixture
    // it is destroyed before the world it refers to.
    host::PhysicsWorld physics{world};
};

TEST_F(ItemComponentTriggerTest, ALegZoneReportsItemModelsToItsOwner) {
    auto* character = MakeItem<ZoneOwnerItem>("Character", Record(Row()));
    ItemComponentTrigger* leg = Zone(character, ItemComponentTrigger::Type::LeftLeg, character);
    EXPECT_EQ(leg->owner.get(), character);

    // A ball that nobody drags rolls into the leg and away again.
    BaseItem* ball = MakeItem("Ball");
    ball->object().setPosition({0.2f, 0.0f, 0.0f});
    // Moving the ball reports nothing by itself; contacts are found while the world steps.
    Frames(2);
    ball->object().setPosition({5.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(character->heard, (std::vector<std::string>{"+Ball", "-Ball"}));
    EXPECT_EQ(leg->OnAttachItem(ball, leg), &leg->object());
}

TEST_F(ItemComponentTriggerTest, OtherZonesReportOnlyThroughTheDraggedItem) {
    auto* character = MakeItem<ZoneOwnerItem>("Character", Record(Row()));
    Zone(character, ItemComponentTrigger::Type::LeftHand, character);
    BaseItem* ball = MakeItem("Ball");
    ball->object().setPosition({5.0f, 0.0f, 0.0f});
    // The ball spends a frame outside first, so the move to 0.2 is a real entry and the empty list
    // is not due to a missing contact change.
    Frames(1);
    ball->object().setPosition({0.2f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_TRUE(character->heard.empty());
}

TEST_F(ItemComponentTriggerTest, AGoneHandlerTargetIsNeverCalled) {
    auto* character = MakeItem<ZoneOwnerItem>("Character", Record(Row()));
    auto* listener = MakeItem<ZoneOwnerItem>("Listener", Record(Row()));
    // Far from the zone, so the listener's own model cannot touch it.
    listener->object().setPosition({50.0f, 0.0f, 0.0f});
    ItemComponentTrigger* leg = Zone(character, ItemComponentTrigger::Type::RightLeg, listener);
    // The zone still holds handlers bound to the listener. They have to notice that it is gone:
    // the contact below passes without a call into it, and the attach handler gives nullptr.
    listener->object().destroyNow();
    BaseItem* ball = MakeItem("Ball");
    ball->object().setPosition({0.2f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(leg->OnAttachItem(ball, leg), nullptr);
    // A zone without handlers takes nothing either.
    leg->Init(character, ItemComponentTrigger::Type::Head, nullptr, nullptr, nullptr);
    // Here the handler itself is empty, unlike the bound one above, which could still be called.
    // Code that uses it must test it first.
    EXPECT_FALSE(leg->OnAttachItem);
}

TEST_F(ItemComponentTriggerTest, ContactRecordsNameTheZonesOwner) {
    auto* character = MakeItem<ZoneOwnerItem>("Character", Record(Row()));
    ItemComponentTrigger* mouth = Zone(character, ItemComponentTrigger::Type::Mouth, character);
    auto* box = mouth->object().getComponent<host::BoxCollider>();
    // A contact made from a zone fills both fields: item is the zone's owner and trigger is the
    // zone. One made from an item, as below, leaves trigger empty.
    ColliderData zoneContact(box, mouth);
    EXPECT_EQ(zoneContact.item.get(), character);
    EXPECT_EQ(zoneContact.trigger.get(), mouth);
    ColliderData modelContact(character->coll.get(), character);
    EXPECT_FALSE(modelContact.trigger);
    // The record does not keep the zone alive. Its references become empty once the zone and its
    // collider are destroyed, so a stored contact has to be checked before use.
    mouth->object().destroyNow();
    EXPECT_FALSE(zoneContact.trigger);
    EXPECT_FALSE(zoneContact.coll);
}

}  // namespace
}  // namespace items_test
