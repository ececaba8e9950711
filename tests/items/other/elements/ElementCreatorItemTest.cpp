// The claw machine: a tapped tile fetched in eight stages and held as a copy, taps ignored while the claw
// runs or holds; the zap that turns a resting copy into a new item, and makes nothing with an empty claw,
// a claw still moving or an id the town does not know; the button's damped bounce; a machine restored
// with its copy and its used tiles, a saved tile it does not have read as none; the electric machine.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/elements/ElectricMachineItem.hpp"
#include "items/other/elements/ElementCreatorItem.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Builds a claw machine out of bare nodes and a save record, then drives it with made-up touches
// and counted frames. Time passes only when a test runs frames, so anything the machine does over
// time can be checked only after them. Control goes from a tapped tile to the claw, to the held
// copy, to the button's zap, and `made` with the scene's item list shows what came out. The node
// pointers kept in the class let the tests read the claw, a finger and the button straight from
// the model.
class ElementCreators : public BehaviourFixture {
  protected:
    // The machine with the tiles "tops1", "pants1" and "nothing1", saved holding `state` with `used`.
    ElementCreatorItem* MakeMachine(int state = 0, std::optional<std::vector<int>> used = std::nullopt) {
        ModelSpec spec;
        spec.front = true;
        host::Object* root = MakeModel("Creator", spec);
        host::Object* modelObj = root->findChild("Model");
        button = Child(modelObj->findChild("Front"), "BtnElectric", {3.0f, 1.0f});
        button->addComponent<host::BoxCollider>()->setSize({0.6f, 0.6f});
        spring = Child(button, "Spring");
        sprite = Child(button, "Sprite");
        claw = Child(modelObj, "Clamp", {-1.16f, 3.8f});
        Child(claw, "Point", {0.0f, -0.5f});
        left = Child(claw, "Left");
        Child(claw, "Right");
        host::Object* tiles = Child(modelObj, "Elements");
        float x = 0.0f;
        for (const char* name : {"tops1", "pants1", "nothing1"}) {
            host::Object* tile = Child(tiles, name, {x, 2.2f});
            tile->addComponent<host::BoxCollider>()->setSize({0.5f, 0.5f});
            x += 1.0f;
        }
        Child(modelObj, "CheckPoint", {2.0f, 0.5f});
        // A zap can only produce an id that has a makeable row. No row is added for nothing2 or
        // nothing3, which is what makes the third tile the failing case.
        for (const char* id : {"tops2", "tops3", "pants2", "pants3"}) MakeableRow(id);
        auto row = Row("creator");
        row->scriptType = ItemScriptTypeConst::ELEMENT_CREATOR;
        auto record = Record(row);
        // The record has to be filled before Init, which restores the machine from it. `state`
        // counts tiles from 1 and keeps 0 for an empty claw, while `used` holds indexes from 0.
        record->state = state;
        record->intList = std::move(used);
        auto* machine = root->addComponent<ElementCreatorItem>();
        machine->Init(record);
        return Add(machine);
    }
    // The index counts from 0 and must be 0 to 2, the three tiles that MakeMachine lays out.
    host::Object* Tile(ElementCreatorItem* machine, int index) const {
        return machine->elements->child(static_cast<std::size_t>(index));
    }
    // Aims at the tile's own world position so that the tap falls inside its collider. A hidden
    // tile still has a position, so this also serves to show that a used tile no longer answers.
    void TapTile(ElementCreatorItem* machine, int index) {
        const host::Vec3 at = Tile(machine, index)->position();
        touch.curPos = {at.x, at.y};
        machine->QuicklyTouch(touch);
    }
    // Down and up come with no frame between them, so the whole press happens at one moment of the
    // machine's time.
    void PressButton(ElementCreatorItem* machine) {
        const host::Vec3 at = button->position();
        touch.curPos = {at.x, at.y};
        machine->TouchDown(touch);
        machine->TouchUp(touch);
    }
    // Seconds of frames (0.02 s each).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // The limit of 2000 frames, 40 s, keeps a claw that never stops from hanging the test.
    // Reaching it raises no failure here, so callers must check the outcome themselves.
    void RunClaw(ElementCreatorItem* machine) {
        for (int i = 0; i < 2000 && machine->anim == ElementCreatorItem::Anim::Clamp; ++i) Frames(1);
    }
    static JsonValue Saved(ElementCreatorItem* machine) {
        JsonValue saved = JsonValue::MakeObject();
        machine->PackData(saved);
        return saved;
    }

