/*
 * Fills the two components from template fields through setter functions, which the host's
 * registry receives together with each type and its name.
 */
#include "core/anim/AnimComponentTypes.hpp"

#include "core/anim/FrameAnimation.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"

namespace {

void SetSpriteAssets(SpriteAssets& assets, const host::FieldReader& fields) {
    assets.data = fields.getAtlas("data");
}

void SetFrameAnimation(FrameAnimation& animation, const host::FieldReader& fields) {
    // Goes through SetAssets because maxFrame is derived from the list; assigning assets alone
    // would leave it at -1, which counts as having no frames.
    animation.SetAssets(fields.getAtlas("assets"));
    animation.interval = fields.getFloat("interval", animation.interval);
    animation.isLoop = fields.getBool("isLoop", animation.isLoop);
    animation.isPlaying = fields.getBool("isPlaying", animation.isPlaying);
    animation.curFrame = fields.getInt("curFrame", animation.curFrame);
}

}  // namespace

void AnimComponentTypes::Register() {
    // One name stands for both, since they are registered together.
    if (host::components::find("FrameAnimation")) return;
    host::components::registerType<FrameAnimation>("FrameAnimation", SetFrameAnimation);
    host::components::registerType<SpriteAssets>("SpriteAssets", SetSpriteAssets);
}
