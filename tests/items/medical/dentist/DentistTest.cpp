// The dentist: a corded tool in a character's mouth opens it and drives the screen's game of its kind
// (holes, tiles, masks), taking it out blanks the screen, letting go sends it back to its holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/EffectManager.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/dentist/ToothMachineDisplayerItem.hpp"
#include "items/medical/dentist/ToothToolItem.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "tests/items/characters/CharacterFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace characters_test {
namespace {

using Mouth = Face::MouthState;
// Plays dental treatments by calling the tools' trigger handlers with hand-made zone data and
// letting simulated time run. A tool that enters a mouth opens it and registers with the screen,
// which shows the game matching the tool's kind and advances it frame by frame; an exit or TouchUp
// undoes both. The screen serves one tool at a time, and type tells which game is on, with 0 for
// none. The scene is what tools search for their holder and the screen, so adding or forgetting
// items there decides what they find.
const std::string BLINK = std::string(PathConst::EFFECT) + "efc_blink_1";

// Each test starts with two patients, one screen with all three games, and three tools of
// different kinds hanging on holders of their own.
class Dentist : public CharacterFixture {
  protected:
    // The base fixture comes first because the characters need its scene. BLINK is registered
    // before any game can finish, as the finished game spawns its sparkle from that pool. The
    // patients stand 3 units apart and the tools wait away from both.
    void SetUp() override {
        CharacterFixture::SetUp();
        items_test::SoundsAndPool::Register(BLINK);
        patient = scene.Add(MakeCharacter(1, {0.0f, 0.0f}));
        other = scene.Add(MakeCharacter(2, {3.0f, 0.0f}));
        screen = MakeScreen({"Game1", "Game2", "Game3"});
        drill = MakeTool("drill", ItemTypeConst::TOOTH_TOOL_1, {-3.0f, 2.0f});
        filler = MakeTool("filler", ItemTypeConst::TOOTH_TOOL_2, {-4.0f, 2.0f});
        polisher = MakeTool("polisher", ItemTypeConst::TOOTH_TOOL_3, {-5.0f, 2.0f});
    }

    host::Object* Node(host::Object* parent, const std::string& name, bool sprite) {
        host::Object* node = world.createObject(name, parent);
        if (sprite) node->addComponent<host::SpriteRenderer>();
        return node;
    }

    // A screen with the named games: four holes; three tiles, "Sprite", "CompleteSprite"; two masks,
    // "CompleteSprite".
    ToothMachineDisplayerItem* MakeScreen(const std::vector<std::string>& names) {
        // The nodes nest as ToothScreen, "Model", "Displayer" and then one node per game. The
        // whole tree has to stand before Init, which gathers the games' parts by name.
        host::Object* root = world.createObject("ToothScreen");
        host::Object* displayer = Node(Node(root, "Model", false), "Displayer", false);
        for (const std::string& name : names) {
            host::Object* game = Node(displayer, name, false);
            if (name == "Game1")
                for (int i = 1; i <= 4; ++i) Node(game, "Hole" + std::to_string(i), true);
            if (name == "Game2") {
                for (int i = 1; i <= 3; ++i) Node(game, "Tile" + std::to_string(i), true);
                Node(game, "Sprite", true);
            }
            if (name == "Game3")
                for (int i = 1; i <= 2; ++i) Node(game, "Mask" + std::to_string(i), true);
            if (name != "Game1") Node(game, "CompleteSprite", true);
        }
        auto row = Row("toothscreen");
        row->scriptType = ItemScriptTypeConst::TOOTH_MACHINE_DISPLAYER;
        auto record = std::make_shared<ItemArchiveData>();
        // Every record takes the next index, so no two items of a test share one.
        record->index = nextIndex++;
        record->itemData = row;
        record->dirX = 1;
        auto* item = root->addComponent<ToothMachineDisplayerItem>();
        item->Init(record);
        return scene.Add(item);
    }

    // A tool of that kind hanging on a holder of its own.
    ToothToolItem* MakeTool(const std::string& id, int kind, host::Vec2 at) {
        scene.Add(MakeItem(Row(id + "_holder"), at));
        auto row = Row(id);
        row->scriptType = ItemScriptTypeConst::TOOTH_TOOL;
        row->type = static_cast<std::uint8_t>(kind);
        row->canDrag = true;
        // Ties the tool to its holder by id: "drill" belongs on "drill_holder", which was put into
        // the scene above.
        row->scriptParams = id + "_holder";
        row->dragSound = std::vector<std::string>{"sound_" + id};
        host::Object* root = world.createObject(id);
        root->setPosition({at.x, at.y, 0.0f});
        world.createObject("Model", root)->addComponent<host::BoxCollider>()->setTrigger(true);
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = row;
        record->x = at.x;
        record->y = at.y;
        record->dirX = 1;
        auto* tool = root->addComponent<ToothToolItem>();
        tool->Init(record);
        scene.Add(tool);
        // Run only after holder and tool are both in the scene. From here on the tool has the
        // holder as its placeItem and hangs on it as a child.
        tool->ResetState();
        return tool;
    }

