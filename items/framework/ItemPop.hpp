#pragma once
// The pop that shows a new item or a change of form: the sound "sound_explode", a burst ("efc_explode_1",
// or another effect in its place) and a sparkle ("efc_blink_1"), each at its offset from a point and for
// its own lifetime. Each item kind gives its numbers.
#include <string_view>

#include "core/constants/EffectConst.hpp"
#include "host/core/math.hpp"

struct ItemPop {
    host::Vec3 explodeOffset{};
    float explodeTime = 1.0f;
    host::Vec3 blinkOffset{};
    float blinkTime = 3.0f;
    // The burst's effect name (under the effect path).
    std::string_view explodeEffect = EffectConst::EXPLODE_1;

    // The sound and both effects about at.
    void Show(host::Vec3 at) const;
    // Both effects, without the sound.
    void ShowEffects(host::Vec3 at) const;
    // One pooled effect of that name (under the effect path) at the world point for lifeTime seconds;
    // nothing for an empty name.
    static void ShowEffect(std::string_view name, host::Vec3 at, float lifeTime);
};
