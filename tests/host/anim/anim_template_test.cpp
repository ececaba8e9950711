/*
 * Parses a JSON template, instantiates it in a world and checks that the animator and particle
 * system carry the values written in it. The parsed source is moved into a Template, and the
 * registration of the animation components comes first, before any parsing.
 */
#include <gtest/gtest.h>

#include "host/anim/anim_components.hpp"
#include "host/anim/animator.hpp"
#include "host/anim/particle_system.hpp"
#include "host/bundle/template.hpp"
#include "host/host.hpp"

namespace host::test {
namespace {

// Keys are a flat list of time and value pairs. The Arm rotation has its pairs out of order, (1,
// 30) before (0, 0), and "wobble" names no known property.
const char* kLamp = R"({"version": 1, "root": {"name": "Lamp", "components": [
  {"type": "Animator", "fields": {"defaultState": "Off", "states": [
    {"name": "Off", "loop": true},
    {"name": "Swing", "length": 2, "curves": [
      {"path": "Arm", "property": "rotation", "keys": [1, 30, 0, 0]},
      {"path": "Arm", "property": "wobble", "keys": [0, 1]}]}]}},
  {"type": "ParticleSystem", "fields": {"loop": false, "rate": 5, "startColor": [1, 0, 0], "startColor2": [0, 0, 1],
                                         "maxParticles": 3, "playOnAwake": false}}],
  "children": [{"name": "Arm"}]}})";

TEST(AnimTemplate, AnimatorStatesAndParticleSettingsComeFromTheTemplate) {
    components::registerAnimationComponents();
    World world;
    auto source = bundle::parseTemplate(std::string_view(kLamp));
    ASSERT_TRUE(source) << source.error();
    Template lamp("lamp", std::move(source.value()), {});
    Object* root = lamp.instantiate(world);
    ASSERT_NE(root, nullptr);
    auto* animator = root->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    world.step();
    EXPECT_EQ(animator->currentState(), "Off");
    const AnimState* swing = animator->findState("Swing");
    ASSERT_NE(swing, nullptr);
    // The unknown property is skipped; keys are put in time order.
    ASSERT_EQ(swing->curves.size(), 1u);
    EXPECT_EQ(swing->curves[0].keys.front().time, 0.0f);
    ASSERT_TRUE(animator->play("Swing", 0.25f));
    // A quarter of the 2 s state is 0.5 s, halfway between 0 at 0 s and 30 at 1 s, hence 15. No
    // world step is needed after play.
    EXPECT_NEAR(root->find("Arm")->localRotation(), 15.0f, 1e-3f);

    auto* particles = root->getComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->isLooping());
    // The world has stepped once by now, so a system with playOnAwake set to false stays idle past
    // its first frame.
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_EQ(particles->settings().maxParticles, 3);
    EXPECT_EQ(particles->settings().startColorB.b, 1.0f);
}

}  // namespace
}  // namespace host::test
