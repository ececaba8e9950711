// The halves, syringe and splinter games of the operating-room screen, each from its random layout to every
// part done, what each leaves behind when the player goes back to the menu, and content too small to play.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/physics/box_collider.hpp"
#include "items/medical/operating/panels/Game5Component.hpp"
#include "items/medical/operating/panels/Game6Component.hpp"
#include "items/medical/operating/panels/Game7Component.hpp"
#include "items/medical/operating/panels/NeedleObject.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/medical/operating/OperationScreenFixture.hpp"

namespace items_test {
namespace {

using Operation::Game5Component;
using Operation::Game6Component;
using Operation::Game7Component;
using Operation::NeedleObject;

// The fixture builds a screen whose model holds small versions of three panels, and the tests drag
// their pieces and read back positions, sounds, effects and the state of the panel's script. Open
// selects a game and returns its script, MoveBy drags from the finger's last position, and Back
// leaves through the panel's own button and steps the world. SyringeGame opens its panel in SetUp,
// and its syringe must be placed on the target before taps or the plunger count. SplinterGame
// leaves the opening to each test. Tests about incomplete content make a screen of their own with
// the same builders.
class PullGames : public OperationScreenFixture {
  protected:
    // The halves: pair 1 above pair 2, each A half above its B half.
    static void Halves(host::Object* model) {
        host::Object* panel = Child(model, "Game5");
        BackButton(panel);
        // Each half has a height of its own, which the tests expect to find unchanged after the
        // layout and after every drag. The x of 0 is only a start, since opening the panel picks
        // another.
        Touchable(panel, "Tile1A", {0.0f, 2.0f});
        Touchable(panel, "Tile1B", {0.0f, 1.0f});
        Touchable(panel, "Tile2A", {0.0f, -1.0f});
        Touchable(panel, "Tile2B", {0.0f, -2.0f});
    }
    // The syringe with its liquid and its plunger (off until placed), and the target mark.
    static void Syringe(host::Object* model) {
        host::Object* panel = Child(model, "Game6");
        BackButton(panel);
        Child(panel, "Target");
        host::Object* syringe = Touchable(panel, "NeedleTubing", {-0.3f, -3.2f});
        // Carries the renderer on which the tests read the liquid's colour and fill.
        Child(syringe, "WaterFill")->addComponent<host::SpriteRenderer>();
        // 3.955 is the plunger's height when the syringe is full: 1.0 * 1.625 + 2.33, the same
        // formula the plunger test uses. The collider starts disabled, and placing the syringe is
        // what enables it.
        Touchable(syringe, "Pole", {0.0f, 3.955f})->getComponent<host::BoxCollider>()->setEnabled(false);
    }
    // That many hidden wounds, each with its swelling, the hidden splinter template and the skin.
    static host::Object* Splinters(host::Object* model, int wounds, bool withTemplate = true) {
        host::Object* panel = Child(model, "Game7");
        BackButton(panel);
        Child(panel, "Skin");
        // The template is inactive, so the panel itself shows no splinter until the game lays some
        // out. Without it the panel has wounds but nothing to put in them.
        if (withTemplate) Touchable(panel, "Needle")->setActive(false);
        for (int i = 1; i <= wounds; ++i) {
            // Wounds stand 0.8 apart from x = -2.4, so the seventh is at -2.4 + 0.8 * 6 = 2.4.
            host::Object* wound =
                Child(panel, "Wound" + std::to_string(i), {-2.4f + 0.8f * static_cast<float>(i - 1), 0.0f});
            wound->setActive(false);
            Child(Child(wound, "Point"), "Sprite")->addComponent<host::SpriteRenderer>();
        }
        return panel;
    }

    void SetUp() override {
        OperationScreenFixture::SetUp();
        // Seven wounds are as many as the splinter game ever shows, so each of its counts, from
        // five to seven, can occur on this screen.
        screen = MakeScreen([](host::Object* model) {
            Halves(model);
            Syringe(model);
            Splinters(model, 7);
        });
    }
    // Gives null when the script shown isn't a Panel, so the type has to match the game number.
    template <class Panel>
    Panel* Open(int game) {
        OpenGame(screen, game);
        return dynamic_cast<Panel*>(screen->selectScript.get());
    }
    void MoveBy(host::Vec2 d) { MoveTo(screen, touch.curPos + d); }
    // Goes through the button a player would press, not ChangeType. Each panel built here has its
    // own BtnBack, so this works from whichever one is open.
    void Back() {
        Press(screen, Piece(screen, "BtnBack"));
        world.step();
    }
    static bool Within(float v, float lo, float hi) { return v >= lo - 1e-4f && v <= hi + 1e-4f; }

