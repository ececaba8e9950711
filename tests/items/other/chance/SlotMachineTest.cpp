// The slot machine: a win and a loss under fixed seeds with their middle rows, the reels' timings in single
// precision at 50 frames a second, the stretch at the lever, the limit, and machines with one to three
// prize icons (which must neither hang nor pick from nothing).
#include <gtest/gtest.h>

#include <cmath>

#include "items/other/chance/SlotMachineItem.hpp"
#include "tests/items/other/chance/ChanceFixture.hpp"

namespace items_test {
namespace {

// Plays slot machine games frame by frame and checks what the reels show once they rest. The lever
// draws the outcome at once: a first draw of 37 or less wins, and a second one then picks the
// icon, whose id goes into createItemId; on a loss that stays empty. SeedThat finds a seed for the
// wanted outcome and Foresee gives it to the world before the lever is touched. PlayToEnd then
// runs frames until the machine is static again.
class SlotMachine : public ChanceFixture {
  protected:
    SlotMachineItem* MakeMachine(std::vector<std::string> prizes, int amount = 3) {
        host::Object* root = MakeModel("Slot");
        root->setPosition({10.0f, 2.0f, 0.0f});
        host::Object* modelObj = root->findChild("Model");
        for (const char* part : {"Mask", "BackMask1", "BackMask2"}) Child(modelObj, part);
        Frames(Child(modelObj, "Rocker"), 3);
        host::Object* light = Child(modelObj, "Light");
        for (const char* lamp : {"LightLeft", "LightRight", "LightTop1", "LightTop2", "LightTop3"})
            Frames(Child(light, lamp), 3);
        host::Object* items = Child(modelObj, "Items");
        // The object is named by the prize id and its sprite by the id with "icon_" in front,
        // which lets the tests compare reel icons with createItemId.
        for (const std::string& prize : prizes) WithSprite(Child(items, prize), NamedSprite("icon_" + prize));
        for (int line = 1; line <= 3; ++line) {
            host::Object* reel =
                Child(modelObj, "Line" + std::to_string(line), {0.0f, SlotMachineItem::LINE_Y});
            // The rows sit at 0.5, 0 and -0.5, so the second child of each reel is the one on the
            // win line.
            for (int row = 0; row < 3; ++row) {
                // The prizes repeat when there are fewer than three: hat and cap give hat, cap,
                // hat. The list must not be empty, or the remainder would divide by zero.
                const std::string& prize = prizes[static_cast<std::size_t>(row) % prizes.size()];
                WithSprite(
                    Child(reel, "Icon" + std::to_string(row), {0.0f, 0.5f - 0.5f * static_cast<float>(row)}),
                    NamedSprite("icon_" + prize));
            }
        }
        return Add(Build<SlotMachineItem>(root, GameRow("slot", prizes, amount)));
    }

    // The icons on the win line, reel by reel.
    static std::vector<std::string> MiddleRow(const SlotMachineItem* machine) {
        std::vector<std::string> row;
        // Reads child 1 of each reel, which is the middle icon only while the children are kept in
        // order from top to bottom.
        for (const SlotMachineItem::Line& reel : machine->lines)
            row.push_back(SpriteName(reel.line->child(1)));
        return row;
    }

    // A seed whose first draw (a game's win draw) wins or loses as asked.
    static std::uint64_t SeedThat(bool wins) {
        for (std::uint64_t seed = 1;; ++seed) {
            host::Random random(seed);
            // The range and the threshold must match the game's own win draw, or the seeds found
            // here would no longer mean a win or a loss. Draws 0 to 37 win, which is 38 in 100.
            if ((random.range(0, 100) <= 37) == wins) return seed;
        }
    }

