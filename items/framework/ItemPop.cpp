/*
 * Plays the pop as one sound and two pooled effects. Show adds the sound to ShowEffects, and both
 * effects pass through ShowEffect, which skips an empty name, so an empty explodeEffect leaves the
 * sparkle alone.
 */
#include "items/framework/ItemPop.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/EffectManager.hpp"

void ItemPop::Show(host::Vec3 at) const {
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE, 0);
    ShowEffects(at);
}

void ItemPop::ShowEffects(host::Vec3 at) const {
    ShowEffect(explodeEffect, at + explodeOffset, explodeTime);
    ShowEffect(EffectConst::BLINK_1, at + blinkOffset, blinkTime);
}

void ItemPop::ShowEffect(std::string_view name, host::Vec3 at, float lifeTime) {
    if (name.empty()) return;
    EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + std::string(name), at, lifeTime);
}