    // These are null until MakeMachine runs and then belong to the machine built last. A test that
    // builds a second machine must finish its checks on the first one's nodes beforehand.
    host::Object* button = nullptr;
    host::Object* spring = nullptr;
    host::Object* sprite = nullptr;
    host::Object* claw = nullptr;
    host::Object* left = nullptr;
};

TEST_F(ElementCreators, ATappedTileIsFetchedAndAZapTurnsTheCopyIntoANewItem) {
    ElementCreatorItem* machine = MakeMachine();
    TapTile(machine, 1);
    EXPECT_EQ(machine->anim, ElementCreatorItem::Anim::Clamp);
    EXPECT_TRUE(SoundsAndPool::Played("sound_element_creator_1"));
    // Along the rail at half a unit a second: 2.16 units to the tile.
    Seconds(4.4f);
    // The claw starts at x -1.16 and tile 1 stands at x 1.0. The 2.16 units take 4.32 s, so 4.4 s
    // (220 frames) ends just after arrival, with the next stage already begun.
    EXPECT_NEAR(claw->localPosition().x, 1.0f, 1e-4);
    EXPECT_EQ(machine->animStage, 1);
    Seconds(1.5f);
    EXPECT_NEAR(claw->localPosition().y, machine->MIN_CLAMP_Y, 1e-4) << "down on the tile";
    TapTile(machine, 0);
    EXPECT_EQ(machine->touchElement.get(), Tile(machine, 1)) << "a tap while the claw runs does nothing";
    RunClaw(machine);
    EXPECT_EQ(machine->anim, ElementCreatorItem::Anim::Static);
    EXPECT_NEAR(claw->localPosition().x, machine->NORMAL_CLAMP_X, 1e-4) << "home again";
    EXPECT_NEAR(claw->localPosition().y, machine->MAX_CLAMP_Y, 1e-4);
    ASSERT_TRUE(machine->clampElement);
    EXPECT_EQ(machine->clampElement->name(), "pants1");
    EXPECT_EQ(machine->clampElement->parent(), machine->clampPoint.get());
    EXPECT_FALSE(Tile(machine, 1)->activeSelf());
    // The same tile in both counts: pants1 is number 2 for the selection, where 0 means none, and
    // index 1 in the used list.
    EXPECT_EQ(machine->selectElementIndex, 2);
    EXPECT_EQ(machine->useIndexs, std::vector<int>{1});
    TapTile(machine, 0);
    EXPECT_EQ(machine->anim, ElementCreatorItem::Anim::Static) << "a tap while it holds a copy does nothing";

    PressButton(machine);
    EXPECT_TRUE(SoundsAndPool::Played("sound_electric_1"));
    Seconds(1.0f);
    // A second press during the zap does nothing.
    PressButton(machine);
    EXPECT_EQ(made, 0);
    // The zap needs more than 1 s and at most 2.1 s. Had the second press started it afresh at 1
    // s, nothing would have been made yet at this point.
    Seconds(1.1f);
    ASSERT_EQ(made, 1);
    const std::string id = scene.items.back()->ConfigId();
    // The test does not settle which of the two kinds comes out, so it accepts either.
    EXPECT_TRUE(id == "pants2" || id == "pants3") << id;
    EXPECT_TRUE(SoundsAndPool::Played("sound_explode"));
    EXPECT_FALSE(machine->clampElement);
    EXPECT_EQ(machine->selectElementIndex, 0);
    // The remainder folds the angle into -180 to 180, so a finger at 359.99995 degrees counts as
    // -0.00005 and passes as open.
    EXPECT_NEAR(std::remainder(left->localRotation(), 360.0f), 0.0f, 1e-4) << "the fingers open";
    const JsonValue saved = Saved(machine);
    // The used copy clears the saved state, but the tile stays in the used list, which is written
    // as text.
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 0);
    EXPECT_EQ(saved.Find(AttributeName::INT_LIST)->StringValue(), "1");
}