    int PlayToEnd(SlotMachineItem* machine) {
        // The limit of 2000 frames in RunUntil leaves ample room for a game of about 613 and ends
        // the wait if a reel never stops.
        return RunUntil([&] { return machine->anim == SlotMachineItem::Anim::Static; });
    }
};

TEST_F(SlotMachine, AWinShowsThreeEqualIconsAndPutsItsPrizeOnTheMachine) {
    const std::vector<std::string> names{"hat", "cap", "ball", "box"};
    SlotMachineItem* machine = MakeMachine(names);
    host::Random expected = Foresee(SeedThat(true));
    machine->QuicklyTouch(touch);
    // Throws away the win draw, so that the copy's next draw is the one that picks the icon.
    expected.range(0, 100);
    const int icon = expected.range(0, 4);
    EXPECT_EQ(machine->createItemId, names[static_cast<std::size_t>(icon)]);

    // The third reel comes to rest 588 frames after the lever, the win half a second later.
    const int rolled = RunUntil([&] { return machine->anim != SlotMachineItem::Anim::Roll; });
    EXPECT_EQ(rolled, 588);
    const std::string shown = "icon_" + names[static_cast<std::size_t>(icon)];
    EXPECT_EQ(MiddleRow(machine), (std::vector<std::string>{shown, shown, shown}));
    for (const SlotMachineItem::Line& reel : machine->lines) {
        // Each reel must end at its starting height with its icons evenly spaced, or the offset
        // would carry into the next game.
        EXPECT_FLOAT_EQ(reel.line->localPosition().y, SlotMachineItem::LINE_Y);
        EXPECT_FLOAT_EQ(reel.line->child(0)->localPosition().y, 0.5f);
        EXPECT_FLOAT_EQ(reel.line->child(2)->localPosition().y, -0.5f);
    }
    ForgetSounds();
    const int waited = PlayToEnd(machine);
    EXPECT_EQ(waited, 25);  // 25 frames of 0.02 s add up to a hair over 0.5 s
    EXPECT_TRUE(Played("sound_slot_machine_success"));
    BaseItem* prize = Made(machine);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->ConfigId(), names[static_cast<std::size_t>(icon)]);
    EXPECT_EQ(prize->parentItem.get(), machine);
    // The prize lands 0.03 left of the machine and 0.61 above it: from (10, 2) that is (9.97,
    // 2.61).
    EXPECT_NEAR(prize->GetPosition().x, 10.0f - 0.03f, 1e-4f);
    EXPECT_NEAR(prize->GetPosition().y, 2.0f + 0.61f, 1e-4f);
    EXPECT_EQ(machine->audioPlayer, nullptr);
}

TEST_F(SlotMachine, AReelSpeedsUpForAboutOneAndAThirdSecondsAndTheMachineStretchesAtTheLever) {
    SlotMachineItem* machine = MakeMachine({"hat", "cap", "ball", "box"});
    Foresee(SeedThat(false));
    machine->QuicklyTouch(touch);
    EXPECT_FALSE(machine->coll->enabled());
    const int stretch = RunUntil([&] { return !machine->isShake; });
    // At 0.02 s a frame, 1/6 s is 8.33 frames, so the stretch ends in the ninth. The collider is
    // off until then.
    EXPECT_EQ(stretch, 9);  // 1/6 s
    EXPECT_TRUE(machine->coll->enabled());
    EXPECT_FLOAT_EQ(machine->model->localScale().x, 1.0f);
    const int speedingUp = RunUntil([&] { return !machine->lines[0].speedUp; });
    // The reel starts with the lever, not after the stretch, so both counts are added: 66 frames
    // are 1.32 s.
    EXPECT_EQ(stretch + speedingUp, 66);
    EXPECT_FLOAT_EQ(machine->lines[0].speed, SlotMachineItem::MAX_SPEED);
    machine->QuicklyTouch(touch);  // ignored while rolling
    EXPECT_EQ(machine->anim, SlotMachineItem::Anim::Roll);
}

TEST_F(SlotMachine, ALossNeverShowsThreeEqualIconsAndMakesNothing) {
    SlotMachineItem* machine = MakeMachine({"hat", "cap", "ball", "box"});
    // The seed moves on with every pass, but games counts only the losing ones, so the loop ends
    // after six losses and not after six seeds.
    for (std::uint64_t seed = SeedThat(false), games = 0; games < 6; ++seed) {
        if (host::Random(seed).range(0, 100) <= 37) continue;
        ++games;
        Foresee(seed);
        machine->QuicklyTouch(touch);
        EXPECT_TRUE(machine->createItemId.empty());
        // Must come after the lever and before the run, or the failure sound of the previous game
        // would satisfy the check below.
        ForgetSounds();
        PlayToEnd(machine);
        const std::vector<std::string> row = MiddleRow(machine);
        // Two equal icons are allowed in a loss; only three of a kind are not.
        EXPECT_FALSE(row[0] == row[1] && row[1] == row[2]) << "seed " << seed;
        EXPECT_TRUE(Played("sound_slot_machine_failure"));
        EXPECT_TRUE(machine->archiveData->createIndexs.empty());
    }
}

TEST_F(SlotMachine, AWinAtTheLimitMakesNothingAndSoundsLikeALoss) {
    // An amount of 0 puts the machine at its limit before the first game, while the win itself is
    // still drawn.
    SlotMachineItem* machine = MakeMachine({"hat", "cap"}, 0);
    Foresee(SeedThat(true));
    machine->QuicklyTouch(touch);
    ForgetSounds();
    PlayToEnd(machine);
    EXPECT_TRUE(Played("sound_slot_machine_failure"));
    EXPECT_FALSE(Played("sound_slot_machine_success"));
    EXPECT_TRUE(machine->childItems.empty());
}

TEST_F(SlotMachine, AReelThatSkipsStepsInOneLongFrameStillStopsOnItsDrawnIcon) {
    SlotMachineItem* machine = MakeMachine({"hat", "cap", "ball", "box"});
    Foresee(SeedThat(true));
    machine->QuicklyTouch(touch);
    Frames(5);
    SlotMachineItem::Line& reel = machine->lines[0];
    // The timer counts in steps, so 38.5 means 38 whole steps are due. One call has to go through
    // each of them, because a jump straight to the last would pass over the step that brings in
    // the drawn icon.
    reel.timer = 38.5f;  // a hitch of many steps, past the step that brings the drawn icon in
    machine->UpdateLine(reel);
    EXPECT_EQ(reel.counter, 38);
    SlotMachineItem::ResetLine(reel.line.get());
    EXPECT_EQ(SpriteName(reel.line->child(1)), "icon_" + machine->createItemId);
}

TEST_F(SlotMachine, MachinesWithFewPrizeIconsPlayToTheEnd) {
    for (const std::vector<std::string>& prizes :
         {std::vector<std::string>{"hat"}, {"hat", "cap"}, {"hat", "cap", "ball"}}) {
        // The limit of 10 is above the four games played, so it never turns a win into a loss
        // here.
        SlotMachineItem* machine = MakeMachine(prizes, 10);
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            Foresee(seed);
            machine->QuicklyTouch(touch);
            const bool wins = !machine->createItemId.empty();
            PlayToEnd(machine);
            ASSERT_EQ(machine->anim, SlotMachineItem::Anim::Static) << prizes.size() << " icons";
            const std::vector<std::string> row = MiddleRow(machine);
            // With a single icon every row is three of a kind, even on a loss, so the comparison
            // says something only from two icons up.
            if (prizes.size() > 1) {
                EXPECT_EQ(row[0] == row[1] && row[1] == row[2], wins)
                    << prizes.size() << " icons, seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace items_test
