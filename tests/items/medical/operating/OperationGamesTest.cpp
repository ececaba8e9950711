// The germ, stitching and cotton-ball games of the operating-room screen, each from its random layout to
// every part done, and what each leaves behind when the player goes back to the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "items/medical/operating/panels/Game1Component.hpp"
#include "items/medical/operating/panels/Game2Component.hpp"
#include "items/medical/operating/panels/Game3Component.hpp"
#include "items/medical/operating/panels/GermObject.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/medical/operating/OperationScreenFixture.hpp"

namespace items_test {
namespace {

using Operation::GermObject;

// Each test opens a panel of a freshly made screen, reads its random layout back from the objects
// shown, then drives touches and time and checks sounds, effects and the panel's own state. Open
// switches the screen to a game and hands back its script, which the tests inspect directly. Tests
// that visit a panel repeatedly return to the Main type between visits. CottonBall builds on the
// same set-up, opening game 3 and finding the ball before its tests run, so the base set-up has to
// finish first.
class OperationGames : public OperationScreenFixture {
  protected:
    void SetUp() override {
        OperationScreenFixture::SetUp();
        screen = MakeScreen();
    }
    // The caller names the script type that belongs to the game number. On a mismatch the
    // dynamic_cast gives null, and a test that goes on to use the result would crash rather than
    // fail an expectation.
    template <class Panel>
    Panel* Open(int game) {
        OpenGame(screen, game);
        return dynamic_cast<Panel*>(screen->selectScript.get());
    }
    // The germs in the boxes of the panel shown, by box.
    std::vector<GermObject*> GermsShown() const {
        std::vector<GermObject*> germs;
        Panel(screen)->getComponentsInChildren(germs);
        return germs;
    }
    // A turn read back in [0, 360) as a signed angle.
    static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
    // The slack of 1e-4 at both ends keeps a float that lands on a bound from failing through
    // rounding: 0.69995 still counts as within 0.7 to 0.9.
    static bool Within(float v, float lo, float hi) { return v >= lo - 1e-4f && v <= hi + 1e-4f; }

