// Drop resolution: which step takes a dropped item, in the fixed order, and what the item becomes; the
// swallow into a bin on the host's tweens; a combination that cannot be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "host/log.hpp"
#include "host/tween/tweens.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/TouchEventData.hpp"
#include "tests/items/framework/PlacementFixture.hpp"

namespace items_test {
namespace {

using Zone = ItemComponentTrigger::Type;
using Attach = BaseItem::AttachType;

// A character, pet or bin as far as the drop asks: each answer is a flag of the test.
class Receiver : public BaseItem {
  public:
    // All false by default, so a receiver refuses every step until the test switches one on.
    bool eats = false, takesFace = false, takesHead = false, takesBody = false, takesHand = false,
         swallows = false;
    // Set this before a drop that can end in eating: EatThings writes through it. Tests whose
    // receiver does not eat leave it null.
    std::vector<std::string>* log = nullptr;
    int shakes = 0;
    bool CanEatThings() override { return eats; }
    void EatThings(BaseItem*) override { log->push_back("eat"); }
    bool CanPutFace() override { return takesFace; }
    bool CanPutHead(BaseItem*) override { return takesHead; }
    bool CanPutBody() override { return takesBody; }
    bool CanPutHand() override { return takesHand; }
    bool CanDestroyItem(BaseItem*) override { return swallows; }
    void PlayDestroyShakeAnim() override { ++shakes; }
};

// The dropped item's own script can claim the drop at either end of the order. A hook logs just
// when it returns true, so the log names the steps that took the item, not those that were asked.
class Dropped : public BaseItem {
  public:
    bool handlesFirst = false, handlesLast = false;
    std::vector<std::string>* log = nullptr;
    bool ScriptCheckCollsStart() override {
        if (handlesFirst) log->push_back("own first");
        return handlesFirst;
    }
    bool ScriptCheckCollsEnd() override {
        if (handlesLast) log->push_back("own last");
        return handlesLast;
    }
};

// Listens for REMOVE_ITEM and keeps the indices in order of arrival, so a test can check both
// which items went and how many times.
class Removals final : public host::Component {
  public:
    Removals() : Component(host::Calls::None) {}
    std::vector<std::uint32_t> removed;
    void OnRemove(const BaseEvent& evt) {
        // Param gives a pointer, and an event without a uint32 parameter is passed over instead of
        // being recorded as some index.
        if (const auto* index = evt.Param<std::uint32_t>()) removed.push_back(*index);
    }
};

class DropFixture : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        removals = world.createObject("Removals")->addComponent<Removals>();
        // Kept as a member because TearDown has to unbind the same handler that was bound here.
        handler = EventObjectHandler(removals, &Removals::OnRemove);
        GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, handler);
        // The audio manager is shared by all tests of the process; without the clear, a sound of
        // an earlier test could satisfy a check on playTimes.
        AudioManager::Instance().playTimes.clear();
        world.run(20);
    }
    void TearDown() override {
        // The event system is global and outlives the fixture, so the handler comes off before the
        // base fixture is torn down; left bound, it would still refer to this test's listener.
        GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, handler);
        PlacementFixture::TearDown();
    }

    // A zone of the receiver whose handler takes the item by the attach type (or refuses with None).
    ItemComponentTrigger* AddZone(Receiver* owner, Zone type, Attach attach, const std::string& tag) {
        host::Object* zoneObject = world.createObject(tag, owner->model.get());
        zoneObject->addComponent<host::BoxCollider>()->setTrigger(true);
        auto* zone = zoneObject->addComponent<ItemComponentTrigger>();
        // The callback holds a handle instead of the raw pointer, so it can test whether the
        // receiver is still there and refuse if not.
        host::Handle<Receiver> receiver(owner);
        // The callback's result decides the step: a transform means the zone has taken the item
        // and names where it glides to, null means refused. The tag is logged after attaching, so
        // a refusal leaves no trace in the log.
        zone->Init(owner, type, nullptr, nullptr,
                   [this, receiver, attach, tag, zoneObject](BaseItem* item,
                                                             ItemComponentTrigger*) -> host::Transform* {
                       if (attach == Attach::None || !receiver) return nullptr;
                       receiver->AttachItem(item, DepthType::Front, attach, false);
                       log.push_back(tag);
                       return zoneObject;
                   });
        return zone;
    }

    // A row that permits every way of being received, so what happens depends on the receivers and
    // contacts alone. Tests that need a narrower item switch single permissions off on the row
    // they get back.
    std::shared_ptr<ItemData> DroppedRow() {
        auto row = Row("apple");
        row->canDrag = true;
        row->canEat = row->canPutFace = row->canPutHead = row->canPutBody = row->canPutHand = true;
        row->canHold = row->canDestroy = true;
        // Each receiving step has its own x offset, so the end point of the glide tells which one
        // ran. Just head and hold also set a y.
        row->putFaceX = 0.1f;
        row->putHeadX = 0.2f;
        row->putHeadY = 0.25f;
        row->putBodyX = 0.3f;
        row->putHandX = 0.4f;
        row->holdX = 0.5f;
        row->holdY = 0.55f;
        // Apple dropped on dough gives pie; the third name is the id that reaches scene.change.
        row->composeData = std::vector<ComposeData>{{"apple", "dough", "pie"}};
        return row;
    }

    // Press, hold, gather the contacts, release: the drop is resolved as the release does it.
    void Drop(BaseItem* item, const std::vector<ColliderData>& items, const std::vector<ColliderData>& zones,
              const std::vector<ColliderData>& areas) {
        // The release resolves a drop that a press began, so the press and some frames of holding
        // come first. The contact lists are replaced after those frames and directly before
        // TouchUp, with no frame between in which physics could change them again.
        item->TouchDown(finger);
        world.run(10);
        // The contacts of the case, whatever the physics of the test world reported meanwhile.
        item->itemColls = items;
        item->itemCompColls = zones;
        item->platformColls = areas;
        item->TouchUp(finger);
    }

    TouchEventData finger{0};
    // Shared by the dropped item, the receivers and the zones, so the order of entries is the
    // order in which steps took the item.
    std::vector<std::string> log;
    Removals* removals = nullptr;
    EventObjectHandler handler;
};

