/*
 * Takes the hit test and the drawing area from the same rectangle, so both follow the object's
 * RectTransform.
 */
#include "host/ui/graphic.hpp"

#include "host/core/object.hpp"

namespace host::ui {

UiRect Graphic::drawRect() const {
    const RectTransform* rect = rectOf(object());
    return rect ? rect->rect() : UiRect{};
}

bool Graphic::hits(Vec2 screen) const {
    Vec2 local;
    if (!screenToLocal(object(), screen, local)) return false;
    return drawRect().contains(local);
}

}  // namespace host::ui
