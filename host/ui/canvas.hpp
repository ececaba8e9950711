#pragma once
// The root of the UI: scales a reference resolution to the screen and draws its tree through a camera.
#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/render/camera.hpp"
#include "host/render/render_list.hpp"

namespace host::ui {

struct UiDrawContext;

// On a root object. Its rectangle is driven: it always covers the screen, so the tree's world
// coordinates are screen pixels (origin lower left) and a canvas unit is scaleFactor() pixels.
class Canvas final : public Copyable<Canvas>, public RenderList<Canvas> {
  public:
    Canvas() : Copyable(Calls::None) {}
    Canvas(const Canvas& other) = default;

    // The layout is made for this size in canvas units.
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 size);
    // 0 scales by width, 1 by height, between the two on a logarithmic scale.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { match_ = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match); }
    // Screen pixels per canvas unit at the last layout.
    float scaleFactor() const { return scale_; }

    // Sizes the root to the screen (pixels) and places every active UI rectangle below it.
    void updateLayout(int screenWidth, int screenHeight);
    // Draws the tree in sibling order with the groups' alpha and the masks' clipping.
    void draw(OverlayContext& overlay);

    // Has the camera draw this canvas after its scene pass (the UI camera).
    void attachCamera(Camera& camera);
    Camera* camera() const { return camera_.get(); }

  protected:
    void onCreate() override { join(this); }
    // A canvas made from a template finds its camera on its child "UICamera".
    void onStart() override;
    void onDestroy() override;
    void remapAfterCopy(const CopyMap& map) override { map.remap(camera_); }

  private:
    Vec2 reference_{2048.0f, 1536.0f};
    float match_ = 1.0f;
    float scale_ = 1.0f;
    Handle<Camera> camera_;
};

}  // namespace host::ui