// The steps in their order; case k offers what every step from k on needs, so step k must win.
enum Step {
    OwnFirst,
    Eat,
    Face,
    Head,
    Body,
    // Shares the RightHand zone with Hold; the character's takesHand flag decides between the two.
    HandPut,
    Hold,
    Compose,
    OwnLast,
    Bin,
    OnPlatform,
    OnGround,
    // Nothing is offered here, since no step comes after it: the item has to stay where it was let
    // go.
    NoGround
};

struct DropCase {
    Step step;
    const char* outcome;
    // Lets gtest print a failing parameter by its outcome instead of as raw bytes.
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.outcome; }
};

class DropOrder : public DropFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropOrder, TheFirstStepThatTakesTheItemWins) {
    const Step k = GetParam().step;
    // With k = Body (4), Face (2) is not offered since 4 <= 2 is false, while Body (4) and Compose
    // (7) are. The comparison depends on the enumerators standing in the order of resolution.
    auto offered = [k](Step step) { return k <= step; };

    Dropped* apple = Movable<Dropped>("Apple", {0.0f, 3.0f}, {0.5f, 0.5f}, DroppedRow());
    apple->log = &log;
    apple->handlesFirst = offered(OwnFirst);
    apple->handlesLast = offered(OwnLast);

    Receiver* character = Movable<Receiver>("Character", {5.0f, 0.5f}, {1.0f, 1.0f}, Row("character"));
    character->log = &log;
    character->eats = offered(Eat);
    character->takesFace = offered(Face);
    character->takesHead = offered(Head);
    character->takesBody = offered(Body);
    character->takesHand = offered(HandPut);
    std::vector<ColliderData> zones;
    // Builds the zone on the character and records it as a contact, pairing its collider with its
    // trigger.
    auto zone = [&](Zone type, Attach attach, const std::string& tag) {
        ItemComponentTrigger* trigger = AddZone(character, type, attach, tag);
        zones.emplace_back(trigger->object().getComponent<host::BoxCollider>(), trigger);
    };
    // This zone refuses by its callback and logs nothing; eating shows up through the character's
    // EatThings instead.
    zone(Zone::Mouth, Attach::None, "mouth");
    zone(Zone::Face, Attach::PutFace, "face");
    zone(Zone::Head, Attach::PutHead, "head");
    zone(Zone::Body, Attach::PutBody, "body");
    // Without the hand the item cannot be held.
    if (offered(Hold)) zone(Zone::RightHand, Attach::RightHandTake, "hand");

    // The dough is in contact in every case. What varies is whether scene.change is set to make a
    // pie of it.
    BaseItem* dough = Movable("Dough", {8.0f, 0.5f}, {1.0f, 1.0f}, Row("dough"));
    if (offered(Compose)) {
        scene.change = [this](BaseItem* other, const std::string& id) -> BaseItem* {
            log.push_back("compose");
            host::Vec3 at = other->GetPosition();
            return Movable("Pie", {at.x, at.y}, {1.0f, 1.0f}, Row(id));
        };
    }
    Receiver* bin = Movable<Receiver>("Bin", {-5.0f, 0.5f}, {1.0f, 1.0f}, Row("bin"));
    bin->swallows = offered(Bin);
    // The shelf stands under the apple in every case, but counts as a platform just when it is
    // among the contacts handed to Drop below.
    BaseItem* shelf = PlatformItem("Shelf", {0.0f, 2.0f}, PlatformRow());
    if (offered(OnGround)) Ground("Ground", 0.0f, 30.0f);

