#pragma once
// Draws one sprite at its object's transform, with a colour and a material of its own.
#include <memory>

#include "host/core/component.hpp"
#include "host/render/bounds.hpp"
#include "host/render/color.hpp"
#include "host/render/material.hpp"
#include "host/render/render_list.hpp"
#include "host/render/sprite.hpp"

namespace host {

class SpriteRenderer final : public Copyable<SpriteRenderer>, public RenderList<SpriteRenderer> {
  public:
    SpriteRenderer() : Copyable(Calls::None) {}
    SpriteRenderer(const SpriteRenderer& other) = default;

    // Null shows nothing.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    // Components are clamped to 0..1; an 8-bit colour set here reads back as the same bytes.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.clamped(); }
    Color32 color32() const { return color_.toColor32(); }
    void setColor32(Color32 color) { color_ = Color::fromColor32(color); }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = Color::clamp01(alpha); }

    // Mirrors the picture inside its rectangle without touching the transform.
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    // This renderer's own material: changing it never changes another renderer's.
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    // The world box around the drawn sprite; empty (size 0, at the object's position) without a sprite.
    Bounds bounds() const;
    // Drawn this frame: enabled, on an active object, with a sprite or a main texture.
    bool visible() const;
    // The drawn rectangle in local units: the sprite's, or a unit quad round the pivot for a bare main
    // texture.
    bool localRect(Vec2& min, Vec2& max) const;

  protected:
    void onCreate() override { join(this); }
    void onDestroy() override { leave(); }

  private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = kWhite;
    bool flipX_ = false;
    bool flipY_ = false;
    Material material_;
};

}  // namespace host
