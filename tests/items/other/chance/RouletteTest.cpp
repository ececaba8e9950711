// The prize wheel: dealing prizes onto the even points (also with fewer sprites or points than a full
// wheel), a game under a fixed seed from the press to the result, the boxed gift and its limit, blanks and
// unknown prizes sounding like a loss.
#include <gtest/gtest.h>

#include <set>

#include "core/anim/SpriteAssets.hpp"
#include "items/other/chance/RouletteItem.hpp"
#include "tests/items/other/chance/ChanceFixture.hpp"

namespace items_test {
namespace {

// Builds prize wheels with a chosen number of points and sprites and plays them frame by frame
// from a known seed. Press starts a game and fixes stopPointIndex at once, so ShowAtStop can swap
// the icon there before the wheel arrives. RunToResult then runs frames until the result stage.
// The sprite's name at the stop point decides the prize, so swapping it is enough to stage a win,
// a blank or an unknown prize.
class Roulette : public ChanceFixture {
  protected:
    RouletteItem* MakeWheel(int pointCount, std::vector<std::string> giftNames, int amount = 3) {
        host::Object* root = MakeModel("Wheel");
        host::Object* modelObj = root->findChild("Model");
        std::vector<std::shared_ptr<host::Sprite>> gifts;
        for (const std::string& name : giftNames) gifts.push_back(NamedSprite(name));
        // The wheel deals from these sprites, not from the row's prize ids, which stay hat, cap
        // and ball for every wheel. A sprite without a matching id can therefore still be dealt.
        modelObj->addComponent<SpriteAssets>()->data = std::make_shared<AtlasData>("gifts", gifts);
        host::Object* pointsObj = Child(modelObj, "Points");
        for (int i = 0; i < pointCount; ++i) {
            host::Object* point = WithSprite(Child(pointsObj, "P" + std::to_string(i)), NamedSprite("light"));
            WithSprite(Child(point, "Sprite"), NamedSprite("roulette_blank"));
        }
        host::Object* btns = Child(modelObj, "Btns");
        Child(btns, "Down")->setActive(false);
        Child(btns, "Up");
        Frames(Child(modelObj, "Lamp"), 4);
        Child(modelObj, "CreatePoint", {0.0f, 1.0f});
        auto row = GameRow("wheel", {"hat", "cap", "ball"}, amount);
        row->changeIds = std::vector<std::string>{"box"};
        return Add(Build<RouletteItem>(root, row));
    }

    std::vector<std::string> Icons(const RouletteItem* wheel) {
        std::vector<std::string> icons;
        // A point without an icon renderer yields an empty string, so the list keeps one entry per
        // point and its indices match the wheel's.
        for (const RoulettePointData& point : wheel->pointSprites)
            icons.push_back(SpriteName(point.iconRender.get() ? &point.iconRender->object() : nullptr));
        return icons;
    }

    void Press(RouletteItem* wheel) {
        // The touch down shows the Down button and the touch up hides it again, so a test that
        // needs the pressed look calls the two separately.
        wheel->TouchDown(touch);
        wheel->TouchUp(touch);
    }

    // The point the game will stop on shows that icon.
    void ShowAtStop(RouletteItem* wheel, const std::string& name) {
        // Call this only after Press, since stopPointIndex belongs to the game being played.
        wheel->pointSprites[static_cast<std::size_t>(wheel->stopPointIndex)].iconRender->setSprite(
            NamedSprite(name));
    }

