// The shop counter: the cash machine's limit and looks, the amounts of the register and the card
// terminal on their digit displays, the card's swipe and the scanner's beep.
#include <gtest/gtest.h>

#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/place/shop/ATMItem.hpp"
#include "items/place/shop/CashRegisterItem.hpp"
#include "items/place/shop/CreditCardItem.hpp"
#include "items/place/shop/ItemScannerItem.hpp"
#include "items/place/shop/POSItem.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

// Builds each counter item with the model children it looks for and drives it by taps, contacts
// and frames. Amounts are checked twice where possible, as the item's own number and as the names
// of the digit sprites on its display. The money machine is also followed through its list of made
// items, which decides whether it is full or empty. Payments start from a card's contact or
// directly from SwipingCard and then run on frames alone.
class ShopCounter : public ShopFixture {
  protected:
    // Registers the coin's row too, since the machine can make nothing without it. The "Empty"
    // look starts hidden and is kept in the fixture, so a test can see the machine swap it with
    // the model's own sprite.
    ATMItem* MakeATM(int createAmount) {
        MakeableRow("coin");
        auto row = Row("atm");
        row->createIds = std::vector<std::string>{"coin"};
        row->createAmount = createAmount;
        host::Object* root = MakeModel("ATM");
        Child(root->findChild("Model"), "CreatePoint", {0.0f, 1.0f});
        empty = Child(root->findChild("Model"), "Empty");
        empty->setActive(false);
        return Add(Build<ATMItem>(root, row));
    }

    POSItem* MakeTerminal() {
        auto row = Row("pos");
        row->scriptType = ItemScriptTypeConst::POS;
        host::Object* root = MakeModel("POS");
        // The terminal gets its digit sprites on the model, while the register test puts them on
        // the display itself.
        AddDigits(root->findChild("Model"));
        display = AddDisplay(root, 3);
        return Build<POSItem>(root, row);
    }

    // Seconds of frames (0.02 s each).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    host::Object* empty = nullptr;
    host::Object* display = nullptr;
};

TEST_F(ShopCounter, TheCashMachineEmptiesAtItsLimitAndFillsAgainWhenMoneyIsThrownAway) {
    ATMItem* atm = MakeATM(2);
    const host::SpriteRenderer* full = atm->model->getComponent<host::SpriteRenderer>();
    for (int tap = 1; tap <= 2; ++tap) {
        // Forgotten before each tap, so that both taps have to make the sound.
        ForgetSounds();
        atm->QuicklyTouch(touch);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ATM)) << tap;
    }
    EXPECT_EQ(atm->archiveData->createIndexs.size(), 2u);
    // The machine turns empty with the coin that reaches the limit and does not wait for the next
    // tap.
    EXPECT_EQ(atm->state, ATMItem::State::Empty);
    EXPECT_FALSE(full->enabled());
    EXPECT_TRUE(empty->activeSelf());

    ForgetSounds();
    atm->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ATM_ERROR));
    EXPECT_EQ(atm->archiveData->createIndexs.size(), 2u);

    // Removing a made coin takes its index off the machine's list, which then holds 1 of 2. The
    // machine turns full at once, without a tap, and the tap below brings the list back to two.
    Remove(scene.GetItem(atm->archiveData->createIndexs[0]));
    EXPECT_EQ(atm->state, ATMItem::State::Full);
    EXPECT_TRUE(full->enabled());
    EXPECT_FALSE(empty->activeSelf());
    atm->QuicklyTouch(touch);
    EXPECT_EQ(atm->archiveData->createIndexs.size(), 2u);
}

TEST_F(ShopCounter, TheCashMachineWithoutMoneyToMakeOnlySoundsItsError) {
    ATMItem* atm = MakeATM(2);
    rows.clear();  // the money's row is gone: nothing can be made
    atm->QuicklyTouch(touch);
    // The usual sound comes with the tap whether or not a coin appears. As nothing was made,
    // nothing is listed and the machine does not count itself nearer to empty.
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ATM));
    EXPECT_TRUE(atm->archiveData->createIndexs.empty());
    EXPECT_EQ(atm->state, ATMItem::State::Full);
}

