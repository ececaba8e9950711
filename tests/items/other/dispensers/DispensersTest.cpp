// Dispensers: the vending slot's stock, the ticket machine's numbers (printed, taken, freed and rebuilt
// from the cards still linked), the queue card and the call display, the tissue box's rustle.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/dispensers/CallNumberItem.hpp"
#include "items/other/dispensers/NumberCardItem.hpp"
#include "items/other/dispensers/QueuingMachineItem.hpp"
#include "items/other/dispensers/TissueBoxItem.hpp"
#include "items/other/dispensers/VendingMachineBoxItem.hpp"
#include "items/other/dispensers/VendingMachineItem.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

class Dispensers : public ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The hook below tells cards from plain items by this type, so it must be set before
        // anything asks for a card.
        MakeableRow("card")->scriptType = ItemScriptTypeConst::NUMBER_CARD;
        MakeableRow("soda");
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            auto row = rows.find(id);
            if (row == rows.end()) return nullptr;
            ++made;
            // The running count in the names keeps the models of items made from the same row
            // apart.
            if (row->second->scriptType != ItemScriptTypeConst::NUMBER_CARD)
                return Add(MakePlain("Made" + std::to_string(made), row->second, at));
            return Add(Numbered<NumberCardItem>("Card" + std::to_string(made), Record(row->second, at.y)));
        };
    }

    // An item of class T with two digits on its model, from that record.
    template <class T>
    T* Numbered(const std::string& name, std::shared_ptr<ItemArchiveData> record) {
        host::Object* root = MakeModel(name);
        host::Object* modelObject = root->findChild("Model");
        AddDigits(modelObject);
        // The two digit renderers are in place before Init, so that an item which shows its number
        // from the record there finds them.
        for (const char* place : {"0", "1"}) Child(modelObject, place)->addComponent<host::SpriteRenderer>();
        auto* item = root->addComponent<T>();
        item->Init(std::move(record));
        return item;
    }

    QueuingMachineItem* MakeTicketMachine() {
        auto row = Row("ticket");
        row->createIds = std::vector<std::string>{"card"};
        host::Object* root = MakeModel("Ticket");
        Child(root->findChild("Model"), "CreatePoint", {0.0f, 1.0f});
        return Add(Build<QueuingMachineItem>(root, row));
    }

    NumberCardItem* Held(QueuingMachineItem* machine) {
        // The held card is taken to be the last child. The result is null when the machine is
        // empty or when that child is not a number card.
        return machine->childItems.empty() ? nullptr
                                           : dynamic_cast<NumberCardItem*>(machine->childItems.back().get());
    }
    // Takes the card out of the machine; the next one is printed.
    NumberCardItem* TakeCard(QueuingMachineItem* machine) {
        // The card is looked up before the release, because the release makes the machine print
        // and Held would then return the new one. The result is null if the machine was empty.
        NumberCardItem* card = Held(machine);
        if (card) machine->ReleaseAttachItem(card);
        return card;
    }
};

