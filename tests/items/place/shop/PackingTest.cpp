// Packing: the machine's zone, its wait and the boxes it makes; unwrapping and changing a box.
#include <gtest/gtest.h>

#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/place/shop/PackerItem.hpp"
#include "items/place/shop/PackingBoxItem.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

// Sets up a packing machine, goods and boxes, and replaces the scene's create so that a row of the
// packing box type becomes a real PackingBoxItem. An item attached to the machine is put on its
// waiting list if it lies in the zone; frames then run the wait down, the scene is asked for a box
// and the item moves into it. The box tests skip the machine: they attach items as packed, or
// leave the box empty, and tap it.
class Packing : public ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        auto box = MakeableRow("box");
        box->scriptType = ItemScriptTypeConst::PACKING_BOX;
        auto gift = MakeableRow("giftbox");
        gift->scriptType = ItemScriptTypeConst::PACKING_BOX;
        // An unknown id gives null before anything is counted, which is how the tests stand for a
        // box that cannot be made. The place is passed on, and the last argument is not used.
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            auto row = rows.find(id);
            if (row == rows.end()) return nullptr;
            ++made;
            const std::string name = "Made" + std::to_string(made);
            if (row->second->scriptType == ItemScriptTypeConst::PACKING_BOX)
                return Add(MakePlain<PackingBoxItem>(name, row->second, at));
            return Add(MakePlain(name, row->second, at));
        };
    }

    // A machine at the origin packing into "box", its point at x 1 with that range (or no point).
    PackerItem* MakePacker(const std::string& range, bool withPoint = true) {
        // The range is handed over as text in scriptParams, the way a row holds it. With an empty
        // range and no point the machine has no zone, and goods at x 4 and 5 still get to wait.
        auto row = Row("packer");
        row->createIds = std::vector<std::string>{"box"};
        row->scriptParams = range;
        host::Object* root = MakeModel("Packer");
        if (withPoint) Child(root->findChild("Model"), "PackPoint", {1.0f, 0.5f});
        return Add(Build<PackerItem>(root, row));
    }

    BaseItem* Goods(float x, std::shared_ptr<ItemData> row = nullptr) {
        return Add(MakePlain("Goods" + std::to_string(x), row ? row : Row("goods"), {x, 1.0f}));
    }

    // Null covers three cases alike: no item, an item without a parent, and a parent that is not a
    // box.
    static PackingBoxItem* BoxOf(BaseItem* item) {
        return dynamic_cast<PackingBoxItem*>(item ? item->parentItem.get() : nullptr);
    }
};

TEST_F(Packing, OnlyItemsInTheZoneWaitAndEachOnlyOnce) {
    struct Case {
        float x;
        bool waits;
    };
    // The point is at x 1 and the range 0.5, so the zone runs from 0.5 to 1.5 with both ends
    // counted in; 0.49 and 1.6 fall just outside.
    const Case cases[] = {{1.0f, true}, {0.5f, true}, {1.5f, true}, {0.49f, false}, {1.6f, false}};
    PackerItem* packer = MakePacker("0.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        BaseItem* item = Goods(c.x);
        ASSERT_TRUE(packer->AttachItem(item, DepthType::Front, BaseItem::AttachType::Place, false));
        // Attaching the same item again must not give it a second entry, or it would be packed
        // twice.
        packer->AttachItem(item, DepthType::Front, BaseItem::AttachType::Place, false);
        const auto listed = std::ranges::count_if(
            packer->waitPackItems, [&](const WaitPackItem& entry) { return entry.item.get() == item; });
        EXPECT_EQ(listed, c.waits ? 1 : 0);
    }
    // A box put on the machine is never packed again.
    BaseItem* box = Add(MakePlain<PackingBoxItem>("Box", rows["box"], {1.0f, 1.0f}));
    packer->AttachItem(box, DepthType::Front, BaseItem::AttachType::Place, false);
    // The three goods in the zone are still waiting, as no frame has run. The box lies in the
    // middle of the zone, so its being a box is all that keeps it from being the fourth.
    EXPECT_EQ(packer->waitPackItems.size(), 3u);
}

