// The base item's press, moves and release: the release timing rules, the drag start and end, and the
// contacts gathered while dragged.
#include <gtest/gtest.h>

#include "core/constants/LayerConst.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/TouchEventData.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

// Counts the hooks that presses and contacts end in, so a case can tell which of them ran and how
// often. QuicklyTouch still runs the base version, while DoubleTouch and CheckColls replace it.
class CountingItem : public BaseItem {
  public:
    int doubles = 0;
    int quicks = 0;
    int drops = 0;
    // Filled on the item that is touched, not on the one being dragged: each entry is the dragged
    // item that came in.
    std::vector<BaseItem*> touchedBy;
    std::vector<BaseItem*> leftBy;
    void DoubleTouch(TouchEventData&) override { ++doubles; }
    void QuicklyTouch(TouchEventData& t) override {
        BaseItem::QuicklyTouch(t);
        ++quicks;
    }
    // The drop itself is the drop tests' business.
    void CheckColls() override { ++drops; }
    void OnOtherItemTriggerEnter(BaseItem* item) override { touchedBy.push_back(item); }
    void OnOtherItemTriggerExit(BaseItem* item) override { leftBy.push_back(item); }
};

// One finger is passed to every press, move and release of a case. The cases change its point or
// its storage box flag between the calls, and the item reads what it holds at each call.
class BaseItemTouch : public ItemFixture {
  protected:
    void SetUp() override {
        // Away from the start, so no release of a case is near the clock's zero.
        world.run(50);
    }

    std::shared_ptr<ItemData> DragRow() {
        auto row = Row();
        row->canDrag = true;
        return row;
    }
    CountingItem* Counting(std::shared_ptr<ItemData> row) {
        return MakeItem<CountingItem>("Item", Record(row));
    }

    void Frames(int n) { world.run(static_cast<std::uint64_t>(n)); }

    // Builds the contact as the host would report it for the dragged item's own collider. Layer
    // and parent are copied here, so the other object must have its final layer before this is
    // called.
    host::Contact ContactOf(BaseItem* dragged, host::BoxCollider* other) {
        host::Contact contact;
        contact.collider = dragged->coll.get();
        contact.other = other;
        contact.otherObject = &other->object();
        contact.otherParent = other->object().parent();
        contact.otherLayer = other->object().layer();
        return contact;
    }

    // A zone of type `type` on owner's model, recording what enters and leaves it.
    ItemComponentTrigger* Zone(BaseItem* owner, ItemComponentTrigger::Type type) {
        host::Object* zoneObject = world.createObject("Zone", owner->model.get());
        zoneObject->setLayer(LayerConst::ITEM_COMPONENT);
        zoneObject->addComponent<host::BoxCollider>()->setTrigger(true);
        auto* zone = zoneObject->addComponent<ItemComponentTrigger>();
        // All zones of a case write to the same two lists, so an entry tells which item entered or
        // left, but not which zone it was.
        zone->Init(
            owner, type, [this](BaseItem* item, ItemComponentTrigger*) { zoneLog.push_back(item); },
            [this](BaseItem* item, ItemComponentTrigger*) { zoneExits.push_back(item); }, nullptr);
        return zone;
    }

    TouchEventData finger{0};
    std::vector<BaseItem*> zoneLog;
    std::vector<BaseItem*> zoneExits;
};