TEST_F(Dispensers, AVendingSlotSellsOnlyInsideAMachineUntilItsStockIsOut) {
    auto slotRow = Row("slot");
    slotRow->createIds = std::vector<std::string>{"soda"};
    slotRow->createAmount = 2;
    auto* slot = Add(MakePlain<VendingMachineBoxItem>("Slot", slotRow));
    EXPECT_EQ(slot->CreateItem(), nullptr);  // no parent
    BaseItem* shelf = Add(MakePlain("Shelf", Row("shelf")));
    shelf->AttachItem(slot, DepthType::Front, BaseItem::AttachType::Place, false);
    EXPECT_EQ(slot->CreateItem(), nullptr);  // not a vending machine
    // The slot has to leave the shelf before it goes into the machine, so that it has one parent
    // at a time.
    shelf->ReleaseAttachItem(slot);

    auto machineRow = Row("vending");
    // The slot knows a vending machine by its row's script type; the shelf, which lacks it, sold
    // nothing.
    machineRow->scriptType = ItemScriptTypeConst::VENDING_MACHINE;
    host::Object* root = MakeModel("Vending");
    Child(root->findChild("Model"), "CreatePoint", {0.5f, 0.3f});
    auto* machine = Add(Build<VendingMachineItem>(root, machineRow));
    machine->AttachItem(slot, DepthType::Front, BaseItem::AttachType::Place, false);
    BaseItem* first = slot->CreateItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ConfigId(), "soda");
    EXPECT_NEAR(first->GetPosition().x, 0.5f, 1e-4f);
    // A tap sells in the same way as CreateItem and takes the second and last of the stock of 2,
    // after which the slot hides its model.
    slot->QuicklyTouch(touch);
    EXPECT_EQ(slot->archiveData->createIndexs.size(), 2u);
    EXPECT_FALSE(slot->model->activeSelf());
    EXPECT_EQ(slot->CreateItem(), nullptr);  // sold out

    // Destroying a sold item gives its place in the stock back: the model shows again and one more
    // can be sold.
    Remove(first);
    EXPECT_TRUE(slot->model->activeSelf());
    EXPECT_NE(slot->CreateItem(), nullptr);
}

TEST_F(Dispensers, TheTicketMachinePrintsTheLowestFreeNumber) {
    QueuingMachineItem* machine = MakeTicketMachine();
    machine->ResetState();
    std::vector<NumberCardItem*> cards;
    for (int n = 1; n <= 3; ++n) {
        // Taking card n makes the machine print n + 1, which is why it holds 4 after three cards
        // are taken.
        cards.push_back(TakeCard(machine));
        ASSERT_NE(cards.back(), nullptr);
        EXPECT_EQ(cards.back()->GetNum(), n);
    }
    EXPECT_EQ(Held(machine)->GetNum(), 4);
    // Card 2 goes, then the held 4: the machine prints 2 at once, and 4 again after it.
    Remove(cards[1]);
    Remove(TakeCard(machine));  // the 4
    // Number 2 was printed while 4 was still out; 4 was destroyed only afterwards. Taking 2
    // therefore leaves 4 as the lowest free number.
    EXPECT_EQ(TakeCard(machine)->GetNum(), 2);
    EXPECT_EQ(Held(machine)->GetNum(), 4);

    JsonValue saved = JsonValue::MakeObject();
    machine->PackData(saved);
    // The list keeps the order of printing, not of size. It starts as 1,2,3,4, loses 2, gains 2 at
    // its end, loses 4 and gains 4 again, which gives 1,3,2,4.
    EXPECT_EQ(saved.Find(AttributeName::INT_LIST)->StringValue(), "1,3,2,4");
}

TEST_F(Dispensers, WithAllTenOutTheMachineStaysEmptyUntilACardIsGoneAndACardIsTaken) {
    QueuingMachineItem* machine = MakeTicketMachine();
    machine->ResetState();
    std::vector<NumberCardItem*> cards;
    // The tenth take finds numbers 1 to 10 all in use, so nothing is printed after it.
    for (int n = 1; n <= 10; ++n) cards.push_back(TakeCard(machine));
    EXPECT_EQ(Held(machine), nullptr);
    Remove(cards[6]);
    EXPECT_EQ(Held(machine), nullptr);  // destroying alone prints nothing
    // ResetState fills an empty machine if a number is free. That number is 7, since cards[6] was
    // the seventh printed.
    machine->ResetState();
    ASSERT_NE(Held(machine), nullptr);
    EXPECT_EQ(Held(machine)->GetNum(), 7);
}

