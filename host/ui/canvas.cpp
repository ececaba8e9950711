#include "host/ui/canvas.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "host/core/object.hpp"
#include "host/render/draw_batch.hpp"
#include "host/render/render_device.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/rect_mask.hpp"

namespace host::ui {
namespace {

struct ClipBox {
    float x0, y0, x1, y1;  // screen pixels, origin lower left
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

void placeTree(Object& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Object& child = *object.child(i);
        if (!child.activeInHierarchy()) continue;
        if (RectTransform* rect = rectOf(child)) rect->applyLayout();
        placeTree(child);
    }
}

ClipBox screenBox(const Object& object, const UiRect& r) {
    const Affine2& m = object.worldMatrix();
    const Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}), m.apply({r.xMax(), r.yMax()}),
                             m.apply({r.x, r.yMax()})};
    ClipBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& c : corners) {
        box.x0 = std::min(box.x0, c.x);
        box.y0 = std::min(box.y0, c.y);
        box.x1 = std::max(box.x1, c.x);
        box.y1 = std::max(box.y1, c.y);
    }
    return box;
}

class TreeDrawer {
  public:
    TreeDrawer(OverlayContext& overlay, float scale)
        : overlay_(overlay),
          context_{overlay.batch, overlay.device, scale, 1.0f},
          clip_{0.0f, 0.0f, static_cast<float>(overlay.width), static_cast<float>(overlay.height)} {}

    ~TreeDrawer() {
        overlay_.batch.flush();
        SDL_RenderSetClipRect(overlay_.device.renderer(), nullptr);
    }

    void draw(Object& object) {
        if (!object.activeInHierarchy()) return;
        const float alphaAbove = context_.alpha;
        if (const CanvasGroup* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
            context_.alpha *= group->alpha();
        }
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(object.component(i));
            if (graphic && graphic->enabled()) graphic->draw(context_);
        }
        const ClipBox clipAbove = clip_;
        const RectMask2D* mask = object.getComponent<RectMask2D>();
        const RectTransform* rect = rectOf(object);
        const bool masking = mask && mask->enabled() && rect;
        if (masking) {
            const ClipBox own = screenBox(object, rect->rect());
            clip_ = {std::max(clip_.x0, own.x0), std::max(clip_.y0, own.y0), std::min(clip_.x1, own.x1),
                     std::min(clip_.y1, own.y1)};
            applyClip();
        }
        // An empty clip draws nothing (SDL would read an empty rectangle as no clipping at all).
        if (!clip_.empty()) {
            for (std::size_t i = 0; i < object.childCount(); ++i) draw(*object.child(i));
        }
        if (masking) {
            clip_ = clipAbove;
            applyClip();
        }
        context_.alpha = alphaAbove;
    }

  private:
    void applyClip() {
        overlay_.batch.flush();
        if (clip_.empty()) return;
        const int x0 = static_cast<int>(std::floor(clip_.x0)), x1 = static_cast<int>(std::ceil(clip_.x1));
        const int y0 = static_cast<int>(std::floor(clip_.y0)), y1 = static_cast<int>(std::ceil(clip_.y1));
        // SDL counts rows from the top.
        const SDL_Rect sdl{x0, overlay_.height - y1, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(overlay_.device.renderer(), &sdl);
    }

    OverlayContext& overlay_;
    UiDrawContext context_;
    ClipBox clip_;
};

}  // namespace

void Canvas::setReferenceResolution(Vec2 size) {
    if (size.x > 0.0f && size.y > 0.0f) reference_ = size;
}

void Canvas::updateLayout(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float byWidth = std::log2(w / reference_.x), byHeight = std::log2(h / reference_.y);
    scale_ = std::exp2(byWidth + (byHeight - byWidth) * match_);
    Object& root = object();
    const Vec3 scale{scale_, scale_, 1.0f};
    if (!(root.localScale() == scale)) root.setLocalScale(scale);
    if (root.localRotation() != 0.0f) root.setLocalRotation(0.0f);
    if (RectTransform* rect = rectOf(root)) {
        const Vec2 size{w / scale_, h / scale_};
        if (!(rect->anchorMin() == Vec2{}) || !(rect->anchorMax() == Vec2{})) {
            rect->setAnchorMin({});
            rect->setAnchorMax({});
        }
        if (!(rect->pivot() == Vec2{0.5f, 0.5f})) rect->setPivot({0.5f, 0.5f});
        if (!(rect->sizeDelta() == size)) rect->setSizeDelta(size);
        // Driven: whatever was set, the root's centre stays on the screen's centre.
        if (!(rect->anchoredPosition() == Vec2{w * 0.5f, h * 0.5f}))
            rect->setAnchoredPosition({w * 0.5f, h * 0.5f});
    } else {
        root.setLocalPosition({w * 0.5f, h * 0.5f, root.localPosition().z});
    }
    placeTree(root);
}

void Canvas::draw(OverlayContext& overlay) {
    if (!activeAndEnabled()) return;
    updateLayout(overlay.width, overlay.height);
    TreeDrawer drawer(overlay, scale_);
    drawer.draw(object());
}

void Canvas::attachCamera(Camera& camera) {
    camera_ = Handle<Camera>(&camera);
    const Handle<Canvas> self(this);
    camera.setOverlay([self](OverlayContext& overlay) {
        if (Canvas* canvas = self.get()) canvas->draw(overlay);
    });
}

void Canvas::onStart() {
    if (camera_) return;
    const Object* eye = object().findChild("UICamera");
    if (Camera* camera = eye ? eye->getComponent<Camera>() : nullptr) attachCamera(*camera);
}

void Canvas::onDestroy() {
    leave();
    if (Camera* camera = camera_.get()) camera->setOverlay({});
}

}  // namespace host::ui
