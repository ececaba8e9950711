// The styling machines: the preview stepped by its arrows (wrapping both ways), the hood's run over the
// first seated character giving it the previewed hairstyle (and, on the two-piece machine, the panel's
// colour), the wobble without a character, the chair lending its character's colour to the panel, and the
// saved preview.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/place/hair/HairMachineBAItem.hpp"
#include "items/place/hair/HairMachineBBItem.hpp"
#include "items/place/hair/HairMachineChairItem.hpp"
#include "items/place/hair/HairMachineItem.hpp"
#include "tests/items/place/SalonFixture.hpp"

namespace salon_test {
namespace {

using S = ItemScriptTypeConst;
using State = HairHoodItem::State;

// The helpers build a machine's node tree by name, seat characters under the hood, and press
// buttons by touching the spot where a node lies. A test usually builds the machine, seats
// someone, presses a button, and then counts frames through the hood's run, reading the hood's
// height, its state and the character's hair on the way. Node names and paths matter, because the
// tests and the machines find the parts by them.
class HairMachines : public SalonFixture {
  protected:
    // A button with its two looks, at a local point of parent.
    host::Object* Button(host::Object* parent, const char* name, host::Vec2 at) {
        host::Object* btn = Node(parent, name, false, true, at);
        // At 0.3 wide and with neighbours 0.6 apart on the displays, the buttons do not overlap,
        // so a press at one centre meets that button alone.
        btn->getComponent<host::BoxCollider>()->setSize({0.3f, 0.3f});
        Node(btn, "Down", false);
        Node(btn, "Up", false);
        return btn;
    }
    // A preview head with its two hair parts under parent.
    void PreviewHead(host::Object* display) {
        host::Object* head = Node(display, "Head", false);
        Node(head, "Face", false);
        // Unlike the face, the two hair parts keep Node's default arguments; PreviewFront later
        // reads a Sprite node below FrontHair.
        Node(head, "FrontHair");
        Node(head, "BackHair");
    }
    host::Object* Root(const char* name, host::Vec2 at) {
        host::Object* root = world.createObject(name);
        root->setPosition({at.x, at.y, 0.0f});
        world.createObject("Model", root)->addComponent<host::BoxCollider>()->setTrigger(true);
        return root;
    }
    // A hood with its confirm button; the one-piece machine also has the display.
    host::Object* HoodModel(const char* name, host::Vec2 at, float up, bool display) {
        host::Object* root = Root(name, at);
        host::Object* model = root->findChild("Model");
        Node(model, "Back", true, false, {0.0f, 2.6f});
        // The value up is the height at which the hood rests, and HoodY reads it back after a run.
        // The confirm button hangs below HeadCover, so it travels with the hood, and Press works
        // out its position at the time of the press.
        Button(Node(model, "HeadCover", true, false, {0.0f, up}), "ConfirmBtn", {1.0f, 0.0f});
        // The two-piece hood has no display of its own; its style and colour come from the panel.
        if (display) {
            host::Object* screen = Node(model, "Display", true, false, {3.0f, 2.0f});
            Button(screen, "LeftBtn", {-0.6f, -0.8f});
            Button(screen, "RightBtn", {0.6f, -0.8f});
            PreviewHead(screen);
        }
        return root;
    }
    host::Object* PanelModel(host::Vec2 at) {
        host::Object* root = Root("Panel", at);
        host::Object* screen = Node(root->findChild("Model"), "Display", true, false, {0.0f, 2.0f});
        Button(screen, "LeftBtn", {-0.6f, -0.8f});
        Button(screen, "RightBtn", {0.6f, -0.8f});
        // The colour buttons sit in a row above the head and the arrows in a row below it, which
        // keeps all five apart.
        Button(screen, "Color1Btn", {-0.6f, 0.8f});
        Button(screen, "Color2Btn", {0.0f, 0.8f});
        Button(screen, "Color3Btn", {0.6f, 0.8f});
        PreviewHead(screen);
        return root;
    }
    std::shared_ptr<ItemData> MachineRow(const std::string& id, int scriptType, const std::string& params) {
        auto row = Row(id);
        row->scriptType = scriptType;
        // What params holds depends on the machine: "1,2" lists the styles of the one-piece
        // machine, "1,2|hood" adds the id of the hood the panel belongs to, and the two-piece hood
        // gets an empty string.
        row->scriptParams = params;
        return row;
    }
    // A seat under the hood; with a character, that character sits on it.
    template <class T = BaseItem>
    T* Seat(BaseItem* hood, CharacterItem* sitter = nullptr, bool updatePosition = false) {
        auto row = Row("seat");
        row->canSit = true;
        row->sitType = 1;
        // The type argument picks both the class and the row's script type: a plain BaseItem seat
        // gets 0, and the chair that lends its sitter's colour gets its own type.
        row->scriptType = std::is_same_v<T, BaseItem> ? 0 : S::HAIR_MACHINE_CHAIR;
        host::Object* root = Root("Seat", {0.0f, 0.0f});
        Node(root->findChild("Model"), "SitPoint", false, false, {0.0f, 0.86f});
        T* seat = Build<T>(row, root);
        // The seat goes under the hood before the character sits down. The chair reaches the panel
        // through the hood, so a sitter placed first would find nothing to lend its colour to.
        EXPECT_TRUE(hood->AttachItem(seat, DepthType::Front, BaseItem::AttachType::Place, false));
        if (sitter)
            EXPECT_TRUE(
                seat->AttachItem(sitter, DepthType::Front, BaseItem::AttachType::Sit, updatePosition));
        return seat;
    }
    void Press(BaseItem* machine, const char* path) {
        // The button's world position is taken, so machines may stand anywhere. The caller must
        // follow with TouchUp, which releases the button.
        touch.curPos = machine->object().find(path)->position().xy();
        machine->TouchDown(touch);
    }
    static std::string PreviewFront(BaseItem* machine, const char* display = "Model/Display") {
        host::Object* sprite = machine->object().find(std::string(display) + "/Head/FrontHair/Sprite");
        return SpriteName(sprite->getComponent<host::SpriteRenderer>());
    }
    static bool IsDown(BaseItem* machine, const char* path) {
        return machine->object().find(std::string(path) + "/Down")->activeSelf();
    }
    static float HoodY(BaseItem* machine) {
        // The height is local to the model, so it compares directly with the up value given to
        // HoodModel.
        return machine->object().find("Model/HeadCover")->localPosition().y;
    }
};

TEST_F(HairMachines, ThePreviewWrapsBothWaysAndIsSaved) {
    auto* machine = Build<HairMachineItem>(MachineRow("hairmachine", S::HAIR_MACHINE, "1,2"),
                                           HoodModel("Machine", {0.0f, 0.0f}, 5.0f, true));
    EXPECT_EQ(PreviewFront(machine), "frontHair_1");
    // The index starts at 0, so one step left wraps to the last of the two styles, index 1, which
    // shows style 2. The step right below wraps from 1 back to 0.
    Press(machine, "Model/Display/LeftBtn");
    EXPECT_EQ(machine->hairIndex, 1);
    EXPECT_EQ(PreviewFront(machine), "frontHair_2");
    EXPECT_TRUE(IsDown(machine, "Model/Display/LeftBtn"));
    EXPECT_TRUE(Played("sound_btn_1"));
    machine->TouchUp(touch);
    EXPECT_FALSE(IsDown(machine, "Model/Display/LeftBtn"));
    Press(machine, "Model/Display/RightBtn");
    EXPECT_EQ(machine->hairIndex, 0);
    machine->TouchUp(touch);

    JsonValue saved = JsonValue::MakeObject();
    machine->SetHair(1);
    machine->PackData(saved);
    // What is saved is the index in the list, not the style's id: index 1 stands for style 2.
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    std::string problems;
    auto record = BaseItem::UnpackData(saved, machine->archiveData->itemData, problems);
    EXPECT_EQ(problems, "");
    // The loaded machine gets only the unpacked record, so its index and preview can come from
    // nowhere else.
    auto* loaded = HoodModel("Loaded", {60.0f, 0.0f}, 5.0f, true)->addComponent<HairMachineItem>();
    loaded->Init(record);
    EXPECT_EQ(loaded->hairIndex, 1);
    EXPECT_EQ(PreviewFront(loaded), "frontHair_2");

    // A saved index beyond a shortened list shows the first style, a negative one the last.
    EXPECT_EQ(Build<HairMachineItem>(MachineRow("m2", S::HAIR_MACHINE, "1,2"),
                                     HoodModel("M2", {20.0f, 0.0f}, 5.0f, true), 5)
                  ->hairIndex,
              0);
    // Build's last argument is the saved state. The 5 above gives 0, not 5 modulo 2, which would
    // be 1; here -1 gives the last index, 1.
    EXPECT_EQ(Build<HairMachineItem>(MachineRow("m3", S::HAIR_MACHINE, "1,2"),
                                     HoodModel("M3", {40.0f, 0.0f}, 5.0f, true), -1)
                  ->hairIndex,
              1);
}

TEST_F(HairMachines, TheHoodGivesThePreviewedStyleToTheFirstSeatedCharacterOnly) {
    auto* machine = Build<HairMachineItem>(MachineRow("hairmachine", S::HAIR_MACHINE, "1,2"),
                                           HoodModel("Machine", {0.0f, 0.0f}, 5.0f, true));
    // This seat stays empty and comes first, so the machine has to pass over it to find the first
    // seat with a character.
    Seat(machine);
    CharacterItem* first = Character();
    CharacterItem* second = Character();
    Seat(machine, first);
    Seat(machine, second);
    // The one-piece machine changes only the style, so the colour is kept here to compare after
    // the run.
    const Color32 colour = first->GetHairColor();
    machine->SetHair(1);

    Press(machine, "Model/HeadCover/ConfirmBtn");
    EXPECT_EQ(machine->state, State::MoveDown);
    EXPECT_TRUE(IsDown(machine, "Model/HeadCover/ConfirmBtn"));
    machine->TouchUp(touch);
    // The character being styled has its collider off for the run, until the new hair is in place;
    // the second one is left alone.
    EXPECT_FALSE(first->coll->enabled());
    EXPECT_TRUE(second->coll->enabled());

    // While it runs a press does nothing.
    Frames(60);
    Press(machine, "Model/Display/LeftBtn");
    // From index 1 a left press that counted would have moved the preview to 0.
    EXPECT_EQ(machine->hairIndex, 1);
    machine->TouchUp(touch);
    Frames(40);
    // After 100 frames the hood is at its lowest, 3.28, and the sound has played, but the hair is
    // still the old one. The change falls within the next 10 frames.
    EXPECT_NEAR(HoodY(machine), 3.28f, 1e-4f);
    EXPECT_TRUE(Played("sound_hair_change"));
    EXPECT_EQ(first->GetHairId(), 1);
    Frames(10);
    EXPECT_EQ(first->GetHairId(), 2);
    EXPECT_EQ(first->GetHairColor(), colour);
    EXPECT_TRUE(first->coll->enabled());
    EXPECT_EQ(second->GetHairId(), 1);

    // These frames bring the run to 250 in all, enough for the hood to climb back to its resting
    // height and accept presses again.
    Frames(140);
    EXPECT_EQ(machine->state, State::Static);
    EXPECT_NEAR(HoodY(machine), 5.0f, 1e-4f);
}

TEST_F(HairMachines, WithoutACharacterTheHoodWobblesAndChangesNothing) {
    auto* machine = Build<HairMachineItem>(MachineRow("hairmachine", S::HAIR_MACHINE, "1,2"),
                                           HoodModel("Machine", {0.0f, 0.0f}, 5.0f, true));
    Seat(machine);
    CharacterItem* elsewhere = Character({10.0f, 0.0f});
    Press(machine, "Model/HeadCover/ConfirmBtn");
    EXPECT_EQ(machine->state, State::Error);
    EXPECT_TRUE(Played("sound_error"));
    // The wobble is caught halfway: the hood has dipped by frame 10 and is at rest again by frame
    // 21.
    Frames(10);
    EXPECT_LT(HoodY(machine), 5.0f);
    Frames(11);
    EXPECT_EQ(machine->state, State::Static);
    EXPECT_EQ(elsewhere->GetHairId(), 1);
    EXPECT_TRUE(elsewhere->coll->enabled());
}

TEST_F(HairMachines, TheTwoPieceMachineStylesWithThePanelsStyleAndColourAtTheMomentOfTheChange) {
    auto* hood = Build<HairMachineBBItem>(MachineRow("hood", S::HAIR_MACHINE_B_B, ""),
                                          HoodModel("Hood", {0.0f, 0.0f}, 7.5f, false));
    auto panelRow = MachineRow("panel", S::HAIR_MACHINE_B_A, "1,2|hood");
    panelRow->hairColor = Color32{10, 20, 30, 255};
    auto* panel = Build<HairMachineBAItem>(panelRow, PanelModel({5.0f, 0.0f}));
    panel->hairColor = panelRow->hairColor;

    // Not linked yet: the hood only wobbles.
    CharacterItem* character = Character();
    Seat<HairMachineChairItem>(hood, character);
    // The touch is not aimed at the confirm button: this hood reacts to TouchDown itself, wherever
    // the touch lies.
    hood->TouchDown(touch);
    EXPECT_EQ(hood->state, State::Error);
    EXPECT_EQ(character->GetHairColor(), (Color32{90, 40, 10, 255}));
    // The wobble has to be over before the next touch, as the hood does not take a new run while
    // one is going on.
    Frames(25);

    // ResetState is where the panel looks up the hood named in its params and links the two; until
    // then compA is not set.
    panel->ResetState();
    ASSERT_EQ(hood->compA.get(), panel);
    // The chair lends the seated character's colour to the panel.
    CharacterItem* other = Character();
    other->SetHairColor({200, 100, 50, 255});
    // The panel takes the colour of whoever sat down last, yet the hood styles the one who sat
    // down first. The two characters keep these roles apart.
    Seat<HairMachineChairItem>(hood, other);
    EXPECT_EQ(panel->hairColor, (Color32{200, 100, 50, 255}));

    Press(panel, "Model/Display/RightBtn");
    EXPECT_EQ(panel->GetHairId(), 2);
    panel->TouchUp(touch);
    hood->TouchDown(touch);
    EXPECT_EQ(hood->state, State::MoveDown);
    hood->TouchUp(touch);
    Frames(50);
    // The panel answers during the run, and the hood takes what it shows when the change comes.
    Press(panel, "Model/Display/Color2Btn");
    EXPECT_TRUE(IsDown(panel, "Model/Display/Color2Btn"));
    panel->TouchUp(touch);
    Frames(60);
    EXPECT_EQ(character->GetHairId(), 2);
    EXPECT_EQ(character->GetHairColor(), (Color32{100, 106, 116, 255}));
    // Sitting second, this character lent a colour but gets no styling.
    EXPECT_EQ(other->GetHairId(), 1);

    JsonValue saved = JsonValue::MakeObject();
    panel->PackData(saved);
    // The state is again the index, 1, while GetHairId reports the style, 2. The colour is saved
    // as three separate numbers.
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    EXPECT_EQ(saved.Find(AttributeName::HAIR_COLOR_R)->AsInt(), 100);
    EXPECT_EQ(saved.Find(AttributeName::HAIR_COLOR_G)->AsInt(), 106);
    EXPECT_EQ(saved.Find(AttributeName::HAIR_COLOR_B)->AsInt(), 116);
    std::string problems;
    auto record = BaseItem::UnpackData(saved, panel->archiveData->itemData, problems);
    EXPECT_EQ(problems, "");
    auto* loaded = PanelModel({30.0f, 0.0f})->addComponent<HairMachineBAItem>();
    loaded->Init(record);
    EXPECT_EQ(loaded->GetHairId(), 2);
    EXPECT_EQ(loaded->hairColor, (Color32{100, 106, 116, 255}));
}

TEST_F(HairMachines, ARebuiltPlaceReseatsWithoutTouchingThePanelsColourWhichComesBackFromItsRecord) {
    auto* hood = Build<HairMachineBBItem>(MachineRow("hood", S::HAIR_MACHINE_B_B, ""),
                                          HoodModel("Hood", {0.0f, 0.0f}, 7.5f, false));
    auto record = std::make_shared<ItemArchiveData>();
    // The record is made by hand because it has to carry a saved colour as well as a state, and
    // each item takes its own index.
    record->index = nextIndex++;
    record->itemData = MachineRow("panel", S::HAIR_MACHINE_B_A, "1,2|hood");
    record->state = 1;
    record->hairColor = Color32{101, 58, 46, 255};
    auto* panel = PanelModel({5.0f, 0.0f})->addComponent<HairMachineBAItem>();
    panel->Init(record);
    scene.Add(panel);
    // The link to the hood must exist before anyone sits down; without it the chair could not
    // reach the panel and the last check would prove nothing.
    panel->ResetState();
    EXPECT_EQ(panel->GetHairId(), 2);
    EXPECT_EQ(panel->hairColor, record->hairColor);
    // Here the sitter is attached with updatePosition true, as when a place is rebuilt. In the
    // test above, with false, the chair lent the colour; a lend here would replace 101, 58, 46
    // with the character's 90, 40, 10.
    Seat<HairMachineChairItem>(hood, Character(), true);
    EXPECT_EQ(panel->hairColor, record->hairColor);
}

}  // namespace
}  // namespace salon_test
