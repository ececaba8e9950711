// The T-shirt printer: a garment button closes the door over what it holds, prints a new garment of that
// button's id in its place and opens again; taking the print out closes the door, and the next press
// prints at once; the limit refuses; the arrows step the print; the door after a reload follows what the
// printer holds.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/characters/ClothingItem.hpp"
#include "items/other/printers/ClothingMachineItem.hpp"
#include "tests/items/other/printers/PrintersFixture.hpp"

namespace items_test {
namespace {

using Anim = ClothingMachineItem::Anim;

// Builds a printer from bare scene objects, presses its buttons and runs world time forward, then
// reads the door, the held garments and the sounds. A garment button asks the scene for the id it
// is named after, and the create hook set in SetUp answers with a garment or null. Old garments
// leave through the removal event, which the base fixture's Remover carries out and records. Each
// MakePrinter call points the button and door fields at the newest printer, so a test works with
// one printer at a time.
class ClothingMachine : public PrintersFixture {
  protected:
    void SetUp() override {
        PrintersFixture::SetUp();
        tshirtRow = MakeableRow("tshirt");
        tshirtRow->scriptType = ItemScriptTypeConst::CLOTHING;
        // The hook looks at tshirtRow when it is called, not when it is set. Any id but "tshirt"
        // gives null, which is how the printer meets a garment that cannot be made.
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            return id == "tshirt" ? Garment(at) : nullptr;
        };
    }

    ClothingItem* Garment(host::Vec2 at = {}) {
        host::Object* root = MakeModel("TShirt");
        root->setPosition({at.x, at.y, 0.0f});
        Child(root->findChild("Model"), "Icon")->addComponent<host::SpriteRenderer>();
        Child(root->findChild("Model"), "Body");
        auto* garment = root->addComponent<ClothingItem>();
        garment->Init(Record(tshirtRow));
        return Add(garment);
    }

    ClothingMachineItem* MakePrinter(int createAmount = 2, int savedState = 0) {
        ModelSpec spec;
        spec.front = true;
        host::Object* root = MakeModel("Printer", spec);
        host::Object* front = root->findChild("Model")->findChild("Front");
        host::Object* display = Child(front, "Display", {0.0f, 3.0f});
        display->addComponent<host::SpriteRenderer>();
        left = Button(display, "LeftBtn", {-1.0f, 0.0f});
        right = Button(display, "RightBtn", {1.0f, 0.0f});
        host::Object* selector = Child(front, "ClothingSelector", {0.0f, -2.0f});
        tshirtBtn = Button(selector, "tshirt", {-1.0f, 0.0f});
        unknownBtn = Button(selector, "nosuchgarment", {1.0f, 0.0f});
        // The door starts up on purpose: a door found down right after Init was moved there by
        // Init.
        door = Child(front, "Door", {0.0f, ClothingMachineItem::UP_POSITION});
        host::Object* mask = Child(front, "Mask");
        // This Frames takes an object and gives it an animation of 3 frames; the Frames that takes
        // just a number runs the world.
        for (const char* light : {"LightLeft", "LightRight", "Tips"}) {
            host::Object* lightObj = Child(mask, light);
            lightObj->addComponent<host::SpriteRenderer>();
            Frames(lightObj, 3);
        }
        auto row = Row("printer");
        row->scriptType = ItemScriptTypeConst::CLOTHING_MACHINE;
        row->createAmount = createAmount;
        auto record = Record(row);
        // The saved number has to be in the record before Init, which takes the shown print number
        // from it.
        record->state = savedState;
        auto* printer = root->addComponent<ClothingMachineItem>();
        printer->Init(record);
        return Add(printer);
    }

    float DoorY() const { return door->localPosition().y; }

    std::shared_ptr<ItemData> tshirtRow;
    host::Object* left = nullptr;
    host::Object* right = nullptr;
    host::Object* tshirtBtn = nullptr;
    host::Object* unknownBtn = nullptr;
    host::Object* door = nullptr;
};

TEST_F(ClothingMachine, APrintReplacesEveryHeldGarmentBehindTheClosedDoorThenOpens) {
    ClothingMachineItem* printer = MakePrinter();
    // Indexes are kept instead of pointers because the garments are destroyed when the print
    // replaces them.
    std::vector<std::uint32_t> held;
    for (int i = 0; i < 2; ++i) {
        ClothingItem* garment = Garment();
        ASSERT_TRUE(printer->AttachItem(garment, DepthType::Front, BaseItem::AttachType::PlacePoint, true));
        held.push_back(garment->Index());
    }
    // Init ran while the printer was empty and put the door down; ResetState places it again by
    // what is held now.
    printer->ResetState();
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::UP_POSITION);