    OperationDisplayerItem* screen = nullptr;
};

// The halves.

TEST_F(PullGames, EachHalfStartsAtRandomWithinItsRangeAtItsOwnHeight) {
    struct Case {
        const char* half;
        float minX, maxX, y;
    };
    const Case cases[] = {{"Tile1A", -1.33f, 1.37f, 2.0f},
                          {"Tile1B", -1.8f, 1.8f, 1.0f},
                          {"Tile2A", -1.42f, 1.24f, -1.0f},
                          {"Tile2B", -0.9f, 3.3f, -2.0f}};
    // Collects the x of all four halves over six visits, 24 values in all. More than 20 different
    // ones rule out a fixed layout while allowing a few repeats.
    std::set<float> seen;
    for (int visit = 0; visit < 6; ++visit) {
        Open<Game5Component>(5);
        for (const Case& c : cases) {
            const host::Vec3 at = Piece(screen, c.half)->localPosition();
            EXPECT_TRUE(Within(at.x, c.minX, c.maxX)) << c.half << " at " << at.x;
            EXPECT_FLOAT_EQ(at.y, c.y);
            seen.insert(at.x);
        }
        Back();
    }
    EXPECT_GT(seen.size(), 20u);
}

TEST_F(PullGames, AHalfSlidesOnlySidewaysWithinItsRangeAndSnapsOntoItsPartnerMidDrag) {
    struct Case {
        const char* held;
        const char* partner;
        float minX, maxX;
        const char* b;
        host::Vec2 effect;
    };
    const Case cases[] = {{"Tile1A", "Tile1B", -1.33f, 1.37f, "Tile1B", {0.2f, 0.8f}},
                          {"Tile1B", "Tile1A", -1.8f, 1.8f, "Tile1B", {0.2f, 0.8f}},
                          {"Tile2A", "Tile2B", -1.42f, 1.24f, "Tile2B", {-1.0f, 2.0f}},
                          {"Tile2B", "Tile2A", -0.9f, 3.3f, "Tile2B", {-1.0f, 2.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        auto* game = Open<Game5Component>(5);
        host::Object* held = Piece(screen, c.held);
        host::Object* partner = Piece(screen, c.partner);
        // 0.5 lies inside all four ranges, so every held half can reach its partner there. Setting
        // both by hand takes the random layout out of the test.
        partner->setLocalX(0.5f);
        held->setLocalX(c.minX + 0.01f);
        const float y = held->localPosition().y;
        Press(screen, held);
        ASSERT_EQ(game->selectTile.get(), held);
        EXPECT_EQ(game->targetTile.get(), partner);

        // Pushed past its left end it stops there; an upward move changes nothing.
        MoveBy({-5.0f, 0.0f});
        // The finger goes 5 units left but the half has only 0.01 to go, so it must end exactly on
        // its bound.
        EXPECT_FLOAT_EQ(held->localPosition().x, c.minX);
        MoveBy({0.0f, 3.0f});
        EXPECT_FLOAT_EQ(held->localPosition().x, c.minX);
        EXPECT_FLOAT_EQ(held->localPosition().y, y);
        // One long stroke right: it stops on its partner, short of where the finger went.
        ForgetSounds();
        // Travel counts from where the half lies, not from the overshot finger. For Tile1A it is
        // 0.5 + 1.33 - 0.05 = 1.78, which from -1.33 leads to 0.45, and the snap closes the last
        // 0.05. The upward part is ignored.
        MoveBy({0.5f - c.minX - 0.05f, 1.0f});
        EXPECT_FLOAT_EQ(held->localPosition().x, 0.5f);
        EXPECT_FLOAT_EQ(held->localPosition().y, y);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EMBED));
        EXPECT_FALSE(game->selectTile);
        EXPECT_FALSE(held->getComponent<host::BoxCollider>()->enabled());
        EXPECT_FALSE(partner->getComponent<host::BoxCollider>()->enabled());
        // The fifth character of the name is the pair's number: '1' in "Tile1B" selects
        // tile1Complete.
        EXPECT_TRUE(c.b[4] == '1' ? game->tile1Complete : game->tile2Complete);
        ASSERT_EQ(game->efcs.size(), 1u);
        const host::Vec3 b = Piece(screen, c.b)->position();
        // The effect is placed from the B half whichever half was held, so both cases of a pair
        // expect the same offset.
        EXPECT_NEAR(game->efcs[0]->position().x, b.x + c.effect.x, 1e-4f);
        EXPECT_NEAR(game->efcs[0]->position().y, b.y + c.effect.y, 1e-4f);

        // A whole pair cannot be taken again.
        Press(screen, held);
        EXPECT_FALSE(game->selectTile);
        Back();
        // Leaving the panel must give its effect back; otherwise it would also still be there in
        // the next case.
        EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
    }
}

TEST_F(PullGames, PiecesMissingFromAPanelAreLoggedAndWhatIsLeftStillPlays) {
    OperationDisplayerItem* lacking = MakeScreen([](host::Object* model) {
        Halves(model);
        Syringe(model);
        // Renaming hides the piece from a lookup by name while the object itself stays in the
        // panel.
        model->findChild("Game5")->findChild("Tile2B")->setName("Tile2Lost");
        model->findChild("Game6")->findChild("Target")->setName("Lost");
    });
    const bool wasShown = ClientConfig::showLog;
    // Logging stays on across both panels and is restored further down. No ASSERT stands in
    // between, so a failed expectation can't skip the restore.
    ClientConfig::showLog = true;
    coretest::LogCapture log;
    OpenGame(lacking, 5);
    EXPECT_EQ(log.count("手术游戏5 缺少 Tile2B"), 1);
    // The half without its partner stays put; the whole pair still snaps.
    const float alone = Piece(lacking, "Tile2A")->localPosition().x;
    Press(lacking, Piece(lacking, "Tile2A"));
    MoveTo(lacking, touch.curPos + host::Vec2{1.0f, 0.0f});
    EXPECT_FLOAT_EQ(Piece(lacking, "Tile2A")->localPosition().x, alone);
    Piece(lacking, "Tile1B")->setLocalX(0.5f);
    // With the partner at 0.5, a move of 0.45 from 0 ends 0.05 short, near enough to snap.
    Piece(lacking, "Tile1A")->setLocalX(0.0f);
    Press(lacking, Piece(lacking, "Tile1A"));
    MoveTo(lacking, touch.curPos + host::Vec2{0.45f, 0.0f});
    EXPECT_TRUE(dynamic_cast<Game5Component*>(lacking->selectScript.get())->tile1Complete);

    lacking->ChangeType(OperationDisplayerItem::Type::Main);
    lacking->ChangeType(OperationDisplayerItem::Type::Game6);
    ClientConfig::showLog = wasShown;
    EXPECT_EQ(log.count("手术游戏6 缺少 Target"), 1);
    host::Object* syringe = Piece(lacking, "NeedleTubing");
    Press(lacking, syringe);
    MoveTo(lacking, touch.curPos + host::Vec2{-1.0f, 0.5f});
    // From -0.3 the syringe follows the finger by -1.0, which is within its bounds. Without a
    // target it can be dragged but never counts as placed.
    EXPECT_FLOAT_EQ(syringe->localPosition().x, -1.3f);
    EXPECT_FALSE(dynamic_cast<Game6Component*>(lacking->selectScript.get())->isMoveComplete);
}

// The syringe.

class SyringeGame : public PullGames {
  protected:
    // The panel has to be open before its pieces are looked up. The plunger is found through the
    // syringe, as it is the syringe's child.
    void SetUp() override {
        PullGames::SetUp();
        game = Open<Game6Component>(6);
        syringe = Piece(screen, "NeedleTubing");
        pole = syringe->findChild("Pole");
        target = Piece(screen, "Target");
    }
    // The syringe dragged from where it lies onto the target.
    void Place() {
        Press(screen, syringe);
        const host::Vec3 from = syringe->localPosition();
        const host::Vec3 to = target->localPosition();
        // Aims 0.05 to the right of the target and 0.05 below it. Ending exactly on the target is
        // therefore the work of the snap and not of the drag.
        MoveBy({to.x - from.x + 0.05f, to.y - from.y - 0.05f});
    }
    // Converted to whole colour bytes, so it can be compared for equality with the entries of
    // colors.
    host::Color32 Liquid() const { return game->waterSprite->color().toColor32(); }