    OperationDisplayerItem* screen = nullptr;
};

TEST_F(OperationGames, GermsFillFourOrFiveBoxesNeverTwoInOne) {
    // Gathers the number of germs from all twelve visits, so the final check is about the spread
    // of layouts and not about a single one.
    std::set<std::size_t> counts;
    for (int visit = 0; visit < 12; ++visit) {
        Open<Operation::Game1Component>(1);
        const std::vector<GermObject*> germs = GermsShown();
        counts.insert(germs.size());
        // Parents are kept in a set: two germs in one box would leave a single entry, and the set
        // would then be smaller than the list of germs.
        std::set<const host::Object*> boxes;
        for (GermObject* germ : germs) {
            boxes.insert(germ->object().parent());
            EXPECT_TRUE(germ->object().activeSelf());
            EXPECT_EQ(germ->box.get(), germ->object().parent());
            // Only the sideways position varies within a box, by up to 0.4 either way; the height
            // is fixed.
            EXPECT_FLOAT_EQ(germ->object().localPosition().y, 0.6f);
            EXPECT_LE(std::abs(germ->object().localPosition().x), 0.4f);
        }
        EXPECT_EQ(boxes.size(), germs.size());
        screen->ChangeType(OperationDisplayerItem::Type::Main);
        world.step();
    }
    // Equality of the sets fails in two ways: when a visit shows some other number of germs, and
    // when either 4 or 5 never turns up.
    EXPECT_EQ(counts, (std::set<std::size_t>{4, 5}));
}

TEST_F(OperationGames, ATappedGermRisesSpinsFadesAndLeavesASparkleOnItsBox) {
    auto* game = Open<Operation::Game1Component>(1);
    GermObject* germ = GermsShown().front();
    // A handle and not a plain pointer, because the germ is destroyed during this test and the
    // handle can then be tested for it. The box's position is copied for the same stretch of time,
    // to be compared with the sparkle's at the end.
    host::Handle<host::Object> germObj = &germ->object();
    const host::Vec3 box = germ->box->position();
    Press(screen, germObj.get());
    EXPECT_TRUE(germ->isPlayAnim);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    // A second tap finds nothing to hit: the animation runs once.
    const float startY = germ->originalY;
    Press(screen, germObj.get());
    EXPECT_FLOAT_EQ(germ->originalY, startY);

    // The waits add up from the tap: at 0.5 s the germ has risen its full unit, at 1.5 s it is
    // half faded with no sparkle yet, and at 2.6 s it is gone and the sparkle is there.
    Seconds(0.5f);
    EXPECT_NEAR(germObj->localPosition().y, startY + 1.0f, 1e-3f);
    Seconds(1.0f);
    EXPECT_NEAR(germ->sprite->alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(game->efcs.empty());
    Seconds(1.1f);
    EXPECT_FALSE(germObj);
    // An ASSERT, since the next line indexes the first effect and must not run on an empty list.
    ASSERT_EQ(game->efcs.size(), 1u);
    EXPECT_FLOAT_EQ(game->efcs[0]->position().x, box.x);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BLINK));
}

TEST_F(OperationGames, AGermLeftRisingIsGoneWithItsPanel) {
    Open<Operation::Game1Component>(1);
    host::Handle<host::Object> germObj = &GermsShown().front()->object();
    Press(screen, germObj.get());
    Seconds(0.3f);
    Press(screen, Piece(screen, "BtnBack"));
    // At 0.3 s the germ was still rising. Three more seconds outlast the whole animation, so a
    // sparkle still due from it would have been spawned by the time the pool is counted.
    Seconds(3.0f);
    EXPECT_FALSE(germObj);
    EXPECT_EQ(SoundsAndPool::Spawned(), 0u);
}

TEST_F(OperationGames, GermsWithTooFewBoxesAreLoggedAndNotLaidOut) {
    // Three boxes are one fewer than the smallest layout of four germs.
    OperationDisplayerItem* small = MakeScreen([](host::Object* model) { Germs(model, 3); });
    // showLog is shared by the whole program, so its value is kept and put back right after the
    // panel opens, ahead of the ASSERT that could leave the test early.
    const bool wasShown = ClientConfig::showLog;
    ClientConfig::showLog = true;
    coretest::LogCapture log;
    OpenGame(small, 1);
    ClientConfig::showLog = wasShown;
    ASSERT_NE(Panel(small), nullptr);
    std::vector<GermObject*> germs;
    Panel(small)->getComponentsInChildren(germs);
    EXPECT_TRUE(germs.empty());
    EXPECT_EQ(log.count("手术游戏1"), 1);
}

// A wound missing from the stitching or the cotton-ball panel is named in the log; the others are laid out.
TEST_F(OperationGames, AWoundThePanelLacksIsLoggedAndTheOthersAreLaidOut) {
    // The wounds are destroyed inside the function given to MakeScreen, so both panels lack them
    // before either game is opened.
    OperationDisplayerItem* lacking = MakeScreen([](host::Object* model) {
        Stitches(model)->findChild("Wound2")->destroyNow();
        Wipes(model)->findChild("Wound3")->destroyNow();
    });
    struct Case {
        int game;
        const char* logged;
        const char* present;
    };
    for (const Case& c :
         {Case{2, "手术游戏2 缺少伤口 Wound2", "Wound1"}, Case{3, "手术游戏3 缺少伤口 Wound3", "Wound4"}}) {
        SCOPED_TRACE(c.game);
        const bool wasShown = ClientConfig::showLog;
        ClientConfig::showLog = true;
        coretest::LogCapture log;
        OpenGame(lacking, c.game);
        ClientConfig::showLog = wasShown;
        ASSERT_NE(Panel(lacking), nullptr);
        EXPECT_EQ(log.count(c.logged), 1);
        const host::Object* laid = Piece(lacking, c.present);
        ASSERT_NE(laid, nullptr);
        // A wound left at the origin can't pass for one laid out: the stitching places, for
        // instance, all lie at least 0.7 to the left or right of it.
        EXPECT_NE(laid->localPosition().xy(), (host::Vec2{0.0f, 0.0f})) << "laid out in one of the places";
        lacking->ChangeType(OperationDisplayerItem::Type::Main);
    }
}

TEST_F(OperationGames, ThreeWoundsLieInThreeOfTheFourPlaces) {
    struct Slot {
        float minX, maxX, minY, maxY;
    };
    // The four rectangles don't overlap, so a wound adds at most one index. A wound at (0.8, -1.0)
    // adds 3, and one outside them all adds none.
    const Slot slots[] = {{-0.9f, -0.7f, 1.8f, 2.3f},
                          {0.7f, 0.9f, 1.8f, 2.3f},
                          {-0.9f, -0.7f, -1.2f, -0.8f},
                          {0.7f, 0.9f, -1.2f, -0.8f}};
    for (int visit = 0; visit < 8; ++visit) {
        Open<Operation::Game2Component>(2);
        std::set<int> used;
        for (int i = 1; i <= 3; ++i) {
            const host::Transform* wound = Piece(screen, "Wound" + std::to_string(i));
            const host::Vec3 at = wound->localPosition();
            for (int s = 0; s < 4; ++s) {
                if (Within(at.x, slots[s].minX, slots[s].maxX) && Within(at.y, slots[s].minY, slots[s].maxY))
                    used.insert(s);
            }
            // Turns to either side are allowed: 330 reads as -30 and passes, while 300 reads as
            // -60 and fails.
            EXPECT_LE(std::abs(Signed(wound->localRotation())), 45.0f + 1e-3f);
        }
        // Three indices from three wounds prove both that each lies in a place and that no two
        // share one.
        EXPECT_EQ(used.size(), 3u);
        screen->ChangeType(OperationDisplayerItem::Type::Main);
    }
}

TEST_F(OperationGames, EachWoundTakesItsStitchesUnderTheFingerAndThenHeals) {
    struct Case {
        const char* wound;
        int stitches;
    };
    const Case cases[] = {{"Wound1", 5}, {"Wound2", 4}, {"Wound3", 3}};
    auto* game = Open<Operation::Game2Component>(2);
    const std::vector<host::Handle<host::Transform>>* lists[] = {&game->wound1Sutures, &game->wound2Sutures,
                                                                 &game->wound3Sutures};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(cases[c].wound);
        host::Object* wound = Piece(screen, cases[c].wound);
        // One tap more than the wound needs: Wound1 is tapped six times, the first five sound a
        // stitch and the sixth must be silent. Sounds are forgotten before each tap so that each
        // is judged alone.
        for (int tap = 0; tap <= cases[c].stitches; ++tap) {
            ForgetSounds();
            Press(screen, wound);
            EXPECT_EQ(SoundsAndPool::Played(AudioConst::SUTURE), tap < cases[c].stitches);
        }
        ASSERT_EQ(lists[c]->size(), static_cast<std::size_t>(cases[c].stitches));
        const host::Transform* stitch = lists[c]->back().get();
        EXPECT_EQ(stitch->parent(), wound);
        // The press lands at the wound's own position, so a stitch put under the finger has the
        // same x and y.
        EXPECT_NEAR(stitch->position().x, wound->position().x, 1e-4f);
        EXPECT_NEAR(stitch->position().y, wound->position().y, 1e-4f);
        EXPECT_FLOAT_EQ(stitch->localPosition().z, -0.00001f);
        EXPECT_TRUE(stitch->activeSelf());
        EXPECT_GE(stitch->localRotation(), 80.0f);
        EXPECT_LT(stitch->localRotation(), 100.0f);
        EXPECT_FALSE(wound->getComponent<host::SpriteRenderer>()->enabled());
        EXPECT_TRUE(wound->findChild("Complete")->activeSelf());
        // The effects of wounds healed earlier stay in the list, so it grows to 1, 2 and 3 as the
        // wounds are finished.
        EXPECT_EQ(game->efcs.size(), static_cast<std::size_t>(c + 1));
    }
}