TEST_F(Packing, AnItemIsWrappedAfterItsWaitUnlessTakenOffBefore) {
    PackerItem* packer = MakePacker("1");
    BaseItem* early = Goods(1.0f);
    BaseItem* stays = Goods(1.2f);
    packer->AttachItem(early, DepthType::Front, BaseItem::AttachType::Place, false);
    packer->AttachItem(stays, DepthType::Front, BaseItem::AttachType::Place, false);
    // The wait is 0.6 s. After 29 frames nothing is wrapped; the two frames below make 0.62 s.
    Frames(29);  // 0.58 s
    EXPECT_EQ(BoxOf(stays), nullptr);
    // Taken off with one or two frames to go: its entry must leave the list too, or the item would
    // still be wrapped.
    packer->ReleaseAttachItem(early);
    Frames(2);  // past 0.6 s
    PackingBoxItem* box = BoxOf(stays);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ConfigId(), "box");
    // A packed item hangs on the box with its own attach type and is switched off, so it is
    // neither drawn nor touched until it is unwrapped.
    EXPECT_EQ(stays->attachType, BaseItem::AttachType::Pack);
    EXPECT_FALSE(stays->object().activeSelf());
    EXPECT_TRUE(packer->waitPackItems.empty());
    EXPECT_EQ(BoxOf(early), nullptr);
    // The box is not counted as made by the machine.
    EXPECT_TRUE(packer->archiveData->createIndexs.empty());
}

TEST_F(Packing, AnItemsOwnPackIdsChooseItsBoxAndAMissingBoxLeavesItWhereItIs) {
    PackerItem* packer = MakePacker("", false);
    auto giftRow = Row("goods");
    // The item's packIds win over the machine's createIds, which name "box".
    giftRow->packIds = std::vector<std::string>{"giftbox"};
    BaseItem* gift = Goods(4.0f, giftRow);
    auto lostRow = Row("goods");
    // No row has this id, so create returns null when the wait ends.
    lostRow->packIds = std::vector<std::string>{"nobox"};
    BaseItem* lost = Goods(5.0f, lostRow);
    packer->AttachItem(gift, DepthType::Front, BaseItem::AttachType::Place, false);
    packer->AttachItem(lost, DepthType::Front, BaseItem::AttachType::Place, false);
    Frames(31);
    ASSERT_NE(BoxOf(gift), nullptr);
    EXPECT_EQ(BoxOf(gift)->ConfigId(), "giftbox");
    EXPECT_EQ(lost->parentItem.get(), packer);
    // The failed item leaves the list as well, so the machine does not ask for its box again on
    // each frame.
    EXPECT_TRUE(packer->waitPackItems.empty());
}

TEST_F(Packing, UnwrappingDropsEveryItemShownAtItsRowsScaleAndRemovesTheBox) {
    PackingBoxItem* box = Add(MakePlain<PackingBoxItem>("Box", rows["box"], {2.0f, 1.0f}));
    auto small = Row("small");
    small->scale = 0.8f;
    BaseItem* first = Goods(2.0f, small);
    BaseItem* second = Goods(2.0f);
    for (BaseItem* item : {first, second}) {
        // A scale unlike either row's, so the values after unwrapping can come from the rows
        // alone: 0.8 for the first, 1 for the second.
        item->object().setLocalScale({0.3f, 0.3f, 1.0f});
        ASSERT_TRUE(box->AttachItem(item, DepthType::Back, BaseItem::AttachType::Pack, false));
        EXPECT_FALSE(item->object().activeSelf());
    }
    box->QuicklyTouch(touch);
    for (BaseItem* item : {first, second}) {
        EXPECT_EQ(item->parentItem.get(), nullptr);
        EXPECT_TRUE(item->object().activeSelf());
    }
    EXPECT_NEAR(first->object().localScale().y, 0.8f, 1e-5f);
    EXPECT_NEAR(second->object().localScale().y, 1.0f, 1e-5f);
    // The box asks for its own removal by an event carrying its index, which the fixture logs. One
    // entry means it asked once, though it held two items.
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{box->Index()});
}

TEST_F(Packing, AnEmptyBoxChangesIntoOneOfItsChangeIdsOrStaysAsItIs) {
    auto row = Row("surprise");
    row->changeIds = std::vector<std::string>{"teddy"};
    PackingBoxItem* box = Add(MakePlain<PackingBoxItem>("Box", row, {2.0f, 1.0f}));
    std::string asked;
    // Notes the id and reports failure. With a single change id the pick is certain, and a failed
    // change must stay silent.
    scene.change = [&](BaseItem*, const std::string& id) -> BaseItem* {
        asked = id;
        return nullptr;
    };
    box->QuicklyTouch(touch);
    EXPECT_EQ(asked, "teddy");
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::EXPLODE));

    BaseItem* teddy = Goods(8.0f);
    // Any item that is not null counts as a successful change; this teddy is just a stand-by.
    scene.change = [&](BaseItem*, const std::string&) { return teddy; };
    box->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EXPLODE));

    // The explosion just heard would otherwise still count as played.
    ForgetSounds();
    // Its row has no changeIds. scene.change would still succeed, so the silence shows that the
    // box did not go through with a change.
    PackingBoxItem* plain = Add(MakePlain<PackingBoxItem>("Plain", rows["box"], {2.0f, 1.0f}));
    plain->QuicklyTouch(touch);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::EXPLODE));
    EXPECT_TRUE(removals->removed.empty());
}

}  // namespace
}  // namespace items_test