TEST_F(BaseItemTouch, ReleaseTimingGivesDoubleQuickOrBoth) {
    // Frames are 0.02 s. A double touch: under 0.2 s since the last release; a quick touch: under 0.1 s
    // since the press; both are read before this release.
    struct Case {
        const char* name;
        bool releasedJustBefore;
        int framesSinceThatRelease;
        int framesHeld;
        bool isDouble;
        bool isQuick;
        bool draggable = false;
    };
    // At 0.02 s a frame, "second release 0.16 s on" waits 2 frames and holds 6: 0.16 s since the
    // last release makes it double, 0.12 s held is too long for quick. "short second tap" has 0.08
    // s and 0.06 s, so it is both. "release 0.2 s on" adds up to exactly 0.2 s, which is no longer
    // under the limit.
    for (const Case& c :
         {Case{"quick tap", false, 0, 3, false, true}, Case{"long press", false, 0, 15, false, false},
          Case{"second release 0.16 s on", true, 2, 6, true, false},
          Case{"short second tap", true, 1, 3, true, true},
          Case{"release 0.2 s on", true, 4, 6, false, false},
          Case{"quick tap on a draggable item", false, 0, 3, false, true, true}}) {
        auto row = Row();
        row->canTouch = true;
        row->canDrag = c.draggable;
        CountingItem* item = Counting(row);
        if (c.releasedJustBefore) {
            item->TouchDown(finger);
            item->TouchUp(finger);
        }
        // The tap before is held for no time at all and so counts as a quick touch itself. Taking
        // the counts here keeps it out of the result.
        const int doublesBefore = item->doubles;
        const int quicksBefore = item->quicks;
        Frames(c.framesSinceThatRelease);
        item->TouchDown(finger);
        EXPECT_EQ(item->isDrag, c.draggable) << c.name;
        Frames(c.framesHeld);
        item->TouchUp(finger);
        EXPECT_EQ(item->doubles - doublesBefore, c.isDouble ? 1 : 0) << c.name;
        EXPECT_EQ(item->quicks - quicksBefore, c.isQuick ? 1 : 0) << c.name;
        // A touch-only item never moves and never resolves a drop; a draggable one is dropped even after a
        // tap, where it lies.
        EXPECT_FALSE(item->isDrag) << c.name;
        // Drops are compared as a total and not as a difference, which fits as long as a draggable
        // case has no earlier tap.
        EXPECT_EQ(item->drops, c.draggable ? 1 : 0) << c.name;
        Frames(20);
    }
}

// Follows one drag from the shelf to the release. The press takes the item out of its parent,
// makes its collider a trigger and ends its forced stand; the release makes the collider solid
// again.
TEST_F(BaseItemTouch, APressPicksTheItemUpAndTheReleaseLetsGo) {
    BaseItem* shelf = MakeItem("Shelf");
    CountingItem* item = Counting(DragRow());
    shelf->AttachItem(item, DepthType::Front, BaseItem::AttachType::Place, false);
    item->object().setPosition({1.0f, 2.0f, 0.0f});
    item->forceStand = true;
    const int indexBefore = BaseItem::globalDragIndex;
    finger.curPos = {1.5f, 2.5f};
    item->TouchDown(finger);
    EXPECT_TRUE(item->isDrag);
    EXPECT_FALSE(item->parentItem);
    EXPECT_TRUE(shelf->childItems.empty());
    EXPECT_TRUE(item->coll->isTrigger());
    EXPECT_FALSE(item->forceStand);
    // The shared index runs from 1 to 100 and then starts over: after 99 comes 100, after 100
    // comes 1.
    EXPECT_EQ(item->dragIndex, indexBefore % 100 + 1);
    // The difference is item minus finger: 1.0 - 1.5 in x and 2.0 - 2.5 in y, both -0.5. It keeps
    // the grip, so the item need not jump to the finger.
    EXPECT_FLOAT_EQ(item->dragDifVal.x, -0.5f);
    EXPECT_FLOAT_EQ(item->originalDifValY, -0.5f);
    // This is the finger's point, not the item's position, which was 1.0, 2.0.
    EXPECT_EQ(item->dragPosition, (host::Vec2{1.5f, 2.5f}));
    EXPECT_EQ(item->zoomAnimType, BaseItem::ZoomAnimType::ZoomIn);

    finger.curPos = {3.0f, 2.5f};
    item->TouchMove(finger);
    EXPECT_EQ(item->dragPosition, (host::Vec2{3.0f, 2.5f}));
    // Over the storage box the finger's point is not followed.
    finger.inSBArea = true;
    finger.curPos = {4.0f, 2.5f};
    item->TouchMove(finger);
    EXPECT_EQ(item->dragPosition, (host::Vec2{3.0f, 2.5f}));
    finger.inSBArea = false;

    // Ten frames are 0.2 s, longer than a quick touch, so the release is that of a plain drag.
    Frames(10);
    item->TouchUp(finger);
    EXPECT_FALSE(item->isDrag);
    EXPECT_FALSE(item->coll->isTrigger());
    EXPECT_EQ(item->drops, 1);
    EXPECT_EQ(item->zoomAnimType, BaseItem::ZoomAnimType::ZoomOut);
}

