/*
 * Runs particle systems for a set number of 0.05 s frames and checks both the live count and the
 * child sprite renderers that draw the particles. The expected numbers follow from rate, lifetime
 * and cycle length multiplied out over those frames.
 */
#include "host/anim/particle_system.hpp"

#include <gtest/gtest.h>

#include "host/host.hpp"
#include "host/render/sprite_renderer.hpp"

namespace host::test {
namespace {

class Particles : public ::testing::Test {
  protected:
    static WorldConfig config() {
        WorldConfig c;
        c.frameDt = 0.05f;
        return c;
    }
    ParticleSystem* smoke(ParticleSettings settings) {
        Object* efc = world.createObject("Smoke");
        efc->setPosition({1.0f, 2.0f, -0.5f});
        return efc->addComponent<ParticleSystem>(std::move(settings));
    }
    // Inactive children are left out by default, so the result is the views now on screen and can
    // be compared with aliveCount.
    std::vector<SpriteRenderer*> shown(ParticleSystem* system) {
        std::vector<SpriteRenderer*> out;
        system->object().getComponentsInChildren(out);
        return out;
    }
    World world{config()};
};

TEST_F(Particles, EmitFromThePointWithColoursBetweenTheTwoAndFallUnderGravity) {
    ParticleSettings s;
    s.rate = 20.0f;
    s.lifetime = 2.0f;
    s.speed = 2.0f;
    s.spread = 0.0f;
    s.gravity = 1.0f;
    s.startColorA = {0.8f, 0.4f, 0.0f, 1.0f};
    s.startColorB = {1.0f, 0.5f, 0.0f, 1.0f};
    ParticleSystem* system = smoke(s);
    // Half a second at 20 per second is about 10 particles, and none reaches its 2 s lifetime.
    world.run(10);
    ASSERT_GT(system->aliveCount(), 5u);
    std::vector<SpriteRenderer*> sprites = shown(system);
    ASSERT_EQ(sprites.size(), system->aliveCount());
    float lowest = 1e9f, highest = -1e9f;
    for (SpriteRenderer* r : sprites) {
        EXPECT_GE(r->color().r, 0.8f - 1e-5f);
        EXPECT_LE(r->color().r, 1.0f);
        EXPECT_GE(r->color().g, 0.4f - 1e-5f);
        EXPECT_LE(r->color().g, 0.5f + 1e-5f);
        Vec3 p = r->object().position();
        // With a spread of 0 the throw is straight up, so x and z stay at the emitter's.
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        EXPECT_FLOAT_EQ(p.z, -0.5f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    // Thrown up at 2 units per second against 9.81: the young still rise, the oldest fell below the start.
    EXPECT_GT(highest, 2.0f);
    // Height over the start is 2t - 4.905t², which turns negative after about 0.41 s; the oldest
    // particles are older than that.
    EXPECT_LT(lowest, 2.0f);
}

TEST_F(Particles, StopLetsLiveParticlesFinishAndNeverExceedsTheCap) {
    ParticleSettings s;
    s.rate = 200.0f;
    s.lifetime = 0.5f;
    s.maxParticles = 8;
    ParticleSystem* system = smoke(s);
    // 0.2 s at 200 per second asks for 40 particles, well over the cap of 8.
    world.run(4);
    EXPECT_EQ(system->aliveCount(), 8u);
    system->stop();
    world.step();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_GT(system->aliveCount(), 0u);
    // 0.6 s outlasts the 0.5 s lifetime, so the last particle has gone too.
    world.run(12);
    EXPECT_EQ(system->aliveCount(), 0u);
    EXPECT_FALSE(system->isAlive());
    EXPECT_TRUE(shown(system).empty());  // the views are hidden, not destroyed
    std::vector<SpriteRenderer*> all;
    // The second argument includes inactive children, which brings the eight hidden views back
    // into the count.
    system->object().getComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 8u);
}

TEST_F(Particles, LoopingSwitchedOffEndsEmissionWithTheCycleAndOnWithPlayStartsAgain) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.rate = 10.0f;
    s.lifetime = 0.3f;
    ParticleSystem* system = smoke(s);
    world.run(30);
    EXPECT_TRUE(system->isEmitting());
    system->setLooping(false);
    // 0.55 s is longer than one 0.5 s cycle, so the current cycle ends wherever it stood when
    // looping was switched off.
    world.run(11);
    EXPECT_FALSE(system->isEmitting());
    world.run(10);
    EXPECT_FALSE(system->isAlive());
    system->setLooping(true);
    system->play();
    // 0.25 s at 10 per second is enough for about two particles.
    world.run(5);
    EXPECT_GT(system->aliveCount(), 0u);
}

TEST_F(Particles, ACopiedEffectOwnsItsOwnViews) {
    ParticleSettings s;
    s.rate = 50.0f;
    ParticleSystem* system = smoke(s);
    world.run(3);
    Object* copy = world.copy(system->object());
    auto* copied = copy->getComponent<ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    // The source has live particles at this point; the copy must start with none and must not show
    // the source's views as its own.
    EXPECT_EQ(copied->aliveCount(), 0u);
    EXPECT_TRUE(shown(copied).empty());
    world.run(2);
    EXPECT_EQ(shown(copied).size(), copied->aliveCount());
}

}  // namespace
}  // namespace host::test
