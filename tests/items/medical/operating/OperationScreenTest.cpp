// The operating-room screen: its slide and its patient on the bed, "BtnUp", the menu and the game panels'
// shared behaviour (the back button, a panel going from inside its own touch, the effects handed back to
// the pool, the finger followed along the panel's own axes).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/pool/EffectManager.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "items/medical/operating/OperationBedItem.hpp"
#include "items/medical/operating/panels/Game4Component.hpp"
#include "items/medical/operating/panels/Game8Component.hpp"
#include "items/medical/operating/panels/MainComponent.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/medical/operating/OperationScreenFixture.hpp"

namespace items_test {
namespace {

using Type = OperationDisplayerItem::Type;
using State = OperationDisplayerItem::State;

class OperationScreen : public OperationScreenFixture {
  protected:
    OperationBedItem* MakeBed() {
        auto row = Row("operation_bed");
        row->scriptType = 125;
        row->lieType = 1;
        auto* bed = MakeModel("OperationBed")->addComponent<OperationBedItem>();
        bed->Init(Record(row));
        bed->ResetState();
        return Add(bed);
    }
    static float ModelY(const OperationDisplayerItem* screen) { return screen->model->localPosition().y; }
    template <class Panel>
    static Panel* Shown(const OperationDisplayerItem* screen) {
        return dynamic_cast<Panel*>(screen->selectScript.get());
    }
};

TEST_F(OperationScreen, APatientBringsTheScreenDownOnItsMenuAndTheLastOneLeavingSendsItUp) {
    OperationDisplayerItem* screen = MakeScreen();
    OperationBedItem* bed = MakeBed();
    BaseItem* first = Patient("first");
    BaseItem* second = Patient("second");
    EXPECT_FLOAT_EQ(ModelY(screen), 0.0f);

    ASSERT_TRUE(bed->AttachItem(first, DepthType::Front, BaseItem::AttachType::LieCenter, false));
    EXPECT_EQ(screen->state, State::Running);
    ASSERT_NE(Shown<Operation::MainComponent>(screen), nullptr);
    Seconds(0.5f);
    EXPECT_NEAR(ModelY(screen), 2.5f, 1e-3f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ModelY(screen), OperationDisplayerItem::MIN_Y);

    // A second patient sends a game back to the menu; the first one leaving keeps the screen down.
    OpenGame(screen, 4);
    ASSERT_NE(Shown<Operation::Game4Component>(screen), nullptr);
    ASSERT_TRUE(bed->AttachItem(second, DepthType::Front, BaseItem::AttachType::LieCenter, false));
    EXPECT_NE(Shown<Operation::MainComponent>(screen), nullptr);
    bed->ReleaseAttachItem(first);
    EXPECT_EQ(screen->state, State::Running);
    EXPECT_NE(Shown<Operation::MainComponent>(screen), nullptr);

    bed->ReleaseAttachItem(second);
    EXPECT_EQ(screen->state, State::Closing);
    EXPECT_EQ(screen->type, Type::None);
    EXPECT_FALSE(screen->selectObj);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(ModelY(screen), OperationDisplayerItem::MAX_Y);
}

TEST_F(OperationScreen, APatientRestoredOnTheBedFindsTheScreenDownAtOnce) {
    OperationDisplayerItem* screen = MakeScreen();
    OperationBedItem* bed = MakeBed();
    ASSERT_TRUE(bed->AttachItem(Patient("patient"), DepthType::Front, BaseItem::AttachType::LieCenter, true));
    EXPECT_FLOAT_EQ(ModelY(screen), OperationDisplayerItem::MIN_Y);
    EXPECT_EQ(screen->type, Type::Main);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ModelY(screen), OperationDisplayerItem::MIN_Y);
}

TEST_F(OperationScreen, BtnUpClosesTheScreenAndTouchesWhileClosingReachNoPanel) {
    OperationDisplayerItem* screen = MakeScreen();
    OpenGame(screen, 4);
    ForgetSounds();
    Press(screen, screen->btnUp.get());
    EXPECT_EQ(screen->state, State::Closing);
    EXPECT_FALSE(screen->selectObj);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));

    // A menu button under the finger during the slide opens nothing.
    screen->ChangeType(Type::Main);
    host::Object* menu = Panel(screen);
    screen->state = State::Closing;
    Press(screen, Piece(screen, "1"));
    EXPECT_EQ(Panel(screen), menu);
}

