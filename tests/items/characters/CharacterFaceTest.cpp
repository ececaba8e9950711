/*
 * Runs the face through its timed states: blinking, eating, illness and cure, and the sprites that
 * go with each. Time passes only through Frames, at 0.02 seconds a frame, so durations are turned
 * into frame counts with a margin of a frame or two for rounding. EatThings is the entry for food,
 * poison and pills, and the row of the item decides which of them it is. Sleep blocks the other
 * states until Default is set.
 */
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "tests/items/characters/CharacterFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace characters_test {
namespace {

using State = Face::State;

class CharacterFace : public CharacterFixture {
  protected:
    // Poison and pills are edible rows too; the poison flag or the type tells them apart from
    // plain food.
    BaseItem* Food(const std::string& id, bool poison = false, int type = 0) {
        auto row = Row(id);
        row->canEat = true;
        row->isPoison = poison;
        row->type = static_cast<std::uint8_t>(type);
        return MakeItem(std::move(row));
    }

    // Declared after the members of the base fixture, so it is built once the world exists and
    // destroyed before it.
    items_test::SoundsAndPool sounds;
};

TEST_F(CharacterFace, BlinksEverySevenToTwelveSecondsAndNotAsleep) {
    CharacterItem* c = MakeCharacter();
    EXPECT_GE(c->blinkTime, 7.0f);
    EXPECT_LE(c->blinkTime, 12.0f);
    // A time of 7.5 seconds gives 376 frames. The test looks two frames earlier, at 374, where the
    // eye must still be open, and then at 376.
    const int framesToBlink = static_cast<int>(c->blinkTime / 0.02f) + 1;
    Frames(framesToBlink - 2);
    EXPECT_EQ(c->face->state, State::Default);
    Frames(2);
    EXPECT_EQ(c->face->state, State::Blink);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "eyeClose");
    // The next time is drawn as the blink starts and may already have lost one frame of 0.02.
    EXPECT_GE(c->blinkTime, 7.0f - 0.02f);
    // Open again after a quarter second.
    Frames(13);
    EXPECT_EQ(c->face->state, State::Default);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "eye_1");

    // Asleep the blink is refused, and the next is drawn all the same.
    c->ChangeFaceAnimation(State::Sleep);
    // Shorter than one frame, so the timer runs out in the next step.
    c->blinkTime = 0.01f;
    Frames(1);
    EXPECT_EQ(c->face->state, State::Sleep);
    EXPECT_GE(c->blinkTime, 7.0f - 0.02f);
    // Refused while asleep; only the change to Default below is accepted and ends the sleep.
    EXPECT_FALSE(c->face->ChangeAnimation(State::Happy));
    EXPECT_FALSE(c->CanEatThings());
    EXPECT_TRUE(c->face->ChangeAnimation(State::Default));
}

TEST_F(CharacterFace, EatingPlaysNinePulsesThenDefault) {
    CharacterItem* c = MakeCharacter();
    // Puts the next blink 5000 frames away, so it cannot interrupt the eating.
    c->blinkTime = 100.0f;
    c->EatThings(Food("apple"));
    EXPECT_EQ(c->face->state, State::Eat);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "eyeHappy");
    EXPECT_TRUE(items_test::SoundsAndPool::Played(AudioConst::EAT));
    // The first pulse closes the mouth from 1 towards 0.6, the second opens it again from 0.8.
    Frames(5);
    // The scale changes by 2 per second: after 5 frames, or 0.1 seconds, it has gone from 1.0 to
    // 0.8.
    EXPECT_NEAR(c->face->mouth->localScale().x, 1.0f - 2.0f * 0.1f, 1e-4f);
    // A pulse ends on the first frame at or past 0.2 s; the next starts from 0.
    Frames(7);
    EXPECT_EQ(c->face->eatTimer, 1);
    EXPECT_NEAR(c->face->mouth->localScale().y, 0.8f + 2.0f * 0.02f, 1e-4f);
    // 9 pulses of 0.2 s, each rounded up to whole frames: Default after 1.8 s and within a frame a pulse.
    int frames = 12;
    // The limit of 200 frames ends the loop if the face never leaves Eat; the bounds below then
    // fail in place of a hang.
    while (c->face->state == State::Eat && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames * 0.02f, 1.8f);
    // At most 1.98 seconds plus a small tolerance, which is 99 frames against the 90 of exact
    // pulses.
    EXPECT_LE(frames * 0.02f, 1.8f + 9 * 0.02f + 1e-3f);
    EXPECT_EQ(c->face->state, State::Default);
    EXPECT_FLOAT_EQ(c->face->mouth->localScale().x, 1.0f);
    EXPECT_EQ(c->face->eatTimer, 9);
}

