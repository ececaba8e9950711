// The pop: its sound, its two pooled effects at their offsets, and each effect's own lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/pool/SpawnPool.hpp"
#include "items/framework/ItemPop.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Shows pops at known points, then reads back which pooled effects are out, where they are and
// when they leave. The constructor gives the pool its effects, a test shows a pop, Shown() lists
// the spawned positions from lowest to highest, and Frames() lets time pass. The pool and the
// remembered sounds are reached through shared instances, so a test that shows several pops has to
// clear both between them.
class ItemPopTest : public BehaviourFixture {
  protected:
    ItemPopTest() {
        // A name not registered here yields no effect; the efc_none case below depends on that.
        for (const char* name : {"efc_explode_1", "efc_blink_1", "efc_star"}) {
            SoundsAndPool::Register(std::string(PathConst::EFFECT) + name);
        }
    }
    static std::vector<host::Vec3> Shown() {
        std::vector<host::Vec3> at;
        for (const SpawnHandle& effect : GamePoolManager::Instance().pool->SpawnedInstances()) {
            at.push_back(effect->position());
        }
        // The tests compare by position in the list, so the order must come from the height and
        // not from the pool.
        std::ranges::sort(at, {}, [](host::Vec3 v) { return v.y; });
        return at;
    }
};

TEST_F(ItemPopTest, TheSoundAndBothEffectsAtTheirOffsetsEachForItsOwnTime) {
    const ItemPop pop{.explodeOffset = {0.0f, 0.4f, -0.0004f},
                      .explodeTime = 1.0f,
                      .blinkOffset = {0.0f, 1.0f, -0.003f},
                      .blinkTime = 3.0f};
    pop.Show({1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(SoundsAndPool::Played("sound_explode"));
    // Each place is the point plus that effect's own offset: 2 + 0.4 = 2.4 for the burst and 2 + 1
    // = 3 for the blink.
    EXPECT_EQ(Shown(), (std::vector<host::Vec3>{{1.0f, 2.4f, -0.0004f}, {1.0f, 3.0f, -0.003f}}));
    Frames(55);
    EXPECT_EQ(Shown(), (std::vector<host::Vec3>{{1.0f, 3.0f, -0.003f}}));
    Frames(100);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ItemPopTest, EffectsAloneAnotherBurstAndBurstsThatAreNotThere) {
    struct Case {
        const char* burst;
        bool withSound;
        std::size_t shown;
    };
    // The burst 0.5 up, the sparkle at the point itself.
    const Case cases[] = {
        {"efc_explode_1", false, 2}, {"efc_star", true, 2}, {"", true, 1}, {"efc_none", false, 1}};
    for (const Case& c : cases) {
        // The last case's effects have gone back to the pool.
        Frames(200);
        ASSERT_TRUE(Shown().empty());
        // Without this, the sound of the "" case would still count as played in the efc_none case,
        // which expects silence.
        AudioManager::Instance().playTimes.clear();
        const ItemPop pop{.explodeOffset = {0.0f, 0.5f, 0.0f}, .explodeEffect = c.burst};
        if (c.withSound) {
            pop.Show({});
        } else {
            pop.ShowEffects({});
        }
        EXPECT_EQ(SoundsAndPool::Played("sound_explode"), c.withSound) << c.burst;
        const std::vector<host::Vec3> shown = Shown();
        ASSERT_EQ(shown.size(), c.shown) << c.burst;
        // The blink has no offset here, so it sorts first whether or not there is a burst.
        EXPECT_EQ(shown.front(), (host::Vec3{}));
        if (c.shown == 2) EXPECT_EQ(shown.back(), (host::Vec3{0.0f, 0.5f, 0.0f}));
    }
}

}  // namespace
}  // namespace items_test