    int RunToResult(RouletteItem* wheel) {
        // RunUntil gives up after 2000 frames, so a wheel that never gets there fails the checks
        // that follow instead of hanging the test.
        return RunUntil([&] { return wheel->animStage == RouletteItem::AnimStage::Stage4; });
    }
};

TEST_F(Roulette, DealsEachPrizeOnceOntoTheEvenPointsAsFarAsTheyGo) {
    struct Case {
        int points;
        std::vector<std::string> gifts;
        std::size_t dealt;
    };
    // Sixteen points have eight even ones, so nine sprites leave one undealt and three leave five
    // even points blank. Three points have only 0 and 2 as even ones, so two of three sprites fit.
    // With no sprites, everything stays blank.
    for (const Case& c :
         {Case{16, {"hat", "cap", "ball", "a", "b", "c", "d", "e", "f"}, 8},
          Case{16, {"hat", "cap", "ball"}, 3}, Case{3, {"hat", "cap", "ball"}, 2}, Case{5, {}, 0}}) {
        RouletteItem* wheel = MakeWheel(c.points, c.gifts);
        const std::vector<std::string> icons = Icons(wheel);
        std::set<std::string> dealt;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // Odd points must be blank. An even point may be blank too, once the sprites have run
            // out, and then the check inside holds by itself.
            if (i % 2 == 1 || icons[i] == "roulette_blank") {
                EXPECT_EQ(icons[i], "roulette_blank") << c.points << " points, point " << i;
                continue;
            }
            EXPECT_TRUE(dealt.insert(icons[i]).second) << icons[i] << " dealt twice";
        }
        EXPECT_EQ(dealt.size(), c.dealt) << c.points << " points, " << c.gifts.size() << " sprites";
    }
}

TEST_F(Roulette, AGameSpeedsUpRunsTwoSecondsAtFullSpeedAndStopsOnTheDrawnPoint) {
    RouletteItem* wheel = MakeWheel(12, {"hat", "cap", "ball"});
    // Reseeding after the wheel is built keeps anything drawn while dealing from shifting the
    // game's first draw, which picks the stop point.
    host::Random expected = Foresee(7);
    Press(wheel);
    EXPECT_EQ(wheel->stopPointIndex, expected.range(0, 12));
    EXPECT_EQ(wheel->targetPointIndex, wheel->stopPointIndex);
    EXPECT_TRUE(wheel->btns->findChild("Up")->activeSelf());
    // The deal is random, so the icon is set by hand to make the expected prize certain.
    ShowAtStop(wheel, "cap");

    // Six steps of speeding up (0.25 s down to 0.05 s in single precision), then full speed.
    int steps = 0;
    int lastIndex = wheel->curPointIndex;
    while (wheel->animStage == RouletteItem::AnimStage::Stage1) {
        world.step();
        // A frame lasts 0.02 s and the shortest step 0.05 s, so two steps never fall into one
        // frame and counting index changes misses none.
        if (wheel->curPointIndex != lastIndex) ++steps;
        lastIndex = wheel->curPointIndex;
    }
    EXPECT_EQ(steps, 6);
    EXPECT_FLOAT_EQ(wheel->pointMoveSpeed, RouletteItem::POINT_MOVE_SPEED);
    const int fullSpeedFrames = RunUntil([&] { return wheel->animStage == RouletteItem::AnimStage::Stage3; });
    // Two seconds, or 100 frames, is the least this stage takes; it may run on until the wheel
    // reaches the stop point, where slowing down begins.
    EXPECT_GE(fullSpeedFrames * 0.02f, 2.0f);
    EXPECT_EQ(wheel->curPointIndex, wheel->stopPointIndex);

    ForgetSounds();
    RunToResult(wheel);
    EXPECT_EQ(wheel->curPointIndex, wheel->stopPointIndex);
    // pointMoveSpeed is the time per step, so a larger value means a slower wheel.
    EXPECT_GT(wheel->pointMoveSpeed, RouletteItem::POINT_MOVE_SPEED);
    EXPECT_TRUE(Played("sound_roulette_success"));
    EXPECT_TRUE(Played("sound_explode"));

    // The gift comes packed in a box standing on the wheel; only the gift counts toward the limit.
    BaseItem* gift = Made(wheel);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->ConfigId(), "cap");
    EXPECT_EQ(wheel->archiveData->createIndexs.size(), 1u);
    // The chain is wheel, box, gift: the box is placed on the wheel and the gift packed in the
    // box. Two items were made, but createIndexs holds one.
    BaseItem* box = gift->parentItem.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ConfigId(), "box");
    EXPECT_EQ(gift->attachType, BaseItem::AttachType::Pack);
    EXPECT_EQ(box->parentItem.get(), wheel);
    EXPECT_EQ(box->attachType, BaseItem::AttachType::Place);

    // Two seconds of blinking, then a new deal; the result point keeps its last blink.
    const float lit = wheel->pointSprites[static_cast<std::size_t>(wheel->curPointIndex)].alpha;
    EXPECT_FLOAT_EQ(lit, 2.0f);
    RunUntil([&] { return wheel->anim == RouletteItem::Anim::None; });
    EXPECT_EQ(wheel->animStage, RouletteItem::AnimStage::None);
    EXPECT_FALSE(wheel->lampAnim->isPlaying);
    EXPECT_EQ(wheel->lampAnim->curFrame, 0);
}

TEST_F(Roulette, APressWhileRunningIsIgnored) {
    RouletteItem* wheel = MakeWheel(8, {"hat", "cap", "ball"});
    Foresee(3);
    Press(wheel);
    Frames(30);
    const int at = wheel->curPointIndex;
    const RouletteItem::AnimStage stage = wheel->animStage;
    wheel->TouchDown(touch);
    // No frame runs between reading the index and the checks, so a change could come only from
    // this touch.
    EXPECT_EQ(wheel->curPointIndex, at);
    EXPECT_EQ(wheel->animStage, stage);
    EXPECT_FALSE(wheel->btns->findChild("Down")->activeSelf());
}

TEST_F(Roulette, BlanksAndUnknownPrizesGiveNothingAndSoundLikeALoss) {
    for (const char* shown : {"roulette_blank", "teapot"}) {
        RouletteItem* wheel = MakeWheel(8, {"hat", "cap", "ball"});
        Foresee(11);
        Press(wheel);
        ShowAtStop(wheel, shown);
        // Clears the sounds of the press, so that what is heard next belongs to the run and its
        // result.
        ForgetSounds();
        RunToResult(wheel);
        EXPECT_TRUE(Played("sound_roulette_failure")) << shown;
        EXPECT_FALSE(Played("sound_roulette_success")) << shown;
        EXPECT_TRUE(wheel->archiveData->createIndexs.empty()) << shown;
        // No child at all means that not even an empty box was put on the wheel.
        EXPECT_TRUE(wheel->childItems.empty()) << shown;
    }
}

TEST_F(Roulette, AtItsLimitThePressErrsAndTheWheelStaysStill) {
    RouletteItem* wheel = MakeWheel(8, {"hat", "cap", "ball"}, 1);
    Foresee(5);
    Press(wheel);
    ShowAtStop(wheel, "hat");
    // The game must run to its very end, because a touch during the result stage would be ignored
    // and sound no error.
    RunUntil([&] { return wheel->anim == RouletteItem::Anim::None; });
    ASSERT_EQ(wheel->archiveData->createIndexs.size(), 1u);
    ForgetSounds();
    wheel->TouchDown(touch);
    EXPECT_TRUE(Played("sound_error"));
    EXPECT_EQ(wheel->anim, RouletteItem::Anim::None);
    // The button still goes down on a refused press, and the touch up must bring it back.
    EXPECT_TRUE(wheel->btns->findChild("Down")->activeSelf());
    wheel->TouchUp(touch);
    EXPECT_FALSE(wheel->btns->findChild("Down")->activeSelf());
}

}  // namespace
}  // namespace items_test