    Tap(printer, tshirtBtn);
    EXPECT_EQ(printer->anim, Anim::MoveDown1);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    // A held garment stops taking touches from the moment of the press, before the door has
    // covered it.
    EXPECT_FALSE(printer->childItems.front()->coll->enabled());
    // 0.5 s is 25 frames of 0.02 s, half of the one-second door run, so the door is near the
    // midpoint. The next 26 frames take it to 1.02 s, one frame past the end.
    Seconds(0.5f);
    EXPECT_NEAR(DoorY(), (ClothingMachineItem::UP_POSITION + ClothingMachineItem::DOWN_POSITION) / 2, 0.03f);
    Seconds(0.52f);
    EXPECT_EQ(printer->anim, Anim::StayDown);
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::DOWN_POSITION);
    EXPECT_TRUE(printer->leftLightAnim->isPlaying);

    // The closed stage lasts about 2 s; the swap of garments has happened by the time the door
    // starts up.
    Seconds(2.04f);
    EXPECT_EQ(printer->anim, Anim::MoveUp1);
    // Comparing whole lists checks the order as well: both garments go, in the order they were
    // attached, and the new print is not among them.
    EXPECT_EQ(remover->removed, held);
    ASSERT_EQ(printer->childItems.size(), 1u);
    auto* print = dynamic_cast<ClothingItem*>(printer->childItems.front().get());
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->state, ClothingItem::State::Unfold);
    EXPECT_EQ(print->attachType, BaseItem::AttachType::PlacePoint);
    EXPECT_EQ(printer->archiveData->createIndexs.size(), 1u);
    // The print can't be touched until the door is fully up, where its collider comes on again.
    EXPECT_FALSE(print->coll->enabled());
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EXPLODE));

    Seconds(1.02f);
    EXPECT_EQ(printer->anim, Anim::Static);
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::UP_POSITION);
    EXPECT_TRUE(print->coll->enabled());
    EXPECT_FALSE(printer->leftLightAnim->isPlaying);
}

TEST_F(ClothingMachine, TakingThePrintOutClosesTheDoorAndTheNextPressPrintsAtOnce) {
    ClothingMachineItem* printer = MakePrinter();
    printer->ResetState();
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::DOWN_POSITION);
    // With nothing held there is nothing to hide, so the press skips MoveDown1 and goes straight
    // to the closed stage.
    Tap(printer, tshirtBtn);
    EXPECT_EQ(printer->anim, Anim::StayDown);
    // Covers the 2 s closed stage and the 1 s opening, with 0.1 s to spare.
    Seconds(3.1f);
    ASSERT_EQ(printer->childItems.size(), 1u);

    printer->ReleaseAttachItem(printer->childItems.front().get());
    // MoveDown2 is the closing run after a garment is taken out: it ends in Static, while
    // MoveDown1 leads on to printing.
    EXPECT_EQ(printer->anim, Anim::MoveDown2);
    Seconds(1.02f);
    EXPECT_EQ(printer->anim, Anim::Static);
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::DOWN_POSITION);
    // The limit is 2 here, so a second print is allowed whether or not the one taken out still
    // counts.
    Tap(printer, tshirtBtn);
    EXPECT_EQ(printer->anim, Anim::StayDown);
}

TEST_F(ClothingMachine, AtTheLimitAGarmentButtonOnlySoundsTheErrorAndAnUnknownGarmentStillOpensTheDoor) {
    ClothingMachineItem* printer = MakePrinter(1);
    printer->ResetState();
    // The unknown garment runs through the same stages and leaves the printer empty. It uses up
    // nothing of the limit of 1, as the T-shirt below still gets printed.
    Tap(printer, unknownBtn);
    Seconds(2.02f);
    EXPECT_EQ(printer->anim, Anim::MoveUp1);
    EXPECT_TRUE(printer->childItems.empty());
    Seconds(1.02f);
    EXPECT_EQ(printer->anim, Anim::Static);
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::UP_POSITION);

    Tap(printer, tshirtBtn);
    // The door is up but the printer is empty, so this press also prints at once: 2 s closed and 1
    // s opening fit in 3.1 s. Closing first would take about 4 s and the printer would not be
    // Static yet.
    Seconds(3.1f);
    ASSERT_EQ(printer->childItems.size(), 1u);
    Tap(printer, tshirtBtn);
    // Tap forgets earlier sounds, so the error belongs to this press.
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
    EXPECT_EQ(printer->anim, Anim::Static);
}

TEST_F(ClothingMachine, WithoutPrintsTheNumberStaysAtZeroOrOneAndIsKept) {
    // A saved number of 5 is out of range and comes back as 1, the highest number the printer
    // allows when maxIconId is 0.
    ClothingMachineItem* printer = MakePrinter(2, 5);
    EXPECT_EQ(printer->maxIconId, 0);
    EXPECT_EQ(printer->iconId, 1);
    Tap(printer, left);
    EXPECT_EQ(printer->iconId, 0);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    Tap(printer, right);
    EXPECT_EQ(printer->iconId, 1);
    EXPECT_EQ(ShownSprite(&printer->displaySpriteRenderer->object()), "");
    JsonValue packed = JsonValue::MakeObject();
    printer->PackData(packed);
    // The corrected number is what gets saved, not the 5 that was loaded.
    EXPECT_EQ(packed.Find(AttributeName::STATE)->AsInt(), 1);
}

TEST_F(ClothingMachine, APrinterSavedHoldingAPrintComesBackWithItsDoorOpen) {
    ClothingMachineItem* printer = MakePrinter();
    // Init comes before the saved garments are re-attached.
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::DOWN_POSITION);
    ASSERT_TRUE(printer->AttachItem(Garment(), DepthType::Front, BaseItem::AttachType::PlacePoint, true));
    // Attaching the garment is not relied on to move the door; the reset after loading opens it
    // because something is held.
    printer->ResetState();
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::UP_POSITION);
    EXPECT_EQ(printer->anim, Anim::Static);
}

}  // namespace
}  // namespace items_test
