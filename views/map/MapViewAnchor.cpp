/*
 * Gives callers one way to read and write a 2D position, whichever kind of object they hold.
 */
#include "views/map/MapViewAnchor.hpp"

#include "host/ui/rect_transform.hpp"

host::Vec2 MapViewAnchor::Get(const host::Object* obj) {
    if (!obj) return {};
    if (const host::ui::RectTransform* rect = host::ui::rectOf(*obj)) return rect->anchoredPosition();
    const host::Vec3 local = obj->localPosition();
    return {local.x, local.y};
}

void MapViewAnchor::Set(host::Object* obj, float x, float y) {
    if (!obj) return;
    if (host::ui::RectTransform* rect = host::ui::rectOf(*obj)) {
        rect->setAnchoredPosition({x, y});
        return;
    }
    // Keeps the object's depth, since callers pass just x and y.
    obj->setLocalPosition({x, y, obj->localPosition().z});
}
