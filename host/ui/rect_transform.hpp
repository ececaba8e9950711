#pragma once
// UI rectangles: where a UI object sits inside its parent's rectangle (anchors, pivot, position, size).
#include "host/core/component.hpp"
#include "host/core/math.hpp"

namespace host::ui {

// A rectangle in an object's own coordinates (canvas units); (x, y) is its lower-left corner.
struct UiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// The object's local x and y follow from these fields; code that moves the object directly (a drag, a
// tween) is adopted: the anchored position changes so the object stays where it was put.
class RectTransform final : public Copyable<RectTransform> {
  public:
    RectTransform() : Copyable(Calls::None) {}
    RectTransform(const RectTransform& other) = default;

    // Fractions of the parent's rectangle; equal anchors keep a fixed size, apart ones stretch.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    // A fraction of this rectangle: the point that sits at the object's position and that it turns about.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v);
    // The pivot's offset from the anchors' reference point, in the parent's units.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 v);
    // The size beyond what the anchors span (the plain size when the anchors meet).
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);

    // The rectangle in this object's coordinates, the pivot at the origin.
    UiRect rect() const;
    Vec2 size() const;
    // Sets sizeDelta so that size() becomes `size` under the current parent.
    void setSize(Vec2 size);

    // Writes the object's local x and y from the fields, after adopting a move made from elsewhere.
    void applyLayout();

  private:
    Vec2 parentSize() const;
    // Where the pivot sits in the parent's coordinates when the anchored position is zero.
    Vec2 anchorReference() const;
    void adoptOutsideMove();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // The local x, y this component last wrote; a different value means someone else moved the object.
    Vec2 written_{};
    bool placed_ = false;
};

// The UI rectangle of an object, or null.
RectTransform* rectOf(const Object& object);

// A screen point (pixels, origin lower left) in the object's own coordinates; false when the object is
// scaled to nothing.
bool screenToLocal(const Object& object, Vec2 screen, Vec2& local);

}  // namespace host::ui
