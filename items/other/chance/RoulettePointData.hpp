#pragma once
// One lamp of the prize wheel: its light and the prize icon it carries. An alpha of 0 is dark, between 0
// and 2 a fading trail, 2 lit steadily (drawn fully opaque).
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"

struct RoulettePointData {
    float alpha = 0.0f;
    host::Handle<host::SpriteRenderer> spriteRender;
    host::Handle<host::SpriteRenderer> iconRender;

    RoulettePointData(float alpha, host::SpriteRenderer* spriteRender, host::SpriteRenderer* iconRender)
        : alpha(alpha), spriteRender(spriteRender), iconRender(iconRender) {}

    void SetAlpha(float val) {
        alpha = val;
        if (host::SpriteRenderer* light = spriteRender.get()) light->setAlpha(val);
    }
};
