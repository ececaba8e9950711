/*
 * Drives an Animator through three hand-built states: an empty default, a one-shot with several
 * curves and a looping sprite swap. Time moves either by world steps or by direct calls to
 * advance, and the results are read back from the objects, the renderer and the animator.
 */
#include "host/anim/animator.hpp"

#include <gtest/gtest.h>

#include "host/host.hpp"
#include "host/render/sprite_renderer.hpp"

namespace host::test {
namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    static WorldConfig config() {
        WorldConfig c;
        // Frames of 0.1 s make the counts below easy to follow: run(5) is half a second.
        c.frameDt = 0.1f;
        return c;
    }
    void SetUp() override {
        root = world.createObject("Lamp");
        arm = world.createObject("Arm", root);
        light = world.createObject("Light", arm);
        renderer = light->addComponent<SpriteRenderer>();
        animator = root->addComponent<Animator>();
        AnimState idle{"Idle", 0.0f, true, {}};
        // Key times are in seconds. The alpha curve ends at 0.5 s, before the state does, so its
        // last value has to hold for the rest.
        AnimState swing{"Swing",
                        1.0f,
                        false,
                        {{"Arm", AnimChannel::Rotation, {{0.0f, 0.0f}, {1.0f, 40.0f}}, {}},
                         {"Arm/Light", AnimChannel::ColorA, {{0.0f, 1.0f}, {0.5f, 0.0f}}, {}},
                         {"Arm/Light", AnimChannel::Active, {{0.0f, 1.0f}, {0.8f, 0.0f}}, {}},
                         {"", AnimChannel::PositionY, {{0.0f, 0.0f}, {1.0f, 2.0f}}, {}}}};
        // Sprite keys hold an index into the sprite list beside them: 0 shows "a" and 1 shows "b".
        AnimState blink{
            "Blink",
            0.4f,
            true,
            {{"Arm/Light", AnimChannel::Sprite, {{0.0f, 0.0f}, {0.2f, 1.0f}}, {sprite("a"), sprite("b")}}}};
        animator->addState(idle);
        animator->addState(swing);
        animator->addState(blink);
    }
    static std::shared_ptr<Sprite> sprite(const std::string& name) {
        const std::uint8_t pixels[2 * 2 * 3] = {};
        auto texture = Texture::fromRgb24(2, 2, pixels, RowOrder::TopFirst).value();
        return Sprite::fromTexture(texture, {0.5f, 0.5f}, name).value();
    }
    World world{config()};
    Object *root = nullptr, *arm = nullptr, *light = nullptr;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EmptyDefaultStateChangesNothing) {
    // Idle has no curves, so a position set from outside must survive the frames that run it.
    root->setLocalPosition({3.0f, 4.0f, 0.0f});
    world.run(5);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(root->localPosition(), (Vec3{3.0f, 4.0f, 0.0f}));
    EXPECT_EQ(arm->localRotation(), 0.0f);
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, StatePlayedByNameDrivesItsTargetsAndHoldsTheEndWhenPlayedOnce) {
    world.step();
    ASSERT_TRUE(animator->play("Swing"));
    world.run(5);  // 0.5 s in
    // Halfway through the 1 s state: 40 * 0.5 = 20 degrees and 2 * 0.5 = 1 unit up. The light
    // stays active because its switch-off key is at 0.8 s.
    EXPECT_NEAR(arm->localRotation(), 20.0f, 1e-3f);
    EXPECT_NEAR(root->localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(renderer->alpha(), 0.0f, 1e-4f);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    // That makes 1.5 s for a 1 s state without looping, so the curves rest on their last keys.
    world.run(10);
    EXPECT_NEAR(arm->localRotation(), 40.0f, 1e-3f);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_GE(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeAppliesAtOnceAndResetGoesBackToTheDefault) {
    ASSERT_TRUE(animator->play("Swing", 0.25f));
    // 0.25 of 1 s gives 40 * 0.25 = 10, with no step in between.
    EXPECT_NEAR(arm->localRotation(), 10.0f, 1e-3f);
    // An unknown name returns false and leaves the running state alone.
    EXPECT_FALSE(animator->play("Missing"));
    EXPECT_EQ(animator->currentState(), "Swing");
    animator->reset();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, LoopingSpriteStateWrapsAndStepsBetweenKeys) {
    animator->play("Blink");
    animator->advance(0.1f);
    EXPECT_EQ(renderer->sprite()->name(), "a");
    // 0.25 s in total, past the second key at 0.2 s.
    animator->advance(0.15f);
    EXPECT_EQ(renderer->sprite()->name(), "b");
    animator->advance(0.2f);  // 0.45 s: the second pass, first key again
    EXPECT_EQ(renderer->sprite()->name(), "a");
    EXPECT_TRUE(animator->isPlaying());
}

}  // namespace
}  // namespace host::test