class CottonBall : public OperationGames {
  protected:
    void SetUp() override {
        OperationGames::SetUp();
        game = Open<Operation::Game3Component>(3);
        ball = Piece(screen, "CottonBall");
    }
    // The ball laid on that wound and taken by the finger.
    host::SpriteRenderer* TakeBallTo(const std::string& name) {
        host::Object* wound = Piece(screen, name);
        // Local positions are copied, so this puts the ball on the wound only while both are
        // placed in the same frame. It comes before the press, which has to find the ball where it
        // now lies.
        ball->setLocalPosition(wound->localPosition());
        Press(screen, ball);
        return wound->getComponent<host::SpriteRenderer>();
    }
    // The finger moves by (dx, 0) and the ball comes back onto the wound, so the next move rubs it again.
    void Rub(const std::string& name, float dx) {
        MoveTo(screen, touch.curPos + host::Vec2{dx, 0.0f});
        // Only the ball goes back, not the finger, so the next dx counts from where the finger
        // stopped.
        ball->setLocalPosition(Piece(screen, name)->localPosition());
    }

    Operation::Game3Component* game = nullptr;
    host::Object* ball = nullptr;
};

TEST_F(CottonBall, FourWoundsTakeTheFourPlacesOnTheBallsLayerOnly) {
    // Each wound gives a pair, right or left of 0 and above or below 0.5. Four different pairs
    // mean one wound in each quarter.
    std::set<std::pair<bool, bool>> quarters;
    for (int i = 1; i <= 4; ++i) {
        const host::Transform* wound = Piece(screen, "Wound" + std::to_string(i));
        EXPECT_EQ(wound->layer(), LayerConst::ITEM_CHECK_AREA);
        quarters.insert({wound->localPosition().x > 0.0f, wound->localPosition().y > 0.5f});
        EXPECT_LE(std::abs(Signed(wound->localRotation())), 45.0f + 1e-3f);
    }
    EXPECT_EQ(quarters.size(), 4u);
    // The finger on a wound presses nothing.
    Press(screen, Piece(screen, "Wound1"));
    EXPECT_FALSE(game->isTouchCottonBall);
}

