/*
 * Turns an image's sprite, colour and rectangle into one quad for the mesh code. draw settles the
 * box and texture window first, leaves early when nothing would show, and passes the world matrix
 * along to place the corners.
 */
#include "host/ui/image.hpp"

#include <algorithm>

#include "host/core/object.hpp"
#include "host/render/render_device.hpp"
#include "host/ui/image_mesh.hpp"

namespace host::ui {

void Image::setNativeSize() {
    RectTransform* rect = rectOf(object());
    if (!sprite_ || !rect) return;
    rect->setSize({sprite_->rect().width, sprite_->rect().height});
}

void Image::draw(UiDrawContext& context) {
    ImageQuad quad{drawRect(), {0.0f, 0.0f, 1.0f, 1.0f}};
    if (quad.rect.width <= 0.0f || quad.rect.height <= 0.0f) return;
    QuadDraw base;
    if (sprite_) {
        Texture& texture = *sprite_->texture();
        base.texture = texture.deviceTexture(context.device);
        if (!base.texture) return;
        const PixelRect& r = sprite_->rect();
        const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
        // Pixels become fractions of the texture: a sprite 64 wide at x 128 in a 256 wide texture
        // gets u 0.5 and width 0.25.
        quad.uv = {r.x / w, r.y / h, r.width / w, r.height / h};
        if (preserveAspect_ && r.width > 0.0f && r.height > 0.0f) {
            // The largest box of the sprite's shape that fits, placed by the pivot as the rectangle is.
            const float scale = std::min(quad.rect.width / r.width, quad.rect.height / r.height);
            const float fitW = r.width * scale, fitH = r.height * scale;
            const Vec2 pivot = rectOf(object())->pivot();
            // A square sprite in a 200 by 100 rectangle leaves 100 spare units across; pivot x 0.5
            // moves it right by 50.
            quad.rect.x += (quad.rect.width - fitW) * pivot.x;
            quad.rect.y += (quad.rect.height - fitH) * pivot.y;
            quad.rect.width = fitW;
            quad.rect.height = fitH;
        }
    }
    base.color = drawColor(context).toColor32();
    if (base.color.a == 0) return;
    drawImageMesh(quad, *this, object().worldMatrix(), base, context.batch);
}

}  // namespace host::ui