TEST_F(CharacterFace, PoisonThenAPillCuresInOneSecond) {
    CharacterItem* c = MakeCharacter();
    c->blinkTime = 100.0f;
    c->EatThings(Food("poison", true));
    EXPECT_TRUE(c->isIll);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "eyeIll");
    EXPECT_EQ(SpriteName(c->face->mouthSprite), "mouthIll");
    EXPECT_EQ(SpriteName(c->face->browSprite), "browIll");
    // Two seconds without a pill: illness does not pass by itself, as the check during the cure
    // confirms.
    Frames(100);

    c->EatThings(Food("pill", false, ItemTypeConst::PILL));
    EXPECT_FLOAT_EQ(c->waitCure, 1.0f);
    // 49 frames are 0.98 seconds, just short of the cure; two more make 1.02 and pass it.
    Frames(49);
    EXPECT_TRUE(c->isIll);
    Frames(2);
    EXPECT_FALSE(c->isIll);
    EXPECT_FLOAT_EQ(c->waitCure, 0.0f);
    EXPECT_EQ(c->face->state, State::Happy);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "eyeHappy");
    EXPECT_EQ(SpriteName(c->face->mouthSprite), "mouth_1");
    EXPECT_TRUE(items_test::SoundsAndPool::Played(AudioConst::BLINK));
    // The happy face is over within these 2.2 seconds, and the ordinary eye returns.
    Frames(110);
    EXPECT_EQ(c->face->state, State::Default);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "eye_1");
}

TEST_F(CharacterFace, WhatAPillCuresAndWhatCancelsACure) {
    struct Case {
        bool ill;
        Color32 head;
        bool cures;
    };
    // A healthy character is cured only for certain head tints: 10, 0, 40 counts as one to cure,
    // while 30, 60, 0 and no tint do not. Illness is cured without a tint.
    const Case cases[] = {
        {false, {0, 0, 0, 0}, false},
        {false, {30, 60, 0, 255}, false},
        {false, {10, 0, 40, 255}, true},
        {true, {0, 0, 0, 0}, true},
    };
    for (const Case& test : cases) {
        CharacterItem* c = MakeCharacter();
        c->IsIll(test.ill);
        c->ChangeHeadColor(test.head);
        c->EatThings(Food("pill", false, ItemTypeConst::PILL));
        EXPECT_EQ(c->waitCure > 0.0f, test.cures);
        // 1.2 seconds, longer than the one second a cure takes.
        Frames(60);
        EXPECT_FALSE(c->isIll);
        // A cure returns the head to the skin colour.
        if (test.cures) {
            EXPECT_EQ(c->head->spriteRenderer->color32(), (host::Color32{200, 150, 120, 255}));
        }
    }
    // Poison during a running cure cancels it.
    CharacterItem* c = MakeCharacter();
    c->IsIll(true);
    c->Cure();
    // Only 0.4 seconds of the cure have passed when the poison is eaten, so the later frames would
    // finish it if it were still running.
    Frames(20);
    c->EatThings(Food("poison", true));
    Frames(60);
    EXPECT_TRUE(c->isIll);
    EXPECT_FLOAT_EQ(c->waitCure, 0.0f);
}

TEST_F(CharacterFace, MouthOpensForFoodAndFeatureIdsZero) {
    CharacterItem* c = MakeCharacter();
    auto* mouthZone = c->face->mouth->getComponent<ItemComponentTrigger>();
    BaseItem* apple = Food("apple");
    // Called directly, with the food as the item that entered the mouth zone.
    mouthZone->OnEnterCollision(apple, mouthZone);
    EXPECT_EQ(SpriteName(c->face->mouthSprite), "mouthOpen");
    mouthZone->OnExitCollision(apple, mouthZone);
    EXPECT_EQ(SpriteName(c->face->mouthSprite), "mouth_1");

    // Eye 0 keeps the old eye until the next reset; nose 0 clears at once.
    c->face->SetEye(0);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "eye_1");
    // Blink and back to Default forces the reset in which the eye id 0 is finally applied.
    c->ChangeFaceAnimation(State::Blink);
    c->ChangeFaceAnimation(State::Default);
    EXPECT_EQ(SpriteName(c->face->eyeSprite), "");
    c->face->SetNose(0);
    EXPECT_EQ(SpriteName(c->face->noseSprite), "");
    // An id without a row changes nothing.
    c->ChangeMouth(7);
    // The id is kept along with the picture, so a failed change cannot leave the two apart.
    EXPECT_EQ(c->GetMouthId(), 1);
    c->ChangeMouth(2);
    EXPECT_EQ(SpriteName(c->face->mouthSprite), "mouth_2");
}

}  // namespace
}  // namespace characters_test