    std::vector<ColliderData> areas;
    if (offered(OnPlatform)) areas = ContactsWith({shelf});
    Drop(apple, {ColliderData(dough->coll.get(), dough), ColliderData(bin->coll.get(), bin)}, zones, areas);

    // Steps that call back into the test leave a log entry. Bin, platform, ground and staying put
    // leave none and are told apart by the item's state, each test running only while no outcome
    // has been found.
    std::string outcome = log.empty() ? "" : log.front();
    // Hand put and held go through the same zone and log the same tag. The end point separates
    // them: 0.4 is putHandX, 0.5 is holdX.
    if (outcome == "hand") outcome = apple->moveEndPoint.x == 0.4f ? "hand put" : "held";
    if (outcome.empty() && apple->isDestroy) outcome = "bin";
    if (outcome.empty() && apple->parentItem.get() == shelf) outcome = "platform";
    if (outcome.empty() && !apple->parentItem && apple->moveAnimType == BaseItem::MoveAnimType::FreeFall) {
        outcome = "ground";
    }
    if (outcome.empty() && apple->moveAnimType == BaseItem::MoveAnimType::Static) outcome = "stays";
    EXPECT_EQ(outcome, GetParam().outcome);
    // At most one, not exactly one, because the last four outcomes log nothing.
    EXPECT_LE(log.size(), 1u) << "one step only";