    Game6Component* game = nullptr;
    host::Object* syringe = nullptr;
    host::Object* pole = nullptr;
    host::Object* target = nullptr;
};

TEST_F(SyringeGame, TheTargetLiesAtRandomWithinTheSyringesBounds) {
    for (int visit = 0; visit < 6; ++visit) {
        // Looked up again on each visit, since the target member was found in the panel that SetUp
        // opened and the panel is reopened in this loop.
        const host::Vec3 at = Piece(screen, "Target")->localPosition();
        EXPECT_TRUE(Within(at.x, -2.37f, -0.24f)) << at.x;
        EXPECT_TRUE(Within(at.y, -3.25f, -1.39f)) << at.y;
        Back();
        Open<Game6Component>(6);
    }
}

TEST_F(SyringeGame, DraggedWithinItsBoundsItSnapsOntoTheTargetAndOnlyThenTakesThePlunger) {
    // The plunger's collider is still off: the press finds nothing there.
    Press(screen, pole);
    EXPECT_FALSE(game->isTouching);
    Press(screen, syringe);
    ASSERT_TRUE(game->isMoving);
    MoveBy({30.0f, -30.0f});
    // The finger goes 30 units right and down, and the syringe stops at its right and lower
    // bounds. These are also ends of the range in which the target may lie, so the syringe can
    // always reach it.
    EXPECT_FLOAT_EQ(syringe->localPosition().x, -0.24f);
    EXPECT_FLOAT_EQ(syringe->localPosition().y, -3.25f);

    ForgetSounds();
    Place();
    EXPECT_FLOAT_EQ(syringe->localPosition().x, target->localPosition().x);
    EXPECT_FLOAT_EQ(syringe->localPosition().y, target->localPosition().y);
    EXPECT_TRUE(game->isMoveComplete);
    EXPECT_FALSE(game->isMoving);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EMBED));
    EXPECT_TRUE(pole->getComponent<host::BoxCollider>()->enabled());
    // Placed, it no longer follows the finger.
    const host::Vec3 placed = syringe->localPosition();
    // Pressing and moving again tells a syringe that is fixed in place from one whose drag merely
    // ended with the snap.
    Press(screen, syringe);
    MoveBy({0.5f, 0.5f});
    EXPECT_EQ(syringe->localPosition(), placed);
}

