#include <functional>

#include "tests/host/physics/physics_fixture.hpp"

namespace host::test {
namespace {

using Lines = std::vector<std::string>;

class TriggerContacts : public PhysicsTest {
  protected:
    // A dragged item (its model a trigger) and an item lying still, 3 units apart.
    void SetUp() override {
        dragged = item("Drag", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
        lying = item("Cup", {3.0f, 0.0f});
        listen(dragged);
        listen(dragged->findChild("Drag.Model"));
        listen(lying);
        frames();
    }
    void dragOnto() { dragged->setPosition({2.6f, 0.2f, 0.0f}); }
    Object* dragged = nullptr;
    Object* lying = nullptr;
};

TEST_F(TriggerContacts, KinematicDragMeetsStillItemAndBothSidesUpToTheBodyRootHear) {
    dragOnto();
    // The enter is delivered after the step, model before root, the earlier-made collider's side first.
    EXPECT_EQ(frames(), (Lines{"Drag.Model+Cup.Model", "Drag+Cup.Model", "Cup+Drag.Model"}));
    EXPECT_EQ(frames(5), Lines{});
    dragged->setPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(frames(), (Lines{"Drag.Model-Cup.Model", "Drag-Cup.Model", "Cup-Drag.Model"}));
    EXPECT_EQ(frames(3), Lines{});
}

TEST_F(TriggerContacts, MeetsCollidersWithoutBodyMovedByTransformAndOtherTriggers) {
    Object* floor = still("Floor", {-5.0f, 0.0f});
    Object* zone = item("Zone", {0.0f, -5.0f}, {1.0f, 1.0f}, true, 12);
    listen(floor);
    listen(zone);
    frames();
    floor->setPosition({0.9f, -0.6f, 0.0f});
    zone->setPosition({-0.6f, 0.6f, 0.0f});
    EXPECT_EQ(frames(), (Lines{"Drag.Model+Floor", "Drag+Floor", "Floor+Drag.Model", "Drag.Model+Zone.Model",
                               "Drag+Zone.Model", "Zone+Drag.Model"}));
    EXPECT_EQ(frames(3), Lines{});
    // The still trigger notices the other side leaving.
    floor->setPosition({9.0f, 0.0f, 0.0f});
    EXPECT_EQ(frames(), (Lines{"Drag.Model-Floor", "Drag-Floor", "Floor-Drag.Model"}));
}

TEST_F(TriggerContacts, TwoSolidCollidersNeverReport) {
    boxOf(dragged)->setTrigger(false);
    dragOnto();
    EXPECT_EQ(frames(3), Lines{});
}

TEST_F(TriggerContacts, OverlapThatExistsWhenEnabledOrMadeTriggerEntersAtTheNextStep) {
    boxOf(dragged)->setEnabled(false);
    dragOnto();
    EXPECT_EQ(frames(2), Lines{});
    boxOf(dragged)->setEnabled(true);
    EXPECT_EQ(frames(), (Lines{"Drag.Model+Cup.Model", "Drag+Cup.Model", "Cup+Drag.Model"}));

    boxOf(dragged)->setTrigger(false);
    EXPECT_EQ(frames(), (Lines{"Drag.Model-Cup.Model", "Drag-Cup.Model", "Cup-Drag.Model"}));
    boxOf(dragged)->setTrigger(true);
    EXPECT_EQ(frames(), (Lines{"Drag.Model+Cup.Model", "Drag+Cup.Model", "Cup+Drag.Model"}));
}

// An item lying in a zone that is picked up (made a trigger) hears the zone again, so a drop back into
// the zone it started in is seen; put down, it leaves and meets the zone once more.
TEST_F(TriggerContacts, ASolidColliderInAZoneMeetsItAgainWhenMadeATriggerAndWhenPutBack) {
    Object* zone = still("Zone", {3.0f, 0.0f}, {2.0f, 2.0f}, true, 11);
    listen(zone);
    EXPECT_EQ(frames(), (Lines{"Cup+Zone", "Zone+Cup.Model"}));
    EXPECT_EQ(frames(3), Lines{});
    boxOf(lying)->setTrigger(true);
    EXPECT_EQ(frames(), (Lines{"Cup-Zone", "Zone-Cup.Model", "Cup+Zone", "Zone+Cup.Model"}));
    EXPECT_EQ(frames(3), Lines{});
    boxOf(lying)->setTrigger(false);
    EXPECT_EQ(frames(), (Lines{"Cup-Zone", "Zone-Cup.Model", "Cup+Zone", "Zone+Cup.Model"}));
}

// Each way a contact can end gives the dragged side exactly one exit, and nothing after it. An exit of a
// collider that is gone by delivery still names its layer.
TEST_F(TriggerContacts, EveryEnterIsMatchedByExactlyOneExit) {
    struct Case {
        const char* name;
        std::function<void(Object* target)> end;
        bool goneByDelivery;
    };
    auto model = [](Object* o) { return o->findChild(o->name() + ".Model"); };
    const Case cases[] = {
        {"disabled", [](Object* o) { boxOf(o)->setEnabled(false); }, false},
        {"model deactivated", [&](Object* o) { model(o)->setActive(false); }, false},
        {"item deactivated", [](Object* o) { o->setActive(false); }, false},
        {"item destroyed at frame end", [](Object* o) { o->destroy(); }, false},
        {"model destroyed now", [&](Object* o) { model(o)->destroyNow(); }, true},
        {"collider destroyed now", [](Object* o) { boxOf(o)->destroyNow(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("T ") + c.name;
        Object* target = item(name, {0.6f, -20.0f});
        frames();
        target->setPosition({0.6f, 0.0f, 0.0f});
        ASSERT_EQ(frames(), (Lines{"Drag.Model+" + name + ".Model", "Drag+" + name + ".Model"}));
        c.end(target);
        const std::string other = c.goneByDelivery ? std::string("gone@9") : name + ".Model";
        EXPECT_EQ(frames(3), (Lines{"Drag.Model-" + other, "Drag-" + other}));
        if (Object* t = world.findRoot(name)) t->destroyNow();
        EXPECT_EQ(frames(), Lines{});
    }
}

TEST_F(TriggerContacts, DisableAndEnableWithinOneFrameKeepTheContact) {
    dragOnto();
    frames();
    boxOf(dragged)->setEnabled(false);
    boxOf(dragged)->setEnabled(true);
    EXPECT_EQ(frames(2), Lines{});
}

TEST_F(TriggerContacts, CollidersUnderOneBodyDoNotReportToEachOther) {
    Object* hand = world.createObject("Hand", dragged);
    hand->setLayer(12);
    hand->addComponent<BoxCollider>()->setTrigger(true);
    listen(hand);
    EXPECT_EQ(frames(2), Lines{});
    // A child item with its own body does report to its holder's zone.
    Object* held = item("Held", {0.0f, 0.0f});
    held->setParent(hand);
    listen(held);
    Lines heard = frames();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Hand+Held.Model"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Held+Hand"), heard.end());
}

TEST_F(TriggerContacts, ReceiversAboveTheBodyRootHearNothing) {
    Object* shelf = world.createObject("Shelf");
    listen(shelf);
    dragged->setParent(shelf);
    dragOnto();
    Lines heard = frames();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [](const std::string& l) { return l.starts_with("Shelf"); }),
              0);
}

TEST_F(TriggerContacts, ContactsOfOneStepComeInCreationOrderEndsFirst) {
    Object* second = item("Second", {-3.0f, 0.0f}, {1.0f, 1.0f}, true);
    listen(second);
    dragOnto();
    frames();
    // The dragged item leaves the cup while the second trigger reaches it in the same step.
    dragged->setPosition({-10.0f, 0.0f, 0.0f});
    second->setPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(frames(), (Lines{"Drag.Model-Cup.Model", "Drag-Cup.Model", "Cup-Drag.Model", "Cup+Second.Model",
                               "Second+Cup.Model"}));
}

TEST_F(TriggerContacts, ReceiverMayDestroyWhatItTouchesWhileBeingTold) {
    struct Eater final : Component, ContactReceiver {
        Eater() : Component(Calls::None) {}
        void onContactEnter(const Contact& c) override {
            if (Object* o = c.otherObject.get()) o->parent()->destroyNow();
        }
    };
    dragged->addComponent<Eater>();
    dragOnto();
    frames();
    EXPECT_EQ(world.findRoot("Cup"), nullptr);
    EXPECT_EQ(physics.colliderCount(), 1u);
}

}  // namespace
}  // namespace host::test
