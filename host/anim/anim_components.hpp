#pragma once
// Template names of the animation components: "Animator", "ParticleSystem".
namespace host::components {
// Registers them with the component registry; safe to call more than once.
void registerAnimationComponents();
}  // namespace host::components