TEST_F(SyringeGame, EachTapOnThePlacedSyringeTurnsItsLiquidToTheNextOfSixColours) {
    Place();
    std::vector<host::Color32> shown;
    for (int tap = 0; tap < 7; ++tap) {
        ForgetSounds();
        Press(screen, syringe);
        EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
        shown.push_back(Liquid());
    }
    // The liquid starts on colors[0], so the first tap shows colors[1], the sixth wraps round to
    // colors[0] and the seventh shows colors[1] again.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], game->colors[(i + 1) % 6]);
    EXPECT_EQ(shown[6], game->colors[1]);
}

TEST_F(SyringeGame, ThePlungerEmptiesByTheFingersDownwardTravelAndTheEmptySyringeIsDone) {
    Place();
    Press(screen, pole);
    ASSERT_TRUE(game->isTouching);
    struct Step {
        float dy, fill;
    };
    // Up counts for nothing; down empties by the travel, never below empty.
    const Step steps[] = {{0.5f, 1.0f}, {-0.25f, 0.75f}, {0.3f, 0.75f}, {-0.5f, 0.25f}};
    // The steps build on each other: from full, 0.25 down leaves 0.75, the way back up changes
    // nothing, and 0.5 down leaves 0.25. At 0.75 the plunger stands at 0.75 * 1.625 + 2.33 =
    // 3.54875.
    for (const Step& step : steps) {
        MoveBy({0.0f, step.dy});
        EXPECT_NEAR(game->fillAmount, step.fill, 1e-4f);
        EXPECT_NEAR(game->waterSprite->material().getFloat("_Fill"), step.fill, 1e-4f);
        EXPECT_NEAR(pole->localPosition().y, step.fill * 1.625f + 2.33f, 1e-4f);
    }
    EXPECT_TRUE(game->efcs.empty());
    // 0.25 - 2.0 would be far below zero; the fill stops at 0, the plunger at its lowest height of
    // 2.33, and the syringe is done while the finger is still down.
    MoveBy({0.0f, -2.0f});
    EXPECT_FLOAT_EQ(game->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(pole->localPosition().y, 2.33f);
    EXPECT_TRUE(game->isComplete);
    EXPECT_FALSE(game->isTouching);
    ASSERT_EQ(game->efcs.size(), 1u);
    EXPECT_FLOAT_EQ(game->efcs[0]->position().x, syringe->position().x);

    // Empty, it takes neither taps nor pushes.
    const host::Color32 colour = Liquid();
    ForgetSounds();
    Press(screen, syringe);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_EQ(Liquid(), colour);
    Press(screen, pole);
    EXPECT_FALSE(game->isTouching);
    Back();
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
}

// The splinters.

class SplinterGame : public PullGames {
  protected:
    // Reads the splinters from the panel now shown, so it has to be called again after each Open.
    std::vector<NeedleObject*> Shown() const {
        std::vector<NeedleObject*> needles;
        Panel(screen)->getComponentsInChildren(needles);
        return needles;
    }
    // The finger on that splinter.
    void Take(NeedleObject* needle) { Press(screen, &needle->object()); }
};

TEST_F(SplinterGame, FiveToSevenWoundsShowASplinterEachNeverTwoInOne) {
    std::set<std::size_t> counts;
    for (int visit = 0; visit < 16; ++visit) {
        Open<Game7Component>(7);
        const std::vector<NeedleObject*> needles = Shown();
        counts.insert(needles.size());
        // A second splinter in the same wound would add nothing to this set and leave it smaller
        // than the list.
        std::set<const host::Object*> wounds;
        for (NeedleObject* needle : needles) {
            const host::Object& splinter = needle->object();
            wounds.insert(splinter.parent());
            EXPECT_EQ(splinter.name(), "Needle");
            EXPECT_TRUE(splinter.activeInHierarchy());
            EXPECT_EQ(splinter.localPosition(), (host::Vec3{0.0f, 0.437f, -0.00001f}));
            // The splinter rests at 0.437 and is out after 0.2 more, hence 0.637.
            EXPECT_FLOAT_EQ(needle->targetY, 0.637f);
            EXPECT_EQ(needle->point.get(), splinter.parent()->findChild("Point"));
        }
        EXPECT_EQ(wounds.size(), needles.size());
        Back();
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{5, 6, 7}));
}