TEST_F(CottonBall, RubbingFadesAWoundByATenthOfTheTravelAndTheSoundStopsWhenTheFingerLifts) {
    host::SpriteRenderer* wound = TakeBallTo("Wound2");
    ASSERT_TRUE(game->isTouchCottonBall);
    Rub("Wound2", 2.0f);
    // A travel of 2.0 takes 0.2 off the full alpha of 1. The stroke of -3.0 that follows takes
    // another 0.3 and leaves 0.5, so the direction makes no difference.
    EXPECT_NEAR(wound->alpha(), 0.8f, 1e-4f);
    EXPECT_EQ(game->touchWound.get(), wound);
    ASSERT_NE(game->audioPlayer, nullptr);
    Rub("Wound2", -3.0f);
    EXPECT_NEAR(wound->alpha(), 0.5f, 1e-4f);
    Release(screen);
    EXPECT_EQ(game->audioPlayer, nullptr);

    // Over no wound the sound stays off and nothing fades.
    ball->setLocalPosition({0.0f, -2.9f, 0.0f});
    Press(screen, ball);
    MoveTo(screen, touch.curPos + host::Vec2{0.0f, 0.01f});
    EXPECT_EQ(game->audioPlayer, nullptr);
    EXPECT_FALSE(game->touchWound);
}

TEST_F(CottonBall, ALongStrokeWipesAWoundAwayInOneMoveAndAWipedWoundIsSilent) {
    host::SpriteRenderer* wound = TakeBallTo("Wound3");
    const host::Vec3 at = wound->object().position();
    // A tenth of 12 is 1.2, more than a whole alpha. The ball can cross at most 4 units between
    // its side bounds, worth 0.4, so wiping the wound in one move shows that the finger's travel
    // counts and not the ball's.
    Rub("Wound3", 12.0f);
    EXPECT_LE(wound->alpha(), 0.0f);
    EXPECT_FALSE(game->touchWound);
    EXPECT_EQ(game->audioPlayer, nullptr);
    ASSERT_EQ(game->efcs.size(), 1u);
    EXPECT_FLOAT_EQ(game->efcs[0]->position().x, at.x);
    // Rubbing it again neither sounds nor sparkles.
    Rub("Wound3", 1.0f);
    EXPECT_EQ(game->audioPlayer, nullptr);
    EXPECT_EQ(game->efcs.size(), 1u);
}

TEST_F(CottonBall, TheBallStaysWithinItsBoundsAndItsSoundEndsWithThePanel) {
    TakeBallTo("Wound1");
    const host::Vec2 moves[] = {{-30.0f, 0.0f}, {0.0f, 30.0f}, {60.0f, -60.0f}};
    // A y of -1.0 is a marker, not a position: it says that the move must leave the ball's height
    // as it was. The other entries are the bounds at which the ball stops, such as x = -2 after a
    // move of -30.
    const host::Vec2 ends[] = {{-2.0f, -1.0f}, {-2.0f, 3.76f}, {2.0f, -2.94f}};
    for (int i = 0; i < 3; ++i) {
        const float y = ball->localPosition().y;
        MoveTo(screen, touch.curPos + moves[i]);
        EXPECT_FLOAT_EQ(ball->localPosition().x, ends[i].x);
        if (ends[i].y != -1.0f) EXPECT_FLOAT_EQ(ball->localPosition().y, ends[i].y);
        if (ends[i].y == -1.0f) EXPECT_FLOAT_EQ(ball->localPosition().y, y);
    }
    TakeBallTo("Wound4");
    Rub("Wound4", 1.0f);
    ASSERT_NE(game->audioPlayer, nullptr);
    // The finger hasn't been lifted here, so closing the screen has to end the sound by itself.
    screen->CloseDisplayer();
    EXPECT_EQ(game->audioPlayer, nullptr);
}

}  // namespace
}  // namespace items_test