    // Pairs a part's collider with its trigger component, the data a tool gets when it touches
    // that part. The tests can therefore deliver enters and exits in any order, late ones
    // included.
    static ColliderData Zone(CharacterItem* c, host::Transform* part) {
        return ColliderData(part->getComponent<host::BoxCollider>(),
                            part->getComponent<ItemComponentTrigger>());
    }
    static ColliderData MouthOf(CharacterItem* c) { return Zone(c, c->face->mouth.get()); }

    // Turns seconds into whole frames of 0.02 s. The added half rounds to the nearest count, so
    // that a quotient a hair below 34 for 0.68 s does not lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    // Active flags of a game's parts, and their alphas (0 to 255).
    std::vector<bool> Shown(int game) const {
        std::vector<bool> out;
        for (const auto& part : screen->games[static_cast<std::size_t>(game - 1)].sprites)
            out.push_back(part->object().activeSelf());
        return out;
    }
    // Games count from 1, like their node names, but parts from 0: Alpha(1, 0) is the first hole
    // of "Game1".
    int Alpha(int game, int part) const {
        return screen->games[static_cast<std::size_t>(game - 1)]
            .sprites[static_cast<std::size_t>(part)]
            ->color32()
            .a;
    }
    // For children outside the faded parts, such as "Sprite" and "CompleteSprite". The child must
    // exist, since the result of the lookup is used directly.
    bool Active(int game, const char* child) const {
        return screen->games[static_cast<std::size_t>(game - 1)].root->findChild(child)->activeSelf();
    }
    bool GameShown(int game) const {
        return screen->games[static_cast<std::size_t>(game - 1)].root->activeSelf();
    }