TEST_F(SplinterGame, ASplinterPulledPartWaySwellsItsWoundAndSlidesBackWhenLetGo) {
    Open<Game7Component>(7);
    NeedleObject* needle = Shown().front();
    host::Object* point = needle->point.get();
    Take(needle);
    EXPECT_TRUE(needle->isTouch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    struct Step {
        host::Vec2 move;
        float y;
    };
    // Sideways it stays on its wound; pushed in, it stops at rest.
    const Step steps[] = {{{0.3f, 0.0f}, 0.437f},
                          {{0.0f, 0.1f}, 0.537f},
                          {{-0.2f, 0.05f}, 0.587f},
                          {{0.0f, -1.0f}, 0.437f},
                          {{0.0f, 0.15f}, 0.587f}};
    for (const Step& step : steps) {
        MoveBy(step.move);
        EXPECT_FLOAT_EQ(needle->object().localPosition().x, 0.0f);
        EXPECT_NEAR(needle->object().localPosition().y, step.y, 1e-4f);
        // The swelling grows evenly from 1 at rest to 3 when fully pulled: at 0.537 it is 0.1 /
        // 0.2 * 2 + 1 = 2, and at 0.587 it is 2.5. After the push of -1.0 the next pull counts
        // from rest, not from the finger's overshoot.
        EXPECT_NEAR(point->localScale().y, (step.y - 0.437f) / 0.2f * 2.0f + 1.0f, 1e-3f);
    }
    Release(screen);
    EXPECT_FALSE(needle->isTouch);
    // 0.15 back at two units a second.
    Seconds(0.04f);
    // 0.04 s at two units a second is 0.08, and 0.587 - 0.08 = 0.507. The 0.07 left needs only
    // 0.035 s, so the next wait of 0.1 s is ample and the splinter must stop at rest without
    // passing it.
    EXPECT_NEAR(needle->curY, 0.507f, 1e-3f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(needle->curY, 0.437f);
    EXPECT_FLOAT_EQ(point->localScale().y, 1.0f);
    EXPECT_TRUE(needle->object().activeSelf());
}

TEST_F(SplinterGame, ASplinterPulledFullyAlongItsTurnedWoundPopsFadesAndSparklesThere) {
    Open<Game7Component>(7);
    NeedleObject* needle = Shown().front();
    host::Object* wound = needle->object().parent();
    // The wound turned a quarter left: its own "up" is the world's left.
    wound->setLocalRotation(90.0f);
    host::Object* point = needle->point.get();
    Take(needle);
    // World up is sideways for the turned wound, so even a move longer than the full pull brings
    // the splinter no further out.
    MoveBy({0.0f, 0.5f});
    EXPECT_FLOAT_EQ(needle->curY, 0.437f);
    ForgetSounds();
    // World left is the wound's own up. The 0.25 is more than the 0.2 needed, and the splinter
    // stops at its end of 0.637.
    MoveBy({-0.25f, 0.0f});
    EXPECT_FLOAT_EQ(needle->curY, 0.637f);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EMBED));
    EXPECT_FALSE(needle->isTouch);
    EXPECT_TRUE(needle->isPlayAnim);
    EXPECT_FLOAT_EQ(point->localScale().y, 3.0f);
    // Its collider is gone: it cannot be held again.
    Take(needle);
    EXPECT_FALSE(needle->isTouch);

    auto* game = dynamic_cast<Game7Component*>(screen->selectScript.get());
    // The waits add up from the pop: the swelling is gone by 0.14 s, the splinter is half faded at
    // 0.64 s, and by 1.24 s it is hidden and the sparkle has appeared.
    Seconds(0.14f);
    EXPECT_FLOAT_EQ(point->localScale().y, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(needle->sprite->color().a, 0.5f, 0.05f);
    EXPECT_TRUE(game->efcs.empty());
    Seconds(0.6f);
    // The splinter is switched off rather than destroyed, so the needle pointer can still be read
    // here.
    EXPECT_FALSE(needle->object().activeSelf());
    ASSERT_EQ(game->efcs.size(), 1u);
    EXPECT_NEAR(game->efcs[0]->position().x, point->position().x, 1e-4f);
    EXPECT_NEAR(game->efcs[0]->position().y, point->position().y, 1e-4f);
    Back();
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
}

TEST_F(SplinterGame, ASplinterFadingWhenThePanelGoesLeavesNoSparkleBehind) {
    Open<Game7Component>(7);
    NeedleObject* needle = Shown().front();
    Take(needle);
    MoveBy({0.0f, 0.3f});
    // 0.6 s is in the middle of the fade, before the sparkle. The further 1.0 s after going back
    // runs past the moment it would have appeared, so an empty pool means that it was cancelled
    // with the panel.
    Seconds(0.6f);
    Back();
    Seconds(1.0f);
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
}

TEST_F(SplinterGame, TooFewWoundsOrNoTemplateIsLoggedAndNoSplinterShows) {
    struct Case {
        int wounds;
        bool withTemplate;
    };
    // Four wounds are one fewer than the smallest layout, none is the extreme, and the last case
    // has wounds enough but no template, so each of the two causes is tried by itself.
    const Case cases[] = {{4, true}, {0, true}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wounds);
        OperationDisplayerItem* small =
            MakeScreen([&](host::Object* model) { Splinters(model, c.wounds, c.withTemplate); });
        const bool wasShown = ClientConfig::showLog;
        ClientConfig::showLog = true;
        coretest::LogCapture log;
        OpenGame(small, 7);
        // Put back before the ASSERT below, which could otherwise leave the test with logging
        // switched on for those that follow.
        ClientConfig::showLog = wasShown;
        ASSERT_NE(Panel(small), nullptr);
        std::vector<NeedleObject*> needles;
        Panel(small)->getComponentsInChildren(needles);
        EXPECT_TRUE(needles.empty());
        // Exactly one entry: the panel has to report the problem, and to do so once rather than
        // for each wound.
        EXPECT_EQ(log.count("手术游戏7"), 1);
        // The panel still goes back to the menu.
        Press(small, Piece(small, "BtnBack"));
        EXPECT_EQ(small->type, OperationDisplayerItem::Type::Main);
    }
}

}  // namespace
}  // namespace items_test