TEST_F(Dispensers, CardsLostInAnotherPlaceFreeTheirNumbersWhenThePlaceIsLoaded) {
    QueuingMachineItem* machine = MakeTicketMachine();
    machine->ResetState();
    std::vector<NumberCardItem*> cards;
    for (int n = 1; n <= 10; ++n) cards.push_back(TakeCard(machine));
    // Cards 1 and 2 went to another place: 1 is still saved there, 2 was thrown away there (its link to
    // the machine cleared in the saved records).
    auto saved = std::make_shared<ItemArchiveList>();
    // The other place gets its own copy of the record, so it outlives the card object destroyed
    // below.
    auto there = std::make_shared<ItemArchiveData>(*cards[0]->archiveData);
    there->state = 1;
    saved->push_back(there);
    SceneModel& model = SceneModel::Instance();
    model.mapsData.Set(4, saved);
    // Only the link of card 2 is cut. Card 1 stays linked and has a saved record, and that is what
    // keeps its number in use.
    std::erase(machine->archiveData->createIndexs, cards[1]->Index());
    for (int i : {0, 1}) {
        // The scene drops its pointer first, so that it is not left with one to a destroyed card.
        scene.Forget(cards[i]);
        cards[i]->object().destroyNow();
    }
    machine->ResetState();
    // The model is a shared single instance. It is cleared before the checks because a failing
    // ASSERT leaves the test at once and the saved place would reach later tests.
    model.mapsData.Clear();
    ASSERT_NE(Held(machine), nullptr);
    EXPECT_EQ(Held(machine)->GetNum(), 2);
    // Number 1 must survive the rebuild exactly once, neither lost nor entered a second time from
    // the saved record.
    EXPECT_EQ(std::ranges::count(machine->createNumList, 1), 1);
}

TEST_F(Dispensers, QueueCardsAcceptOneToNinetyNineAndCallDisplaysWrapToOne) {
    auto record = Record(rows["card"]);
    NumberCardItem* blank = Numbered<NumberCardItem>("Blank", record);
    EXPECT_EQ(blank->GetNum(), 0);
    EXPECT_EQ(blank->model->findChild("0")->getComponent<host::SpriteRenderer>()->sprite(), nullptr);
    // 100 is outside 1 to 99, so the call changes nothing and the card stays blank with number 0.
    blank->InitNumber(100);
    EXPECT_EQ(blank->GetNum(), 0);
    blank->InitNumber(42);
    EXPECT_EQ(Shown(blank->model.get()), "42");

    struct Case {
        int saved;
        int shown;
    };
    // A saved number is kept from 1 to 10; 0 and 11 lie just outside that range and both become 1.
    for (const Case& c : {Case{0, 1}, Case{11, 1}, Case{7, 7}, Case{10, 10}}) {
        SCOPED_TRACE(c.saved);
        auto callRecord = Record(Row("call"));
        callRecord->state = c.saved;
        auto* display = Numbered<CallNumberItem>("Call", callRecord);
        EXPECT_EQ(display->num, c.shown);
    }
    auto* display = Numbered<CallNumberItem>("Caller", Record(Row("call")));
    display->InitNumber(10);
    // 10 is the highest number, so the tap wraps to 1, shown with a leading zero on the two
    // digits.
    display->QuicklyTouch(touch);
    EXPECT_EQ(display->num, 1);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_EQ(Shown(display->model.get()), "01");
}

TEST_F(Dispensers, TheTissueBoxRustlesWhenATissueIsTaken) {
    auto row = Row("tissues");
    row->createIds = std::vector<std::string>{"soda"};
    row->createAmount = 5;
    host::Object* root = MakeModel("Tissues");
    auto* box = Add(Build<TissueBoxItem>(root, row));
    box->ResetState();
    ASSERT_EQ(box->childItems.size(), 1u);
    // Taking the tissue plays the paper sound and pulls out the next one, so the box still has one
    // child; the amount of 5 leaves enough stock for it.
    box->ReleaseAttachItem(box->childItems.front().get());
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::PAPER));
    EXPECT_EQ(box->childItems.size(), 1u);
}

}  // namespace
}  // namespace items_test