TEST_F(BaseItemTouch, AReleaseOverTheStorageBoxLeavesTheDropToTheBox) {
    CountingItem* item = Counting(DragRow());
    item->TouchDown(finger);
    finger.inSBArea = true;
    Frames(10);
    // The drag ends as usual, but CheckColls is not called, since the item is not to be dropped in
    // the scene as well.
    item->TouchUp(finger);
    EXPECT_FALSE(item->isDrag);
    EXPECT_EQ(item->drops, 0);
}

TEST_F(BaseItemTouch, AFlippableItemTurnsOnALongStepOfTheFinger) {
    auto row = DragRow();
    row->canFlip = true;
    CountingItem* item = Counting(row);
    finger.curPos = {0.0f, 0.0f};
    item->TouchDown(finger);
    // A step of 0.1 to the left is too short to turn the item. The next one, from -0.1 to -0.4, is
    // 0.3 long and turns it.
    finger.curPos = {-0.1f, 0.0f};
    item->TouchMove(finger);
    EXPECT_EQ(item->archiveData->dirX, 1);
    finger.curPos = {-0.4f, 0.0f};
    item->TouchMove(finger);
    EXPECT_EQ(item->archiveData->dirX, -1);
    // The finger is back at the point of the press and the item still turns, so the step is not
    // measured from where the drag began.
    finger.curPos = {0.0f, 0.0f};
    item->TouchMove(finger);
    EXPECT_EQ(item->archiveData->dirX, 1);
}

// The fault: a press stopped any falling item, so a touch-only one hung in the air for good.
TEST_F(BaseItemTouch, OnlyAPickedUpItemStopsFalling) {
    // Both items can be touched and both are falling when pressed. They differ in canDrag alone,
    // so that is what decides whether the fall stops.
    for (bool canDrag : {false, true}) {
        auto row = Row();
        row->canTouch = true;
        row->canDrag = canDrag;
        CountingItem* item = Counting(row);
        item->object().setPosition({0.0f, 5.0f, 0.0f});
        item->FreeFall({0.0f, 5.0f}, {0.0f, 0.0f}, false);
        item->TouchDown(finger);
        EXPECT_EQ(item->moveAnimType,
                  canDrag ? BaseItem::MoveAnimType::Static : BaseItem::MoveAnimType::FreeFall)
            << canDrag;
        item->TouchUp(finger);
    }
}

