/*
 * Builds a JSON array of the graphics that can take pointer events, for the "ui" section of a
 * dump. It walks the graphics below each active raycaster, keeps the active raycast targets, and
 * records each one's name, path and screen box.
 */
#include "host/ui/ui_dump.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/capture.hpp"
#include "host/core/object.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/graphic_raycaster.hpp"
#include "host/ui/rect_transform.hpp"

namespace host::ui {
namespace {

// Climbs the parents and puts each name in front, so the root comes first, as in
// "Canvas/UILayer/Button".
std::string pathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

// UI world coordinates are screen pixels, so the rectangle's corners through the world map are screen points.
nlohmann::json screenRect(const Object& object) {
    const RectTransform* rect = rectOf(object);
    // A null pointer becomes JSON null, so an object without a RectTransform is still listed, with
    // a null "rect".
    if (!rect) return nullptr;
    const UiRect local = rect->rect();
    const Vec3 corners[] = {{local.x, local.y, 0.0f},
                            {local.xMax(), local.y, 0.0f},
                            {local.x, local.yMax(), 0.0f},
                            {local.xMax(), local.yMax(), 0.0f}};
    // Starts from a real corner; starting from zero would stretch every box to the screen's
    // origin. All four corners are then compared because rotation can make any of them the
    // extreme: a 100 by 50 rectangle turned by 90 degrees gives a box 50 wide and 100 high.
    Vec3 low = object.transformPoint(corners[0]);
    Vec3 high = low;
    for (const Vec3& corner : corners) {
        const Vec3 p = object.transformPoint(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), 0.0f};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), 0.0f};
    }
    return {{"x", low.x}, {"y", low.y}, {"width", high.x - low.x}, {"height", high.y - low.y}};
}

nlohmann::json dumpUi() {
    nlohmann::json out = nlohmann::json::array();
    std::vector<Graphic*> graphics;
    for (const GraphicRaycaster* caster : GraphicRaycaster::all()) {
        if (!caster->activeAndEnabled()) continue;
        caster->object().getComponentsInChildren(graphics);
        for (const Graphic* graphic : graphics) {
            if (!graphic->raycastTarget() || !graphic->activeAndEnabled()) continue;
            const Object& object = graphic->object();
            out.push_back({{"name", object.name()}, {"path", pathOf(object)}, {"rect", screenRect(object)}});
        }
    }
    return out;
}

}  // namespace

void registerUiDump() {
    // Passes the function itself, so no objects are collected at registration.
    capture::setDumpSection("ui", dumpUi);
}

}  // namespace host::ui
