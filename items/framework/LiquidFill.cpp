/*
 * Prepares a sprite's material for the fill shader. Init sets the shader and the sprite's extent
 * once and ends in SetFill, which can later change the level alone.
 */
#include "items/framework/LiquidFill.hpp"

#include <algorithm>

#include "core/constants/ShaderConst.hpp"

void LiquidFill::Init(host::SpriteRenderer* renderer, float fill) {
    if (!renderer) return;
    host::Material& material = renderer->material();
    material.setShader(ShaderConst::FILL);
    float startY = 0.0f;
    float totalY = 1.0f;
    const host::Sprite* sprite = renderer->sprite().get();
    const host::Texture* texture = sprite ? sprite->texture().get() : nullptr;
    if (texture && texture->height() > 0) {
        const float height = static_cast<float>(texture->height());
        // A rectangle at y 64 with height 128 in a texture 256 high gives 0.25 and 0.5.
        startY = sprite->rect().y / height;
        totalY = sprite->rect().height / height;
    }
    material.setFloat("_StartY", startY);
    material.setFloat("_TotalY", totalY);
    SetFill(renderer, fill);
}

void LiquidFill::SetFill(host::SpriteRenderer* renderer, float fill) {
    if (renderer) renderer->material().setFloat("_Fill", std::clamp(fill, 0.0f, 1.0f));
}