// Three kinds of contact go to three lists: another item's collider, a platform's check area and a
// zone. Each entry also names the item that the collider belongs to.
TEST_F(BaseItemTouch, ContactsWhileDraggedAreSortedIntoTheirLists) {
    CountingItem* item = Counting(DragRow());
    CountingItem* table = Counting(Row("2001"));
    BaseItem* shelf = MakeItem("Shelf", Record(Row("2002")), ModelSpec{false, false, {"Platform"}});
    BaseItem* character = MakeItem("Character");
    ItemComponentTrigger* hand = Zone(character, ItemComponentTrigger::Type::RightHand);
    ItemComponentTrigger* ownZone = Zone(item, ItemComponentTrigger::Type::Mouth);
    host::BoxCollider* area = shelf->model->findChild("Platform")->getComponent<host::BoxCollider>();
    // Contacts are sorted by layer, and ContactOf copies the layer, so it has to be set before the
    // first contact is built.
    area->object().setLayer(LayerConst::PLATFORM_CHECK_AREA);
    host::BoxCollider* handBox = hand->object().getComponent<host::BoxCollider>();

    // Not dragged: nothing is gathered.
    item->ContactEnter(ContactOf(item, table->coll.get()));
    EXPECT_TRUE(item->itemColls.empty());

    item->TouchDown(finger);
    // The host may report the same contact again. Each list must keep a single entry, and the
    // table and the zone must hear of the item once.
    for (int twice = 0; twice < 2; ++twice) {
        item->ContactEnter(ContactOf(item, table->coll.get()));
        item->ContactEnter(ContactOf(item, area));
        item->ContactEnter(ContactOf(item, handBox));
    }
    // The host also reports the item's own zone touching things: not the model's contact.
    host::Contact own = ContactOf(item, table->coll.get());
    // The other side is still the table; just the reporting collider is changed to the one of the
    // item's own zone.
    own.collider = ownZone->object().getComponent<host::BoxCollider>();
    item->ContactEnter(own);

    ASSERT_EQ(item->itemColls.size(), 1u);
    EXPECT_EQ(item->itemColls[0].item.get(), table);
    EXPECT_EQ(table->touchedBy, std::vector<BaseItem*>{item});
    ASSERT_EQ(item->platformColls.size(), 1u);
    // The contact was with the area, but the entry holds the shelf it is part of.
    EXPECT_EQ(item->platformColls[0].item.get(), shelf);
    ASSERT_EQ(item->itemCompColls.size(), 1u);
    EXPECT_EQ(item->itemCompColls[0].trigger.get(), hand);
    EXPECT_EQ(item->itemCompColls[0].item.get(), character);
    EXPECT_EQ(zoneLog, std::vector<BaseItem*>{item});

    // The table leaves before the release, and is told so. The zone and the platform get no exit
    // contact, so clearing them is left to the release.
    item->ContactExit(ContactOf(item, table->coll.get()));
    EXPECT_TRUE(item->itemColls.empty());
    EXPECT_EQ(table->leftBy, std::vector<BaseItem*>{item});

    // The release tells the zones still touched that the item left them, once.
    Frames(10);
    item->TouchUp(finger);
    EXPECT_TRUE(item->itemCompColls.empty());
    EXPECT_TRUE(item->platformColls.empty());
    EXPECT_EQ(zoneExits, std::vector<BaseItem*>{item});
}

// Forced entries come before all others, and within each group the smaller z comes first: 2 and 3,
// then -1, 0 and 1. So the forced item at z 3 still beats the plain one at -1.
TEST_F(BaseItemTouch, ContactsForcedToTheFrontComeFirstThenTheNearest) {
    auto forcedRow = Row("forced");
    forcedRow->collForceFront = true;
    BaseItem* farForced = MakeItem("FarForced", Record(forcedRow));
    BaseItem* holder = MakeItem("Holder", Record(forcedRow));
    BaseItem* onForced = MakeItem("OnForced");
    // OnForced has a plain row. It counts as forced because of the item it stands on, and that
    // holder is not in the list itself.
    holder->AttachItem(onForced, DepthType::Front, BaseItem::AttachType::Place, false);
    BaseItem* near = MakeItem("Near");
    BaseItem* middle = MakeItem("Middle");
    BaseItem* far = MakeItem("Far");
    farForced->object().setPosition({0.0f, 0.0f, 3.0f});
    onForced->object().setPosition({0.0f, 0.0f, 2.0f});
    near->object().setPosition({0.0f, 0.0f, -1.0f});
    far->object().setPosition({0.0f, 0.0f, 1.0f});
    std::vector<ColliderData> list;
    // The list starts out of order, with the farthest plain item first, so the expected order can
    // come only from the sort.
    for (BaseItem* item : {far, middle, farForced, near, onForced}) list.emplace_back(item->coll.get(), item);
    BaseItem* sorter = MakeItem("Sorter");
    sorter->SortCollList(list);
    std::vector<BaseItem*> order;
    for (const ColliderData& entry : list) order.push_back(entry.item.get());
    EXPECT_EQ(order, (std::vector<BaseItem*>{onForced, farForced, near, middle, far}));
}

}  // namespace
}  // namespace items_test