TEST_F(OperationScreen, TheMenuOpensEachGameItHasAndEachBackButtonReturnsToIt) {
    OperationDisplayerItem* screen = MakeScreen();
    screen->SetRunningState();
    struct Case {
        int button;
        Type type;
    };
    const Case cases[] = {{4, Type::Game4}, {8, Type::Game8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        host::Object* menu = Panel(screen);
        ForgetSounds();
        Press(screen, Piece(screen, std::to_string(c.button)));
        EXPECT_EQ(screen->type, c.type);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
        ASSERT_NE(Panel(screen), nullptr);
        EXPECT_EQ(Panel(screen)->name(), "Game" + std::to_string(c.button));
        EXPECT_EQ(screen->selectScript->displayer.get(), screen);
        // The menu goes at the end of the frame.
        EXPECT_FALSE(menu->activeSelf());
        world.step();
        EXPECT_EQ(screen->selectObj.get() != menu, true);

        ForgetSounds();
        Press(screen, Piece(screen, "BtnBack"));
        EXPECT_EQ(screen->type, Type::Main);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
        EXPECT_NE(Shown<Operation::MainComponent>(screen), nullptr);
    }
}

TEST_F(OperationScreen, AGameTheScreenLacksIsLoggedAndTheMenuStays) {
    OperationDisplayerItem* screen = MakeScreen([](host::Object*) {});
    screen->SetRunningState();
    host::Object* menu = Panel(screen);
    const bool wasShown = ClientConfig::showLog;
    ClientConfig::showLog = true;
    coretest::LogCapture log;
    Press(screen, Piece(screen, "4"));
    ClientConfig::showLog = wasShown;
    EXPECT_EQ(screen->type, Type::Main);
    EXPECT_EQ(Panel(screen), menu);
    EXPECT_EQ(log.count("Game4"), 1);
}

TEST_F(OperationScreen, AskingForThePanelShownKeepsItAndComingBackBuildsItAnew) {
    OperationDisplayerItem* screen = MakeScreen();
    OpenGame(screen, 4);
    host::Object* game = Panel(screen);
    screen->ChangeType(Type::Game4);
    EXPECT_EQ(Panel(screen), game);
    screen->ChangeType(Type::Main);
    screen->ChangeType(Type::Game4);
    EXPECT_NE(Panel(screen), game);
    world.step();
    EXPECT_EQ(screen->model->findChild("Game4")->activeSelf(), false);
}

TEST_F(OperationScreen, APanelGoingBackToTheMenuFromItsOwnPressFinishesThatPress) {
    OperationDisplayerItem* screen = MakeScreen();
    OpenGame(screen, 4);
    auto* game = Shown<Operation::Game4Component>(screen);
    host::Handle<host::Object> gameObj = Panel(screen);
    const host::Vec2 back = At(Piece(screen, "BtnBack"));
    Press(screen, back);
    // The press ran to its end on the panel it took away.
    EXPECT_EQ(game->lastTouchPoint, back);
    EXPECT_FALSE(gameObj->activeSelf());
    world.step();
    EXPECT_FALSE(gameObj);
    EXPECT_NE(Shown<Operation::MainComponent>(screen), nullptr);
}

TEST_F(OperationScreen, LeavingAGameReturnsItsEffectsToThePoolBeforeThePanelGoes) {
    OperationDisplayerItem* screen = MakeScreen();
    OpenGame(screen, 4);
    auto* game = Shown<Operation::Game4Component>(screen);
    game->PlayCompleteEfc({1.0f, 2.0f, 0.0f});
    ASSERT_EQ(game->efcs.size(), 1u);
    host::Transform* efc = game->efcs[0].get();
    EXPECT_EQ(efc->parent(), Panel(screen));
    EXPECT_NEAR(efc->position().z, -0.00001f, 1e-7f);
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);

    screen->ChangeType(Type::Main);
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
    world.step();
    // The instance survived its panel, ready for the next spawn.
    EXPECT_TRUE(GamePoolManager::Instance().Spawn(BLINK));
}

TEST_F(OperationScreen, AnEffectThatRanOutAndServesAnotherItemIsNotCutShortByItsOldPanel) {
    OperationDisplayerItem* screen = MakeScreen();
    OpenGame(screen, 4);
    auto* game = Shown<Operation::Game4Component>(screen);
    game->PlayCompleteEfc({1.0f, 2.0f, 0.0f});
    Seconds(3.2f);
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
    SpawnHandle other = EffectManager::Instance().ShowEffect(BLINK, {5.0f, 5.0f, 0.0f}, 3.0f);
    ASSERT_TRUE(other);
    screen->ChangeType(Type::Main);
    world.step();
    EXPECT_TRUE(other);
    EXPECT_EQ(SoundsAndPool::Spawned(), 1u);
}

