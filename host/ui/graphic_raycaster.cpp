/*
 * Walks an object tree depth first against one screen point and gathers the objects whose graphics
 * it hits. raycast starts the walk at its own object; visit drops whole subtrees for inactivity,
 * groups and masks before it tries the children and then the object itself.
 */
#include "host/ui/graphic_raycaster.hpp"

#include "host/core/object.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/rect_mask.hpp"

namespace host::ui {
namespace {

bool hitsOwnGraphic(const Object& object, Vec2 screen) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(object.component(i));
        if (graphic && graphic->raycastTarget() && graphic->enabled() && graphic->hits(screen)) return true;
    }
    return false;
}

// With an enabled mask, an object that has no rectangle or no usable inverse counts as outside, so
// its subtree is skipped.
bool outsideMask(const Object& object, Vec2 screen) {
    const RectMask2D* mask = object.getComponent<RectMask2D>();
    if (!mask || !mask->enabled()) return false;
    const RectTransform* rect = rectOf(object);
    Vec2 local;
    return !rect || !screenToLocal(object, screen, local) || !rect->rect().contains(local);
}

// True once the search may stop (a first hit found when only one is wanted).
bool visit(const Object& object, Vec2 screen, std::vector<Object*>* out) {
    if (!object.activeInHierarchy()) return false;
    const CanvasGroup* group = object.getComponent<CanvasGroup>();
    if (group && group->enabled() && !group->blocksRaycasts()) return false;
    if (outsideMask(object, screen)) return false;
    // Children are drawn over their parent, later siblings over earlier ones.
    for (std::size_t i = object.childCount(); i-- > 0;) {
        if (visit(*object.child(i), screen, out)) return true;
    }
    if (!hitsOwnGraphic(object, screen)) return false;
    if (!out) return true;
    out->push_back(const_cast<Object*>(&object));
    return false;
}

}  // namespace

bool GraphicRaycaster::raycast(Vec2 screen, std::vector<Object*>* out) const {
    if (!activeAndEnabled()) return false;
    // The list may already hold entries, so a hit shows as growth; with a list, visit never
    // returns true.
    const std::size_t before = out ? out->size() : 0;
    const bool stopped = visit(object(), screen, out);
    return out ? out->size() > before : stopped;
}

}  // namespace host::ui
