// The item makers: the dispenser's limit and its error sound, the box that always offers one item, the
// keeper that remakes its kind on loading, and the once-in-a-life maker.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/CreateItemBoxItem.hpp"
#include "items/framework/ItemCreatorCItem.hpp"
#include "items/framework/ItemCreatorDItem.hpp"
#include "items/framework/ItemCreatorItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

namespace {

// Puts a maker into the scene with a row and a record, then follows the links between it and its
// items: the maker lists their indexes in createIndexs, and each item's record names the maker in
// createParentIndex.
class Creators : public BehaviourFixture {
  protected:
    // A maker of that class whose row makes "6101" (and "6102"), with a "CreatePoint" above its origin.
    template <class T>
    T* Maker(int createAmount, std::vector<std::string> quicklyClickSound = {}, int state = 0) {
        // Both kinds need rows of their own before the maker can create them.
        MakeableRow("6101");
        MakeableRow("6102");
        auto row = Row("6001");
        row->createIds = std::vector<std::string>{"6101", "6102"};
        row->createAmount = createAmount;
        // Without sounds the field is left unset rather than set to an empty list, which is the
        // case the explosion test needs.
        if (!quicklyClickSound.empty()) row->quicklyClickSound = quicklyClickSound;
        host::Object* root = MakeModel("Maker");
        root->setPosition({3.0f, 0.0f, 0.0f});
        Child(root->findChild("Model"), "CreatePoint", {0.0f, 1.5f});
        T* maker = root->addComponent<T>();
        auto record = Record(row);
        record->x = 3.0f;
        record->state = state;
        // The maker joins the scene before Init, because ItemCreatorDItem already has its item
        // when this function returns.
        Add(maker);
        maker->Init(record);
        return maker;
    }

    // The list holds scene indexes, not pointers, so the item is looked up in the scene. at()
    // throws when fewer than i + 1 items are listed.
    BaseItem* Made(BaseItem* maker, std::size_t i) {
        return scene.GetItem(maker->archiveData->createIndexs.at(i));
    }
};

TEST_F(Creators, TheDispenserStopsAtItsAmountWithAnErrorSoundAndGoesOnWhenOneIsRemoved) {
    auto* dispenser = Maker<ItemCreatorItem>(3, {"sound_atm"});
    for (int tap = 1; tap <= 3; ++tap) {
        // Cleared before each tap, so the checks below concern that tap alone.
        ForgetSounds();
        dispenser->QuicklyTouch(touch);
        EXPECT_EQ(dispenser->archiveData->createIndexs.size(), static_cast<std::size_t>(tap));
        EXPECT_TRUE(SoundsAndPool::Played("sound_atm")) << tap;
        EXPECT_FALSE(SoundsAndPool::Played(AudioConst::ATM_ERROR)) << tap;
    }
    BaseItem* first = Made(dispenser, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->archiveData->createParentIndex, dispenser->Index());
    EXPECT_NEAR(first->GetPosition().x, 3.0f, 1e-4f);
    // Either kind from createIds will do, since the test does not fix the choice.
    EXPECT_TRUE(first->ConfigId() == "6101" || first->ConfigId() == "6102");

    ForgetSounds();
    dispenser->QuicklyTouch(touch);
    EXPECT_EQ(dispenser->archiveData->createIndexs.size(), 3u);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ATM_ERROR));
    EXPECT_FALSE(SoundsAndPool::Played("sound_atm"));
    // made counts every item created during the test and does not fall on removal. It is still 3
    // after the refused tap and reaches 4 once a place is free.
    EXPECT_EQ(made, 3);

    // Removal also takes the index off the maker's list. The limit is checked against that list,
    // so 2 of 3 leaves room for another.
    Remove(first);
    EXPECT_EQ(dispenser->archiveData->createIndexs.size(), 2u);
    ForgetSounds();
    dispenser->QuicklyTouch(touch);
    EXPECT_EQ(made, 4);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::ATM_ERROR));
}

TEST_F(Creators, WithoutQuickClickSoundsEachItemMadeExplodes) {
    auto* dispenser = Maker<ItemCreatorItem>(2);
    dispenser->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EXPLODE));
    EXPECT_EQ(made, 1);
}

