// The baby's garments: dressing a baby (the old garment falls, the new one goes), the drops that dress no
// one, and the folded and unfolded looks.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/TouchEventData.hpp"
#include "tests/items/other/baby/BabyFixture.hpp"

namespace baby_test {
namespace {

// Each test builds its objects through BabyFixture, drops a garment on a baby and reads the result
// in four places: the baby's tops id, the sprite on its body, `created` for what the scene hook
// made, and `removals` for what went. DropOnBody calls CheckColls directly, with no TouchDown or
// TouchUp around it.
class BabyClothing : public BabyFixture {
  protected:
    // The garment dragged onto the baby's body and let go there.
    static void DropOnBody(BabyClothingItem* garment, BabyItem* baby) {
        // The contact has to be set up before CheckColls, which is called once and gets no later
        // chance to see it.
        Touch(*garment, baby->body->transform.get());
        garment->CheckColls();
    }
    bool Removed(const BaseItem* item) const {
        // Removals are looked up by item index, so garments from earlier rounds of a loop do not
        // disturb the answer for this one.
        const auto& removed = removals->removed;
        return std::find(removed.begin(), removed.end(), item->Index()) != removed.end();
    }
    // A null transform, a missing renderer and a renderer without a sprite all give "", so an
    // empty result does not tell them apart.
    static std::string Shown(const host::Handle<host::Transform>& trans) {
        auto* renderer = trans ? trans->getComponent<host::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
    }
};

TEST_F(BabyClothing, AGarmentOnTheBabysBodyDressesItTheOldOneFallsAndTheDroppedOneGoes) {
    // The sheet must exist before the baby is made: without one the baby starts with tops id 0,
    // and there would be no old garment to fall.
    Sheet();
    BabyItem* baby = MakeBaby({2.0f, 3.0f}, 1);
    BabyClothingItem* garment = MakeBabyGarment("babyclothes4", {2.0f, 3.5f});
    DropOnBody(garment, baby);

    EXPECT_EQ(baby->GetTopsId(), 4);
    EXPECT_EQ(SpriteName(baby->body->topsSprite), "baby_4");
    EXPECT_TRUE(Removed(garment));
    // The fallen garment is the row of the old tops id: 1 gives "babyclothes1". This is an ASSERT
    // because the next line takes the front of `created`.
    ASSERT_EQ(CreatedIds(), std::vector<std::string>{"babyclothes1"});
    BaseItem* old = created.front().get();
    EXPECT_FLOAT_EQ(old->GetPosition().x, 2.0f);
    // SetUp empties playTimes, so an entry found here was made during this test.
    EXPECT_EQ(AudioManager::Instance().playTimes.count("sound_explode"), 1u);
}

TEST_F(BabyClothing, ABabyInAGarmentWithoutARowIsDressedWithoutDroppingOne) {
    Sheet();
    auto& rows = SceneModel::Instance().itemConfig;
    // Row 4 has to stay, since MakeBabyGarment looks it up by id just below. With row 1 gone the
    // baby still changes from 1 to 4 and the dropped garment still goes, but nothing falls.
    std::erase_if(rows, [](const auto& row) { return row->id == "babyclothes1"; });
    BabyItem* baby = MakeBaby({}, 1);
    BabyClothingItem* garment = MakeBabyGarment("babyclothes4");
    DropOnBody(garment, baby);
    EXPECT_EQ(baby->GetTopsId(), 4);
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(Removed(garment));
}

TEST_F(BabyClothing, DropsThatDressNoOneLeaveTheBabyAsItIs) {
    struct Case {
        const char* name;
        bool locked;
        bool carrying;
        int topsId;
        int scriptType;
    };
    // Each case spoils one condition of a drop that would otherwise dress the baby, so a failure
    // points at that condition alone.
    const Case cases[] = {
        {"locked", true, false, 4, S::BABY},
        {"carrying an item", false, true, 4, S::BABY},
        // The sheet cannot draw garment 7: logged, and nothing drops or goes.
        {"not on the sheet", false, false, 7, S::BABY},
        // A character's body zone is no baby's.
        {"not a baby", false, false, 4, S::CHARACTER},
    };
    Sheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one scene, so what an earlier round created must not count against this
        // one.
        created.clear();
        BabyItem* baby = MakeBaby({}, 1);
        baby->isLock = c.locked;
        // The type is changed after Init, so the object is still a BabyItem with a body and a
        // garment; what differs is the script type in its record.
        baby->archiveData->itemData->scriptType = c.scriptType;
        auto row = Row(std::string("garment ") + c.name);
        row->scriptType = S::BABY_CLOTHING;
        row->topsId = c.topsId;
        BabyClothingItem* garment = MakeBabyGarment(row);
        if (c.carrying) garment->childItems.emplace_back(MakeItem(Row("sock")));
        DropOnBody(garment, baby);
        EXPECT_EQ(baby->GetTopsId(), 1);
        EXPECT_EQ(SpriteName(baby->body->topsSprite), "baby_1");
        EXPECT_TRUE(created.empty());
        EXPECT_FALSE(Removed(garment));
    }
}

TEST_F(BabyClothing, FoldedItShowsItsIconAndUnfoldedTheSheetsGarment) {
    Sheet();
    BabyClothingItem* garment = MakeBabyGarment("babyclothes4");
    EXPECT_EQ(Shown(garment->icon), "4");
    // The icon is 20 px high at 100 px per unit, or 0.2 units, with its pivot in the middle.
    // Raised by half of that, 0.1, its lower edge sits at the parent's origin.
    EXPECT_FLOAT_EQ(garment->icon->localPosition().y, 0.1f);

    TouchEventData finger{0};
    garment->TouchDown(finger);
    EXPECT_EQ(garment->state, BabyClothingItem::State::Unfold);
    EXPECT_FALSE(garment->icon->activeSelf());
    host::Transform* sprite = garment->body->findChild("Sprite");
    EXPECT_EQ(sprite->getComponent<host::SpriteRenderer>()->sprite()->name(), "baby_4");
    // The unfolded sprite takes over the sheet node's offset: 0.1 x 4 = 0.4 for garment 4.
    EXPECT_FLOAT_EQ(sprite->localPosition().x, 0.4f);
    garment->TouchUp(finger);
    EXPECT_EQ(garment->state, BabyClothingItem::State::Fold);
    EXPECT_TRUE(garment->icon->activeSelf());

    auto hangerRow = Row("hanger");
    hangerRow->type = ItemTypeConst::HANGER;
    // The parent is set by hand, so ResetState has to work out the look from the parent's type. On
    // a hanger the garment stays unfolded without a finger on it.
    garment->parentItem = MakeItem(hangerRow);
    garment->ResetState();
    EXPECT_EQ(garment->state, BabyClothingItem::State::Unfold);

    JsonValue obj = JsonValue::MakeObject();
    garment->PackData(obj);
    // The key must be written even though its value is 0 for a garment with tops id 4, because the
    // result of Find is used directly.
    EXPECT_EQ(obj.Find(AttributeName::TOPS_ICON_ID)->AsInt(), 0);
}

TEST_F(BabyClothing, AGarmentTheSheetLacksUnfoldsToNothing) {
    auto row = Row("babyclothes9");
    row->scriptType = S::BABY_CLOTHING;
    row->topsId = 9;
    BabyClothingItem* garment = MakeBabyGarment(row);
    // The fixture's icons are named "1" and "4", so tops id 9 matches neither and the icon stays
    // empty.
    EXPECT_EQ(Shown(garment->icon), "");
    // Unfolding with no garment to draw must leave the renderer without a sprite rather than fail.
    garment->SetState(static_cast<int>(BabyClothingItem::State::Unfold));
    EXPECT_EQ(garment->body->findChild("Sprite")->getComponent<host::SpriteRenderer>()->sprite(), nullptr);
}

}  // namespace
}  // namespace baby_test