TEST_F(ShopCounter, TheRegisterShowsARandomAmountWhileOpenAndZerosWhenClosed) {
    host::Object* root = MakeModel("Register");
    Frames(root->findChild("Model"), 3);
    AddDigits(AddDisplay(root, 4));
    host::Object* num = root->findChild("Model")->findChild("Num");
    auto record = Record(Row("register"));
    // State 1 is the open drawer, State::B, so the first tap below closes it.
    record->state = 1;
    auto* reg = root->addComponent<CashRegisterItem>();
    reg->Init(record);
    // A saved open register shows a new amount after loading.
    reg->ResetState();
    // The amount stays between 1 and 9998, so an open register can never be mistaken for a closed
    // one showing zeros.
    EXPECT_GE(reg->ShownNumber(), 1);
    EXPECT_LE(reg->ShownNumber(), 9998);
    EXPECT_EQ(Shown(num).size(), 4u);
    EXPECT_NE(Shown(num), "0000");

    reg->QuicklyTouch(touch);
    EXPECT_EQ(reg->state, ClickAnimChangerItem::State::A);
    EXPECT_EQ(Shown(num), "0000");
    // Lets 1.2 s pass before the next tap, so it meets a drawer at rest.
    Frames(60);  // the drawer closes
    reg->QuicklyTouch(touch);
    EXPECT_EQ(reg->state, ClickAnimChangerItem::State::B);
    EXPECT_GE(reg->ShownNumber(), 1);
    EXPECT_LE(reg->ShownNumber(), 9998);
}

TEST_F(ShopCounter, TheTerminalTypesAnAmountAndASwipeCountsItDownAfterAPause) {
    POSItem* pos = MakeTerminal();
    // The amount is random, so twenty taps sample its range; zero is excluded, as it would leave
    // nothing to count down.
    for (int tap = 0; tap < 20; ++tap) {
        pos->QuicklyTouch(touch);
        ASSERT_GE(pos->num, 1);
        ASSERT_LE(pos->num, 999);
    }
    EXPECT_EQ(Shown(display).size(), 3u);
    const int amount = pos->num;

    pos->SwipingCard();
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::POS));
    Seconds(0.2f);
    EXPECT_EQ(pos->num, amount);  // still in the pause
    // If this swipe started the payment afresh, the pause would begin again and the checks below
    // would come too early.
    pos->SwipingCard();           // ignored: the payment runs
    Seconds(0.3f);
    // Half a second after the swipe the pause is over and stage 1, the counting down, has begun.
    EXPECT_EQ(pos->animStage, 1);
    EXPECT_LT(pos->num, amount);
    Seconds(0.25f);  // half way down
    // The amount is random and the frames do not land exactly on the middle, so the margin grows
    // with it: 500 allows 250 give or take 51.
    EXPECT_NEAR(pos->num, amount / 2, amount / 10 + 1);
    // About 1.27 s after the swipe in all, just past the end of the count.
    Seconds(0.52f);
    EXPECT_FALSE(pos->isPlayAnim);
    EXPECT_EQ(Shown(display), "000");
}

TEST_F(ShopCounter, ACardPaysOnlyAtATerminalItTouchesWhileDragged) {
    POSItem* pos = MakeTerminal();
    BaseItem* other = MakeItem("Shelf");
    auto* card = MakePlain<CreditCardItem>("Card", Row("card"));
    card->OnItemTriggerEnter(ColliderData(nullptr, other));
    // The cast picks the constructor that takes an item; a contact without one must be passed
    // over, not followed.
    card->OnItemTriggerEnter(ColliderData(nullptr, static_cast<BaseItem*>(nullptr)));
    EXPECT_FALSE(pos->isPlayAnim);
    card->OnItemTriggerEnter(ColliderData(nullptr, pos));
    EXPECT_TRUE(pos->isPlayAnim);
}

TEST_F(ShopCounter, TheScannerBeepsForGoodsButNotForCharacters) {
    auto* scanner = MakePlain<ItemScannerItem>("Scanner", Row("scanner"));
    host::Object* someone = MakeModel("Someone");
    auto* character = someone->addComponent<CharacterItem>();
    // Characters are told by their class, so a bare component without a row is enough.
    scanner->OnOtherItemTriggerEnter(character);
    // Checked before the apple, as the sounds are not forgotten in between.
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::DI));
    scanner->OnOtherItemTriggerEnter(MakeItem("Apple"));
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::DI));
}

}  // namespace
}  // namespace items_test