TEST_F(ElementCreators, AZapMakesNothingWithAnEmptyClawAMovingClawOrAnUnknownId) {
    ElementCreatorItem* machine = MakeMachine();
    PressButton(machine);
    Seconds(2.1f);
    EXPECT_EQ(made, 0) << "an empty claw";

    TapTile(machine, 0);
    // Stops in the middle of the run, when the claw already has its copy but has not come to rest.
    // RunClaw would go past this moment.
    for (int i = 0; i < 2000 && machine->animStage < 5; ++i) Frames(1);
    ASSERT_TRUE(machine->clampElement);
    PressButton(machine);
    Seconds(2.1f);
    // Shows that the claw was still running when the zap's time was up. Without it, the zero below
    // could have another cause.
    EXPECT_EQ(machine->anim, ElementCreatorItem::Anim::Clamp);
    EXPECT_EQ(made, 0) << "the claw still moves";
    EXPECT_TRUE(machine->clampElement) << "and the copy stays";
    RunClaw(machine);
    PressButton(machine);
    Seconds(2.1f);
    EXPECT_EQ(made, 1);

    // The used list now grows to two entries, and the spent zap still empties the claw, so a
    // failed zap costs the tile as well.
    TapTile(machine, 2);
    RunClaw(machine);
    PressButton(machine);
    Seconds(2.1f);
    EXPECT_EQ(made, 1) << "no kind nothing2 or nothing3";
    EXPECT_FALSE(machine->clampElement) << "the copy is used up all the same";
    EXPECT_FALSE(Tile(machine, 2)->activeSelf());
    EXPECT_EQ(machine->useIndexs, (std::vector<int>{0, 2}));
    // Only the middle tile is left.
    TapTile(machine, 0);
    EXPECT_EQ(machine->anim, ElementCreatorItem::Anim::Static);
}

TEST_F(ElementCreators, TheButtonSpringsBackWithADampedBounce) {
    ElementCreatorItem* machine = MakeMachine();
    const host::Vec3 at = button->position();
    touch.curPos = {at.x, at.y};
    machine->TouchDown(touch);
    EXPECT_NEAR(spring->localScale().y, 0.7f, 1e-5);
    // The sprite rides on top of the squeezed spring, so its height follows the scale: 0.7 * 0.455
    // = 0.3185.
    EXPECT_NEAR(sprite->localPosition().y, 0.7f * 0.455f, 1e-5);
    machine->TouchUp(touch);
    Seconds(0.25f);
    // The press squeezed the spring 0.3 below its normal scale of 1, and the first swing carries
    // it 0.27 above, a little less because of the damping.
    EXPECT_NEAR(spring->localScale().y, 1.27f, 0.01f) << "the first swing overshoots";
    Seconds(2.5f);
    EXPECT_EQ(machine->btnAnim, ElementCreatorItem::BtnAnim::Staic);
    // The animation ends while a small swing may remain, so the tolerance is wide and an exact 1.0
    // must not be expected.
    EXPECT_NEAR(spring->localScale().y, 1.0f, 0.035f) << "it rests near its normal scale";
}

TEST_F(ElementCreators, ARestoredMachineHoldsItsCopyAndASavedTileItDoesNotHaveIsNone) {
    // State 1 means the first tile, index 0. The used list hides tiles 0 and 2, and its 7 lies
    // beyond the three tiles and has to be passed over without harm.
    ElementCreatorItem* machine = MakeMachine(1, std::vector<int>{0, 2, 7});
    ASSERT_TRUE(machine->clampElement);
    EXPECT_EQ(machine->clampElement->name(), "tops1");
    EXPECT_NEAR(machine->clampElement->localPosition().x, 0.0f, 1e-5);
    EXPECT_NEAR(std::remainder(left->localRotation(), 360.0f), machine->CLAMP_TAKE_ANGLE, 1e-4);
    EXPECT_FALSE(Tile(machine, 0)->activeSelf());
    EXPECT_TRUE(Tile(machine, 1)->activeSelf());
    EXPECT_FALSE(Tile(machine, 2)->activeSelf());

    // The log has to be listening before the machine is built, because the bad number 9 is
    // reported during its restore.
    assettest::FullLog log;
    ElementCreatorItem* damaged = MakeMachine(9);
    EXPECT_EQ(log.Count("元素机 creator 保存的元素序号无效：9"), 1);
    EXPECT_EQ(damaged->selectElementIndex, 0);
    EXPECT_FALSE(damaged->clampElement);
}

TEST_F(ElementCreators, AnElectricMachineHeldByACreatorCannotBeTouched) {
    ElementCreatorItem* machine = MakeMachine();
    auto row = Row("electric");
    row->scriptType = ItemScriptTypeConst::ELECTRIC_MACHINE;
    auto* electric = MakePlain<ElectricMachineItem>("Electric", row);
    ASSERT_TRUE(machine->AttachItem(electric, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(electric->coll->enabled());
    machine->ReleaseAttachItem(electric);
    EXPECT_TRUE(electric->coll->enabled());
    // Asked only after the release, when the creator holds no electric machine any more.
    EXPECT_FALSE(machine->ChangeElectricMachine(electric));
}

}  // namespace
}  // namespace items_test
