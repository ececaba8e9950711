// The capsule that opens into its toy, the egg machine's jumping bag and its eggs up to the limit, and the
// gem box's sparkles and gems under a fixed seed.
#include <gtest/gtest.h>

#include <cmath>

#include "items/other/chance/EggMachineItem.hpp"
#include "items/other/chance/GashaponItem.hpp"
#include "items/other/chance/GemBoxItem.hpp"
#include "tests/items/other/chance/ChanceFixture.hpp"

namespace items_test {
namespace {

// Taps three prize makers on hand-made models and checks the items, sounds and counters that
// result. The capsule and the gem box answer within the tap itself, while the egg machine needs
// frames to run before its egg exists. The gem box tests reseed the world's generator first, so
// that a copy of it, or a seed chosen by its first draw, tells which taps give a gem.
class PrizeMachines : public ChanceFixture {
  protected:
    template <class T>
    T* MakeMaker(const std::string& name, std::vector<std::string> prizes, int amount) {
        // An empty prize list leaves the row's own createIds as they were, because GameRow
        // replaces them only when it gets at least one id.
        host::Object* root = MakeModel(name, ModelSpec{.front = true, .platformAreas = {}});
        Child(root->findChild("Model"), "CreatePoint", {1.0f, 0.5f});
        return Add(Build<T>(root, GameRow(name, std::move(prizes), amount)));
    }
};

TEST_F(PrizeMachines, ACapsuleOpensIntoItsFirstToyWhereItStood) {
    std::vector<std::pair<BaseItem*, std::string>> changes;
    // The hook stands in for the scene's swap: it notes who asked for which id and puts a plain
    // toy at the asker's position.
    scene.change = [&](BaseItem* item, const std::string& id) -> BaseItem* {
        changes.emplace_back(item, id);
        return Add(MakePlain("Toy", rows[id], item->GetPosition().xy()));
    };
    host::Object* root = MakeModel("Capsule");
    root->setPosition({4.0f, 3.0f, 0.0f});
    host::Object* icon = Child(root->findChild("Model"), "Icon");
    // The amount of 0 does not keep the capsule shut; only an empty prize list does, as the second
    // half shows.
    auto* capsule = Add(Build<GashaponItem>(root, GameRow("capsule", {"cap", "hat"}, 0)));
    EXPECT_FLOAT_EQ(icon->localPosition().z, 0.00001f);
    capsule->QuicklyTouch(touch);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, capsule);
    EXPECT_EQ(changes[0].second, "cap");
    EXPECT_TRUE(Played("sound_explode"));

    // A capsule with nothing inside stays as it is and makes no pop.
    auto* empty = Add(Build<GashaponItem>(MakeModel("Empty"), GameRow("empty", {}, 0)));
    ForgetSounds();
    empty->QuicklyTouch(touch);
    // The count is still 1 from the first capsule, so the empty one asked for no change.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FALSE(Played("sound_explode"));
}

TEST_F(PrizeMachines, TheEggMachineJumpsItsBagAndDropsEggsUpToItsLimit) {
    host::Object* root = MakeModel("Eggs", ModelSpec{.front = true, .platformAreas = {}});
    host::Object* front = root->findChild("Model")->findChild("Front");
    host::Object* bag = Child(front, "Bag");
    host::Object* left = Child(front, "LeftHand");
    host::Object* right = Child(front, "RightHand");
    Child(root->findChild("Model"), "CreatePoint", {1.0f, 0.5f});
    auto* machine = Add(Build<EggMachineItem>(root, GameRow("eggs", {"ball"}, 1)));

    machine->QuicklyTouch(touch);
    Frames(10);  // 0.2 s: the top of the jump
    EXPECT_NEAR(bag->localPosition().y, EggMachineItem::MAX_Y, 1e-4f);
    EXPECT_NEAR(left->localRotation(), 40.0f, 1e-2f);
    EXPECT_NEAR(right->localRotation(), 320.0f, 1e-2f);  // -40 degrees
    machine->QuicklyTouch(touch);                        // ignored mid-jump
    // The way down takes another 0.2 s, which is 10 frames; the eleventh allows for rounding in
    // the summed frame times.
    EXPECT_LE(RunUntil([&] { return machine->animStage == EggMachineItem::AnimStage::Static; }), 11);
    EXPECT_NEAR(bag->localPosition().y, 0.0f, 1e-4f);
    BaseItem* egg = Made(machine);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->ConfigId(), "ball");
    // A single egg also proves that the tap in mid-jump was not saved up for later. It fills the
    // limit of 1, so the next tap must fail.
    EXPECT_EQ(machine->archiveData->createIndexs.size(), 1u);

