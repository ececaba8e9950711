/*
 * Gives the particle systems found under an effect object one start color.
 */
#include "items/framework/DragEffectTint.hpp"

#include <vector>

#include "host/anim/particle_system.hpp"
#include "host/render/color.hpp"

void DragEffectTint::Apply(host::Transform* efc, Color32 color) {
    if (!efc) return;
    std::vector<host::ParticleSystem*> systems;
    efc->getComponentsInChildren(systems, true);
    // The alpha passed in is replaced by 255, so a translucent color still tints at full opacity.
    const host::Color from = host::Color::fromColor32({color.r, color.g, color.b, 255});
    for (host::ParticleSystem* system : systems) system->setStartColor(from, host::Color{});
}
