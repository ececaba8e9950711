#pragma once
// Base of the drawn UI elements (images, texts): colour, raycast target and drawing into the canvas pass.
#include "host/core/component.hpp"
#include "host/render/color.hpp"
#include "host/ui/rect_transform.hpp"

namespace host {
class DrawBatch;
class RenderDevice;
}  // namespace host

namespace host::ui {

// What a graphic draws with during the canvas pass. The batch maps screen pixels (origin lower left).
struct UiDrawContext {
    DrawBatch& batch;
    RenderDevice& device;
    // Canvas units to screen pixels.
    float canvasScale = 1.0f;
    // The product of the canvas groups above.
    float alpha = 1.0f;
};

class Graphic : public Component {
  public:
    // Components are clamped to 0..1.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.clamped(); }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = Color::clamp01(alpha); }

    // Off: pointers pass through this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // Whether the screen point lies on this graphic's rectangle (its transform's rotation and scale
    // included).
    bool hits(Vec2 screen) const;
    virtual void draw(UiDrawContext& context) = 0;

  protected:
    Graphic() : Component(Calls::None) {}
    Graphic(const Graphic& other) = default;
    // The rectangle to draw in, in this object's coordinates; empty without a RectTransform.
    UiRect drawRect() const;
    Color drawColor(const UiDrawContext& context) const {
        return {color_.r, color_.g, color_.b, color_.a * context.alpha};
    }

  private:
    Color color_ = kWhite;
    bool raycastTarget_ = true;
};

}  // namespace host::ui