    CharacterItem* patient = nullptr;
    CharacterItem* other = nullptr;
    ToothMachineDisplayerItem* screen = nullptr;
    ToothToolItem* drill = nullptr;
    ToothToolItem* filler = nullptr;
    ToothToolItem* polisher = nullptr;
    items_test::SoundsAndPool sounds;
    TouchEventData touch{0};
};

TEST_F(Dentist, TheDrillOpensTheMouthAndDrillsFourHolesTwoSecondsEachThenSparkles) {
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    EXPECT_EQ(patient->face->mouthState, Mouth::Open);
    EXPECT_EQ(screen->type, 1);
    EXPECT_TRUE(GameShown(1));
    EXPECT_FALSE(GameShown(2));
    EXPECT_FALSE(GameShown(3));
    // The holes start hidden, and each one is shown when its own turn begins.
    EXPECT_EQ(Shown(1), (std::vector<bool>{false, false, false, false}));
    ASSERT_TRUE(screen->audioPlayer);
    EXPECT_TRUE(screen->audioPlayer->inUse);

    Seconds(1.0f);
    EXPECT_EQ(Shown(1), (std::vector<bool>{true, false, false, false}));
    // Half of the first hole's two seconds gives an alpha of about 0.5 * 255 = 128.
    EXPECT_NEAR(Alpha(1, 0), 128, 3);
    // 2.1 s in all: the first hole is complete at 255 and the second has just begun.
    Seconds(1.1f);
    EXPECT_EQ(Shown(1), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Alpha(1, 0), 255);
    EXPECT_FALSE(items_test::SoundsAndPool::Played(AudioConst::BLINK));

    // 8.1 s in all, just past 4 holes * 2 s. The sound player is handed back and the sparkle
    // appears.
    Seconds(6.0f);
    EXPECT_EQ(Shown(1), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(items_test::SoundsAndPool::Played(AudioConst::BLINK));
    EXPECT_FALSE(screen->audioPlayer);
    EXPECT_TRUE(screen->efc);
    // A finished game stays as it is.
    Seconds(1.0f);
    // An index equal to the number of holes marks the finished game, and it must not grow any
    // further.
    EXPECT_EQ(screen->games[0].index, 4);
}

TEST_F(Dentist, TilesFadeInAndMasksFadeOutEachEndingInTheFinishedPicture) {
    filler->OnItemCompTriggerEnter(MouthOf(patient));
    EXPECT_TRUE(Active(2, "Sprite"));
    EXPECT_FALSE(Active(2, "CompleteSprite"));
    Seconds(0.68f);
    // An alpha of 130 after 0.68 s fits a tile that fades in over about 1.33 s: 0.68 / 1.33 * 255
    // = 130.
    EXPECT_NEAR(Alpha(2, 0), 130, 4);
    // 4.08 s in all, a little more than three such tiles need. The tiles and the unfinished
    // picture then give way to "CompleteSprite".
    Seconds(3.4f);
    EXPECT_EQ(Shown(2), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Active(2, "Sprite"));
    EXPECT_TRUE(Active(2, "CompleteSprite"));
    EXPECT_TRUE(items_test::SoundsAndPool::Played(AudioConst::BLINK));

    filler->OnItemCompTriggerExit(MouthOf(patient));
    EXPECT_EQ(screen->type, 0);
    polisher->OnItemCompTriggerEnter(MouthOf(patient));
    EXPECT_EQ(screen->type, 3);
    // Masks run the other way round: they start visible and opaque, and each one uncovers what
    // lies under it.
    EXPECT_EQ(Shown(3), (std::vector<bool>{true, true}));
    EXPECT_EQ(Alpha(3, 0), 255);
    Seconds(0.68f);
    // The same pace counted downwards: 255 - 130 = 125.
    EXPECT_NEAR(Alpha(3, 0), 125, 4);
    // 2.78 s in all, past the 2.67 s that two masks take.
    Seconds(2.1f);
    EXPECT_EQ(Shown(3), (std::vector<bool>{false, false}));
    EXPECT_TRUE(Active(3, "CompleteSprite"));
}

TEST_F(Dentist, TakingTheToolOutBlanksTheScreenAndPuttingItBackStartsAgain) {
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    // Leaves the game inside its second hole, so the later index of 0 shows a real restart.
    Seconds(3.0f);
    drill->OnItemCompTriggerExit(MouthOf(patient));
    EXPECT_EQ(patient->face->mouthState, Mouth::Normal);
    EXPECT_EQ(screen->type, 0);
    EXPECT_FALSE(GameShown(1));
    EXPECT_FALSE(screen->audioPlayer);

    drill->OnItemCompTriggerEnter(MouthOf(patient));
    EXPECT_EQ(screen->games[0].index, 0);
    EXPECT_EQ(Shown(1), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Dentist, TheFirstToolDecidesAndTheNextTakesOverWithItsOwnGameAnew) {
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    filler->OnItemCompTriggerEnter(MouthOf(other));
    // The filler is registered but waits; the screen stays with the tool that came first.
    EXPECT_EQ(screen->type, 1);
    Seconds(1.0f);
    drill->OnItemCompTriggerExit(MouthOf(patient));
    EXPECT_EQ(screen->type, 2);
    // Nothing was played ahead while the filler waited: its game begins at the moment it takes
    // over.
    EXPECT_EQ(screen->games[1].index, 0);
    EXPECT_FLOAT_EQ(screen->games[1].progress, 0.0f);
    EXPECT_TRUE(screen->audioPlayer);
    filler->OnItemCompTriggerExit(MouthOf(other));
    EXPECT_EQ(screen->type, 0);
}

TEST_F(Dentist, FromOneMouthIntoAnotherKeepsTheScreenAndTheOldExitIsIgnored) {
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    Seconds(1.0f);
    // The tool reaches the second mouth without an exit from the first, so the enter itself has to
    // close the old one.
    drill->OnItemCompTriggerEnter(MouthOf(other));
    EXPECT_EQ(patient->face->mouthState, Mouth::Normal);
    EXPECT_EQ(other->face->mouthState, Mouth::Open);
    EXPECT_EQ(screen->type, 1);
    // One of the first hole's two seconds was done. Changing mouths keeps that progress, because
    // the tool never left the screen.
    EXPECT_NEAR(screen->games[0].progress, 0.5f, 0.02f);
    // The exit from the first mouth arrives late. If it counted, it would close the second
    // patient's mouth and blank the screen in the middle of the treatment.
    drill->OnItemCompTriggerExit(MouthOf(patient));
    EXPECT_EQ(other->face->mouthState, Mouth::Open);
    EXPECT_EQ(screen->type, 1);
    // Other zones and a character's other parts do nothing.
    drill->OnItemCompTriggerExit(Zone(other, other->head->transform.get()));
    EXPECT_EQ(screen->type, 1);
}

TEST_F(Dentist, LettingGoSendsTheToolBackToItsHolderAndClosesTheMouth) {
    BaseItem* holder = drill->placeItem.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(drill->parentItem.get(), holder);
    drill->TouchDown(touch);
    // Picking the tool up takes it off its holder, so the parent found after TouchUp is a new
    // attachment.
    EXPECT_EQ(drill->parentItem.get(), nullptr);
    drill->SetPosition(0.5f, 1.5f);
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    // No exit is delivered before this, so TouchUp alone must close the mouth and release the
    // screen.
    drill->TouchUp(touch);
    // The holder is the parent again at once, while the way back takes frames. The position is
    // therefore checked only after a second, measured from the holder.
    EXPECT_EQ(drill->parentItem.get(), holder);
    EXPECT_EQ(patient->face->mouthState, Mouth::Normal);
    EXPECT_EQ(screen->type, 0);
    Seconds(1.0f);
    EXPECT_NEAR(drill->object().localPosition().x, 0.0f, 0.011f);
    EXPECT_NEAR(drill->object().localPosition().y, 0.0f, 0.011f);
    EXPECT_FALSE(drill->needBack);
}

TEST_F(Dentist, AToolWithoutAScreenStillOpensMouthsAndFindsOneLater) {
    // Takes the screen out of the scene without destroying it, so the same one can be added again
    // below.
    scene.Forget(screen);
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    EXPECT_EQ(patient->face->mouthState, Mouth::Open);
    drill->OnItemCompTriggerExit(MouthOf(patient));
    scene.Add(screen);
    // The earlier miss is not remembered: this enter searches once more and finds the screen.
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    EXPECT_EQ(screen->type, 1);
}

TEST_F(Dentist, AToolGoneWhileRegisteredHoldsTheScreenOnlyUntilTheListChanges) {
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    Seconds(1.0f);
    scene.Forget(drill);
    // The tool goes without an exit, so its entry stays in the screen's list although nothing is
    // behind it any more.
    drill->DestroySelf();
    world.step();
    // Read after the step, so that the step's own share cannot blur the comparison. The game must
    // stand still from here on.
    const float progress = screen->games[0].progress;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(screen->games[0].progress, progress);
    // A new registration makes the screen choose again. It passes over the dead entry and goes on
    // to the filler, whose game then really advances.
    filler->OnItemCompTriggerEnter(MouthOf(other));
    EXPECT_EQ(screen->type, 2);
    Seconds(0.5f);
    EXPECT_GT(screen->games[1].progress, 0.0f);
}

TEST_F(Dentist, AStaleSparkleNeverCutsShortTheEffectThePoolGaveToAnotherItem) {
    drill->OnItemCompTriggerEnter(MouthOf(patient));
    Seconds(8.1f);
    ASSERT_TRUE(screen->efc);
    // The sparkle's time has run out and the screen's handle is empty, so the pool is free to give
    // that instance to someone else.
    Seconds(3.1f);
    EXPECT_FALSE(screen->efc);
    SpawnHandle others = EffectManager::Instance().ShowEffect(BLINK, {}, 5.0f);
    ASSERT_TRUE(others);
    // Leaving the mouth makes the screen clear its effect. The other item's handle must outlive
    // this, even if it holds the same pooled instance.
    drill->OnItemCompTriggerExit(MouthOf(patient));
    EXPECT_TRUE(others);
}

TEST_F(Dentist, AScreenMissingAGameIsLoggedAndRunsTheOthers) {
    // The complete screen is forgotten first, so the tools can find only the one with two games.
    scene.Forget(screen);
    // Opened before the screen is built, because the missing game is reported while it is set up.
    assettest::FullLog log;
    screen = MakeScreen({"Game1", "Game2"});
    EXPECT_EQ(log.Count("Game3"), 1);
    polisher->OnItemCompTriggerEnter(MouthOf(patient));
    Seconds(1.0f);
    // The screen still takes the polisher's type and gets through a second of frames with no game
    // to run.
    EXPECT_EQ(screen->type, 3);
    drill->OnItemCompTriggerEnter(MouthOf(other));
    polisher->OnItemCompTriggerExit(MouthOf(patient));
    EXPECT_EQ(screen->type, 1);
    // The drill was waiting and took over with a fresh game; 2.1 s finish one hole of two seconds,
    // which makes the index 1.
    Seconds(2.1f);
    EXPECT_EQ(screen->games[0].index, 1);
}

}  // namespace
}  // namespace characters_test