TEST_F(Creators, TheBoxOffersOneItemUntilItsAmountExistsAndRefillsWhenOneIsRemoved) {
    auto* box = Maker<CreateItemBoxItem>(2);
    // The box is filled by ResetState, so the first item is there before any touch.
    box->ResetState();
    ASSERT_EQ(box->childItems.size(), 1u);
    BaseItem* first = box->childItems[0].get();
    EXPECT_EQ(first->attachType, BaseItem::AttachType::Place);
    EXPECT_EQ(first->archiveData->createParentIndex, box->Index());

    // Taken out: the next one appears; the amount reached, nothing more.
    box->ReleaseAttachItem(first);
    ASSERT_EQ(box->childItems.size(), 1u);
    BaseItem* second = box->childItems[0].get();
    box->ReleaseAttachItem(second);
    EXPECT_TRUE(box->childItems.empty());
    EXPECT_EQ(made, 2);

    // The count falls from 2 to 1 while the box is empty, so a third item is made and the count is
    // 2 again.
    Remove(first);
    ASSERT_EQ(box->childItems.size(), 1u);
    EXPECT_EQ(made, 3);
    // While it shows one, removing another only lowers the count.
    Remove(second);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(box->archiveData->createIndexs.size(), 1u);
}

TEST_F(Creators, TheKeeperRemakesItsKindOnlyWhenItsItemIsGoneAndTakesOnWhatIsPutOnIt) {
    // The amount of 0 does not stop this maker; what counts is whether its one item still exists.
    auto* basket = Maker<ItemCreatorCItem>(0);
    basket->archiveData->stringParam = "6102";
    // Init runs again because the kind to make is read from the record's stringParam there, and
    // Maker() has already run it once without that value.
    basket->Init(basket->archiveData);
    EXPECT_EQ(basket->createId, "6102");
    basket->ResetState();
    ASSERT_EQ(basket->childItems.size(), 1u);
    BaseItem* apple = basket->childItems[0].get();
    EXPECT_EQ(apple->ConfigId(), "6102");
    EXPECT_EQ(apple->attachType, BaseItem::AttachType::Place);
    EXPECT_EQ(basket->archiveData->createIndexs, (std::vector<std::uint32_t>{apple->Index()}));

    // Its item still there: a reload makes nothing.
    basket->ReleaseAttachItem(apple);
    basket->ResetState();
    EXPECT_EQ(made, 1);

    // Eaten: the next load brings a new one.
    Remove(apple);
    basket->ResetState();
    EXPECT_EQ(made, 2);

    // Something else put on it becomes the kept kind.
    BaseItem* pear = Add(MakePlain("Pear", MakeableRow("6103")));
    // Attaching does two things beyond placing the pear: its kind becomes createId, which PackData
    // saves as the string parameter, and its record now names the basket as its maker.
    ASSERT_TRUE(basket->AttachItem(pear, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(basket->createId, "6103");
    EXPECT_EQ(pear->archiveData->createParentIndex, basket->Index());
    JsonValue obj = JsonValue::MakeObject();
    basket->PackData(obj);
    ASSERT_NE(obj.Find(AttributeName::STRING_PARAM), nullptr);
    EXPECT_EQ(obj.Find(AttributeName::STRING_PARAM)->StringValue(), "6103");
}

TEST_F(Creators, TheOnceMakerMakesOneItemOnItselfAndNeverAgain) {
    auto* gift = Maker<ItemCreatorDItem>(0);
    // The item was made while the maker was being set up, without a tap or ResetState. State2 is
    // archived as 1, as the packed value below shows.
    EXPECT_EQ(gift->state, ItemCreatorDItem::State::State2);
    ASSERT_EQ(gift->childItems.size(), 1u);
    EXPECT_EQ(made, 1);
    JsonValue obj = JsonValue::MakeObject();
    gift->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);

    // Archived as made, its item gone: loaded again it makes nothing.
    auto* reloaded = Maker<ItemCreatorDItem>(0, {}, 1);
    EXPECT_TRUE(reloaded->childItems.empty());
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace items_test