    ForgetSounds();
    machine->QuicklyTouch(touch);
    EXPECT_TRUE(Played("sound_atm_error"));
    EXPECT_EQ(machine->animStage, EggMachineItem::AnimStage::Static);
    machine->SetAllCollidersEnabled(false);
    EXPECT_TRUE(machine->coll->enabled());
}

TEST_F(PrizeMachines, TheGemBoxSparklesTwiceAfterEachGemAndThenGivesOneInFive) {
    auto* box = MakeMaker<GemBoxItem>("Gems", {"ball"}, 100);
    host::Random expected = Foresee(21);
    int sparkles = 0;
    int gems = 0;
    int sinceGem = 0;
    for (int tap = 0; tap < 40; ++tap) {
        // The draw stands left of && so that it is taken on every tap, even when sinceGem already
        // rules a gem out; otherwise the copy would fall behind the world's generator. A draw of
        // 12 gives a sparkle while sinceGem is 1 and a gem once it is 2.
        const bool gem = expected.range(0, 100) <= 19 && sinceGem >= 2;
        ForgetSounds();
        box->QuicklyTouch(touch);
        if (gem) {
            // The gem's own draw of which gem.
            expected.range(0, 1);
            ++gems;
            sinceGem = 0;
            EXPECT_TRUE(Played("sound_explode")) << "tap " << tap;
        } else {
            ++sparkles;
            ++sinceGem;
            EXPECT_TRUE(Played("sound_gem_box_1")) << "tap " << tap;
        }
        EXPECT_EQ(box->clickNum, sinceGem);
        EXPECT_EQ(static_cast<int>(box->archiveData->createIndexs.size()), gems);
    }
    EXPECT_GT(gems, 0);
    // Two sparkles come before each gem, so twice the gems is the least possible; seed 21 must
    // give at least one more.
    EXPECT_GT(sparkles, 2 * gems);
}

TEST_F(PrizeMachines, AGemBoxThatCannotMakeItsGemSoundsItsError) {
    struct Case {
        std::vector<std::string> gems;
        int amount;
    };
    // At its limit; with a gem the place cannot make.
    for (const Case& c : {Case{{"ball"}, 0}, Case{{"teapot"}, 5}}) {
        auto* box = MakeMaker<GemBoxItem>("Gems", c.gems, c.amount);
        // Two taps without a gem are already counted, so the waiting rule cannot be what stops the
        // gem here.
        box->clickNum = 2;
        // A seed whose first draw is below 20: a gem whenever one can be made.
        for (std::uint64_t seed = 1;; ++seed) {
            // A throwaway generator tries the seed, and Foresee then starts the world from it, so
            // the tap gets that same first draw.
            if (host::Random(seed).range(0, 100) <= 19) {
                Foresee(seed);
                break;
            }
        }
        ForgetSounds();
        box->QuicklyTouch(touch);
        EXPECT_TRUE(Played("sound_atm_error")) << c.gems[0];
        EXPECT_FALSE(Played("sound_explode")) << c.gems[0];
        EXPECT_TRUE(box->archiveData->createIndexs.empty());
    }
}

}  // namespace
}  // namespace items_test