// The jigsaws: tiles scattered within their bounds, dragged with the finger, snapped mid-drag, then done.
TEST_F(OperationScreen, EachJigsawScattersItsTilesAndSnapsEachIntoItsBoxDuringTheDrag) {
    struct Case {
        int button;
        float minX, maxX, minY, maxY;
    };
    const Case cases[] = {{4, -1.5f, 1.43f, -2.3f, 3.1f}, {8, -2.2f, 2.1f, -1.82f, 2.59f}};
    OperationDisplayerItem* screen = MakeScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OpenGame(screen, c.button);
        auto* game = dynamic_cast<Operation::Game4Component*>(screen->selectScript.get());
        ASSERT_NE(game, nullptr);
        EXPECT_FLOAT_EQ(game->MIN_X, c.minX);
        EXPECT_FLOAT_EQ(game->MAX_Y, c.maxY);
        for (const char* name : {"Tile1", "Tile2"}) {
            const host::Vec3 at = Piece(screen, name)->localPosition();
            EXPECT_GE(at.x, c.minX);
            EXPECT_LE(at.x, c.maxX);
            EXPECT_GE(at.y, c.minY);
            EXPECT_LE(at.y, c.maxY);
        }
        // The boxes stay where the template put them.
        EXPECT_EQ(Piece(screen, "Tile1Box")->localPosition().x, -1.0f);
        // Clear of each other and of the boxes from here on.
        Piece(screen, "Tile1")->setLocalPosition({0.0f, 0.0f, 0.0f});
        Piece(screen, "Tile2")->setLocalPosition({-1.0f, 1.0f, 0.0f});

        // Touching a box picks up nothing.
        Press(screen, Piece(screen, "Tile2Box"));
        EXPECT_FALSE(game->touchTile);

        host::Object* tile = Piece(screen, "Tile1");
        const host::Vec3 box = Piece(screen, "Tile1Box")->localPosition();
        Press(screen, tile);
        ASSERT_EQ(game->touchTile.get(), tile);
        // Far outside the board: clamped to its edge.
        MoveTo(screen, At(tile) + host::Vec2{20.0f, 0.0f});
        EXPECT_FLOAT_EQ(tile->localPosition().x, c.maxX);
        // On the way to its box, just over 0.1 off: still loose; just under: snapped.
        MoveTo(screen, touch.curPos + host::Vec2{box.x - tile->localPosition().x + 0.15f,
                                                 box.y - tile->localPosition().y});
        EXPECT_NEAR(tile->localPosition().x, box.x + 0.15f, 1e-4f);
        ForgetSounds();
        MoveTo(screen, touch.curPos - host::Vec2{0.08f, 0.0f});
        EXPECT_EQ(tile->localPosition().x, box.x);
        EXPECT_EQ(tile->localPosition().y, box.y);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EMBED));
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BLINK));
        EXPECT_EQ(game->efcs.size(), 1u);
        EXPECT_FALSE(game->touchTile);
        EXPECT_FALSE(tile->getComponent<host::BoxCollider>()->enabled());

        // Done: pressing it again picks up nothing, and the drag that goes on leaves it in its box.
        Press(screen, tile);
        MoveTo(screen, At(tile) + host::Vec2{1.0f, 1.0f});
        EXPECT_EQ(tile->localPosition().x, box.x);
        screen->CloseDisplayer();
    }
}

TEST_F(OperationScreen, ATileFollowsTheFingerOnAMirroredOrTurnedScreen) {
    struct Case {
        float scaleX;
        float rotation;
    };
    const Case cases[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {1.0f, 90.0f}, {-0.5f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        OperationDisplayerItem* screen = MakeScreen();
        host::Object& root = screen->object();
        root.setLocalScale({c.scaleX, std::abs(c.scaleX), 1.0f});
        root.setLocalRotation(c.rotation);
        OpenGame(screen, 4);
        Piece(screen, "Tile1")->setLocalPosition({-1.4f, -2.2f, 0.0f});
        host::Object* tile = Piece(screen, "Tile2");
        tile->setLocalPosition({0.0f, 0.0f, 0.0f});
        const host::Vec2 from = At(tile);
        Press(screen, from);
        const host::Vec2 move{0.1f, -0.2f};
        MoveTo(screen, from + move);
        EXPECT_NEAR(At(tile).x, from.x + move.x, 1e-4f);
        EXPECT_NEAR(At(tile).y, from.y + move.y, 1e-4f);
    }
}

}  // namespace
}  // namespace items_test