    const bool removed = std::find(removals->removed.begin(), removals->removed.end(), apple->Index()) !=
                         removals->removed.end();
    // Checked straight after the release, with no frame run. This fixture has no tweens, and the
    // bin's removal is expected at once; with them, in BinSwallow, it comes after the animation.
    EXPECT_EQ(removed, k == Eat || k == Compose || k == Bin) << "only eaten, combined or binned items go";
    // A receiving zone makes the item glide to the row's point on what the zone returned.
    if (k >= Face && k <= Hold) {
        EXPECT_EQ(apple->moveAnimType, BaseItem::MoveAnimType::MoveToLocalPoint);
        EXPECT_EQ(apple->parentItem.get(), character);
        EXPECT_TRUE(apple->moveToTrans);
        // Ordered as the steps from Face to Hold, so k - Face is the index: Body gives 4 - 2 = 2,
        // the point {0.3, 0}. A step added between them needs its point here too.
        const host::Vec2 points[] = {{0.1f, 0.0f}, {0.2f, 0.25f}, {0.3f, 0.0f}, {0.4f, 0.0f}, {0.5f, 0.55f}};
        EXPECT_EQ(apple->moveEndPoint, points[k - Face]);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, DropOrder,
                         ::testing::Values(DropCase{OwnFirst, "own first"}, DropCase{Eat, "eat"},
                                           DropCase{Face, "face"}, DropCase{Head, "head"},
                                           DropCase{Body, "body"}, DropCase{HandPut, "hand put"},
                                           DropCase{Hold, "held"}, DropCase{Compose, "compose"},
                                           DropCase{OwnLast, "own last"}, DropCase{Bin, "bin"},
                                           DropCase{OnPlatform, "platform"}, DropCase{OnGround, "ground"},
                                           DropCase{NoGround, "stays"}));

using DropRules = DropFixture;

// The row sets putHeadX 0.2 and putHeadY 0.25. On a receiver of script type ANIMAL_B the y is left
// out, so the glide ends at {0.2, 0}, where the character of the Head case gets {0.2, 0.25}.
TEST_F(DropRules, APetsHeadTakesTheItemWithoutTheLift) {
    Dropped* hat = Movable<Dropped>("Hat", {0.0f, 3.0f}, {0.5f, 0.5f}, DroppedRow());
    auto petRow = Row("pet");
    petRow->scriptType = ItemScriptTypeConst::ANIMAL_B;
    Receiver* pet = Movable<Receiver>("Pet", {2.0f, 0.5f}, {1.0f, 1.0f}, petRow);
    pet->takesHead = true;
    // A refusing head zone first: the scan goes on to the next one.
    ItemComponentTrigger* refusing = AddZone(pet, Zone::Head, Attach::None, "refusing");
    ItemComponentTrigger* head = AddZone(pet, Zone::Head, Attach::PutHead, "head");
    hat->itemData()->canEat = false;
    // The colliders are null: the head step finds its way by the trigger alone. The refusing zone
    // leaves no entry, so the log holds just the second one.
    Drop(hat, {}, {ColliderData(nullptr, refusing), ColliderData(nullptr, head)}, {});
    EXPECT_EQ(log, std::vector<std::string>{"head"});
    EXPECT_EQ(hat->moveEndPoint, (host::Vec2{0.2f, 0.0f}));
}

// The character sits on the chair, and the hand zone belongs to that character. Holding the chair
// would make it a child of its own child, so the hand is passed over and the chair falls to the
// ground without a parent.
TEST_F(DropRules, AHandNeverHoldsTheItemThatCarriesItsCharacter) {
    auto chairRow = DroppedRow();
    // With hand put, eating and combining ruled out and no other zone in contact, canHold is the
    // one permission left that this hand could act on.
    chairRow->canPutHand = false;
    chairRow->canEat = false;
    chairRow->composeData.reset();
    Dropped* chair = Movable<Dropped>("Chair", {0.0f, 3.0f}, {0.5f, 0.5f}, chairRow);
    Receiver* character = Movable<Receiver>("Character", {0.0f, 3.0f}, {1.0f, 1.0f}, Row("character"));
    chair->AttachItem(character, DepthType::Front, Attach::Place, false);
    ItemComponentTrigger* hand = AddZone(character, Zone::RightHand, Attach::RightHandTake, "hand");
    Ground("Ground", 0.0f, 30.0f);
    Drop(chair, {}, {ColliderData(nullptr, hand)}, {});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(chair->parentItem);
}

// The fault: a combination whose result could not be made left the dropped item hanging where it was.
TEST_F(DropRules, ACombinationThatCannotBeMadeGoesOnToTheGround) {
    Dropped* apple = Movable<Dropped>("Apple", {0.0f, 3.0f}, {0.5f, 0.5f}, DroppedRow());
    BaseItem* dough = Movable("Dough", {1.0f, 0.5f}, {1.0f, 1.0f}, Row("dough"));
    // A null result stands for a combination that could not be made. The drop then has to go on to
    // the later steps and must not announce the apple as removed.
    scene.change = [](BaseItem*, const std::string&) -> BaseItem* { return nullptr; };
    Ground("Ground", 0.0f, 30.0f);
    Drop(apple, {ColliderData(dough->coll.get(), dough)}, {}, {});
    EXPECT_EQ(apple->moveAnimType, BaseItem::MoveAnimType::FreeFall);
    // The record already holds the landing height at the release, before a frame of the fall has
    // run.
    EXPECT_FLOAT_EQ(apple->archiveData->y, apple->moveEndPoint.y);
    EXPECT_TRUE(removals->removed.empty());
}

TEST_F(DropRules, ACombinationRemovesTheDroppedItemWithOneBang) {
    Dropped* apple = Movable<Dropped>("Apple", {0.0f, 3.0f}, {0.5f, 0.5f}, DroppedRow());
    BaseItem* dough = Movable("Dough", {1.0f, 0.5f}, {1.0f, 1.0f}, Row("dough"));
    BaseItem* made = nullptr;
    std::string madeAs;
    scene.change = [&](BaseItem* other, const std::string& id) -> BaseItem* {
        madeAs = id;
        made = Movable("Pie", other->GetPosition().xy(), {1.0f, 1.0f}, Row(id));
        return made;
    };
    Ground("Ground", 0.0f, 30.0f);
    Drop(apple, {ColliderData(dough->coll.get(), dough)}, {}, {});
    EXPECT_EQ(madeAs, "pie");
    // An ASSERT, because the next check reads through the pointer.
    ASSERT_NE(made, nullptr);
    // The new item lands from where the other one stood.
    EXPECT_EQ(made->moveAnimType, BaseItem::MoveAnimType::FreeFall);
    // Exactly one event, for the apple. The dough is handed to scene.change and is not announced
    // as removed here.
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{apple->Index()});
    EXPECT_EQ(AudioManager::Instance().playTimes.count("sound_explode"), 1u);
}

