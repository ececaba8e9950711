// The clinic's operating room on the demo content: a patient laid on the bed brings the screen down on its
// menu, every game the screen has opens from its button with its pieces laid out and goes back with its own
// back button, and the patient taken off sends the screen up again; a patient left on the bed finds the
// screen down at once when the clinic is entered again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/physics_world.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/OperationBedItem.hpp"
#include "items/medical/operating/OperationDisplayerItem.hpp"
#include "items/medical/operating/panels/Game6Component.hpp"
#include "items/medical/operating/panels/GermObject.hpp"
#include "items/medical/operating/panels/NeedleObject.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {
namespace {

using Type = OperationDisplayerItem::Type;

class OperatingRoomTest : public PlaceFixture {
  protected:
    OperationDisplayerItem* Screen() const {
        return dynamic_cast<OperationDisplayerItem*>(
            TheScene().GetItemByScriptType(ItemScriptTypeConst::OPERATION_DISPLAYER));
    }
    OperationBedItem* Bed() const {
        return dynamic_cast<OperationBedItem*>(
            TheScene().GetItemByScriptType(ItemScriptTypeConst::OPERATION_BED));
    }
    BaseItem* FirstCharacter() const {
        for (const auto& [index, item] : ItemsByIndex())
            if (item->ScriptType() == ItemScriptTypeConst::CHARACTER) return item;
        return nullptr;
    }
};

TEST_F(OperatingRoomTest, APatientOnTheBedOpensTheScreenWhoseGamesEachOpenAndGoBack) {
    host::PhysicsWorld physics(world_);
    ASSERT_TRUE(Enter(SceneType::SCENE_5));
    OperationDisplayerItem* screen = Screen();
    OperationBedItem* bed = Bed();
    ASSERT_TRUE(screen && bed);
    BaseItem* patient = FirstCharacter();
    ASSERT_NE(patient, nullptr);

    ASSERT_TRUE(bed->AttachItem(patient, DepthType::Front, BaseItem::AttachType::LieCenter, false));
    Frames(150);
    EXPECT_FLOAT_EQ(screen->model->localPosition().y, OperationDisplayerItem::MIN_Y);
    ASSERT_EQ(screen->type, Type::Main);

    TouchEventData touch{0};
    const auto press = [&](const std::string& name) {
        host::Object* piece = screen->selectObj->findChild(name);
        ASSERT_NE(piece, nullptr) << name;
        touch.curPos = piece->position().xy();
        screen->TouchDown(touch);
        screen->TouchUp(touch);
        Frame();
    };
    struct Game {
        int button;
        std::vector<std::string> pieces;
    };
    const Game games[] = {
        {1, {"Box1", "Box6"}},
        {2, {"Wound1", "Wound2", "Wound3", "SutureDemo"}},
        {3, {"Wound1", "Wound4", "CottonBall"}},
        {4, {"Tile1", "Tile4", "Tile1Box", "Tile4Box"}},
        {5, {"Tile1A", "Tile1B", "Tile2A", "Tile2B"}},
        {6, {"NeedleTubing", "Target"}},
        {7, {"Needle", "Wound1", "Wound7"}},
        {8, {"Tile1", "Tile4", "Tile1Box", "Tile4Box"}},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.button);
        press(std::to_string(game.button));
        ASSERT_EQ(static_cast<int>(screen->type), game.button + 1);
        for (const std::string& piece : game.pieces) EXPECT_NE(screen->selectObj->findChild(piece), nullptr);
        if (game.button == 1) {
            std::vector<Operation::GermObject*> germs;
            screen->selectObj->getComponentsInChildren(germs);
            EXPECT_GE(germs.size(), 4u);
        }
        if (game.button == 7) {
            std::vector<Operation::NeedleObject*> splinters;
            screen->selectObj->getComponentsInChildren(splinters);
            ASSERT_GE(splinters.size(), 5u);
            // A splinter of the demo is in reach of the finger and comes out with a long pull upwards.
            Operation::NeedleObject* splinter = splinters.front();
            touch.curPos = splinter->object().position().xy();
            screen->TouchDown(touch);
            EXPECT_TRUE(splinter->isTouch);
            touch.curPos.y += 1.0f;
            screen->TouchMove(touch);
            screen->TouchUp(touch);
            EXPECT_TRUE(splinter->isDestory);
        }
        if (game.button == 6) {
            // The demo's syringe takes the finger where it is drawn.
            touch.curPos =
                screen->selectObj->findChild("NeedleTubing")->position().xy() + host::Vec2{0.0f, 0.8f};
            screen->TouchDown(touch);
            EXPECT_TRUE(dynamic_cast<Operation::Game6Component*>(screen->selectScript.get())->isMoving);
            screen->TouchUp(touch);
        }
        press("BtnBack");
        EXPECT_EQ(screen->type, Type::Main);
    }
    bed->ReleaseAttachItem(patient);
    EXPECT_EQ(screen->type, Type::None);
    Frames(150);
    EXPECT_FLOAT_EQ(screen->model->localPosition().y, OperationDisplayerItem::MAX_Y);
}

TEST_F(OperatingRoomTest, APatientLeftOnTheBedFindsTheScreenDownWhenTheClinicIsEnteredAgain) {
    host::PhysicsWorld physics(world_);
    ASSERT_TRUE(Enter(SceneType::SCENE_5));
    BaseItem* patient = FirstCharacter();
    ASSERT_TRUE(patient && Bed());
    const std::string id = patient->ConfigId();
    ASSERT_TRUE(Bed()->AttachItem(patient, DepthType::Front, BaseItem::AttachType::LieCenter, false));

    ASSERT_TRUE(Enter(SceneType::SCENE_4));
    ASSERT_TRUE(Enter(SceneType::SCENE_5));
    ASSERT_TRUE(Screen() && Bed());
    bool lying = false;
    for (const host::Handle<BaseItem>& child : Bed()->childItems)
        lying = lying || (child && child->ConfigId() == id);
    ASSERT_TRUE(lying);
    EXPECT_FLOAT_EQ(Screen()->model->localPosition().y, OperationDisplayerItem::MIN_Y);
    EXPECT_EQ(Screen()->type, Type::Main);
}

}  // namespace
}  // namespace scenetest
