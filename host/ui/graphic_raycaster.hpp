#pragma once
// Finds the UI raycast targets under a screen point, top-most first, in the tree below its object.
#include <vector>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/render/render_list.hpp"

namespace host::ui {

class GraphicRaycaster final : public Copyable<GraphicRaycaster>, public RenderList<GraphicRaycaster> {
  public:
    GraphicRaycaster() : Copyable(Calls::None) {}
    GraphicRaycaster(const GraphicRaycaster& other) = default;

    // Appends the objects whose raycast graphics lie under the point, the one drawn last first. Inactive
    // objects, subtrees of groups that let pointers through and points outside a mask are skipped.
    // With `out` null it stops at the first; returns whether anything was hit.
    bool raycast(Vec2 screen, std::vector<Object*>* out) const;

  protected:
    void onCreate() override { join(this); }
    void onDestroy() override { leave(); }
};

}  // namespace host::ui