TEST_F(DropRules, NoGroundUnderTheItemIsLoggedAndItStaysWhereLetGo) {
    // The log sink is a lambda without captures, so it can reach the text only because the string
    // is static. Being static it also keeps its content between runs, hence the clear.
    static std::string logged;
    logged.clear();
    host::setLogSink([](host::LogLevel, std::string_view line, void*) { logged += std::string(line) + "\n"; },
                     nullptr);
    scene.mapId = 4;
    // Of the permissions just canDrag is set, and there are no contacts and no ground, so each
    // step is ruled out.
    auto row = Row("lost");
    row->canDrag = true;
    BaseItem* item = Movable("Lost", {2.0f, 3.0f}, {0.5f, 0.5f}, row);
    Drop(item, {}, {}, {});
    // The sink is taken off before the checks, so later log lines no longer end up in this test's
    // string.
    host::setLogSink(nullptr, nullptr);
    EXPECT_NE(logged.find("物品未找到可以放置的地表lost 地图ID：4 位置："), std::string::npos) << logged;
    EXPECT_FLOAT_EQ(item->archiveData->x, item->GetPosition().x);
    EXPECT_EQ(item->moveAnimType, BaseItem::MoveAnimType::Static);
}

class BinSwallow : public DropFixture {
  protected:
    // With tweens present the swallow plays over frames, so the tests can look at the item both at
    // the release and after the animation.
    host::Tweens tweens{world};
};

TEST_F(BinSwallow, TheBinTakesTheItemWithAJumpAndAShrink) {
    auto row = DroppedRow();
    // Everything before the bin in the order is switched off, which leaves the swallow as the
    // first step that can take the item.
    row->canEat = row->canPutFace = row->canPutHead = row->canPutBody = row->canPutHand = row->canHold =
        false;
    row->composeData.reset();
    row->dragAngle = 30;
    Dropped* can = Movable<Dropped>("Can", {0.0f, 3.0f}, {0.5f, 0.5f}, row);
    Receiver* bin = Movable<Receiver>("Bin", {2.0f, 0.5f}, {1.0f, 1.0f}, Row("bin"));
    bin->swallows = true;
    world.createObject("DestroyPoint", bin->model.get())->setLocalPosition({0.0f, 0.5f, 0.0f});
    const host::Vec3 mouth = bin->GetDestroyPoint()->position();

    Drop(can, {ColliderData(bin->coll.get(), bin)}, {}, {});
    // At the release the can is already marked as destroyed and attached to the bin, yet the
    // removal event is still to come: it follows once the animation has ended.
    EXPECT_TRUE(can->isDestroy);
    EXPECT_EQ(can->parentItem.get(), bin);
    EXPECT_EQ(can->attachType, Attach::Place);
    EXPECT_TRUE(can->coll->enabled());
    // It keeps its drag tilt: no turn back to rest.
    EXPECT_FLOAT_EQ(can->targetAngle, 30.0f);
    EXPECT_TRUE(removals->removed.empty());

    // After these frames the jump and the shrink are over: a fifth of the size, at the destroy
    // point and 0.001 less in z, with one shake, one removal and the sound.
    world.run(19);
    EXPECT_FLOAT_EQ(can->object().localScale().x, 0.2f);
    EXPECT_FLOAT_EQ(can->object().localScale().y, 0.2f);
    const host::Vec3 at = can->GetPosition();
    EXPECT_NEAR(at.x, mouth.x, 1e-4f);
    EXPECT_NEAR(at.y, mouth.y, 1e-4f);
    EXPECT_NEAR(at.z, mouth.z - 0.001f, 1e-5f);
    EXPECT_EQ(bin->shakes, 1);
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{can->Index()});
    EXPECT_EQ(AudioManager::Instance().playTimes.count("sound_destroy_1"), 1u);
}

// The bin says yes to whatever it is asked about, and the tray's own row allows destroying. The
// refusal comes from the item it carries, whose plain row was given no such permission.
TEST_F(BinSwallow, AnItemCarryingOneThatMustStayIsNotBinned) {
    auto row = DroppedRow();
    row->canEat = row->canPutFace = row->canPutHead = row->canPutBody = row->canPutHand = row->canHold =
        false;
    row->composeData.reset();
    Dropped* tray = Movable<Dropped>("Tray", {0.0f, 3.0f}, {0.5f, 0.5f}, row);
    BaseItem* keep = Movable("Keep", {0.0f, 3.0f}, {0.2f, 0.2f}, Row("keep"));
    tray->AttachItem(keep, DepthType::Front, Attach::Place, false);
    Receiver* bin = Movable<Receiver>("Bin", {2.0f, 0.5f}, {1.0f, 1.0f}, Row("bin"));
    bin->swallows = true;
    Ground("Ground", 0.0f, 30.0f);
    Drop(tray, {ColliderData(bin->coll.get(), bin)}, {}, {});
    EXPECT_FALSE(tray->isDestroy);
    EXPECT_EQ(tray->moveAnimType, BaseItem::MoveAnimType::FreeFall);
}

}  // namespace
}  // namespace items_test
