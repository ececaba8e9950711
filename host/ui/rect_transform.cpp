/*
 * Works out a rectangle from its parent's size, the anchors and the pivot, and keeps the object's
 * local position in step with it. Setters settle any move made from elsewhere, change their field
 * and lay out again. applyLayout records the position it wrote, which is how a later call tells an
 * outside move from its own.
 */
#include "host/ui/rect_transform.hpp"

#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"

namespace host::ui {

RectTransform* rectOf(const Object& object) {
    return object.getComponent<RectTransform>();
}

bool screenToLocal(const Object& object, Vec2 screen, Vec2& local) {
    if (object.worldMatrix().determinant() == 0.0f) return false;
    local = object.inverseTransformPoint({screen.x, screen.y, 0.0f}).xy();
    return true;
}

void RectTransform::setAnchorMin(Vec2 v) {
    adoptOutsideMove();
    anchorMin_ = v;
    applyLayout();
}

void RectTransform::setAnchorMax(Vec2 v) {
    adoptOutsideMove();
    anchorMax_ = v;
    applyLayout();
}

void RectTransform::setPivot(Vec2 v) {
    adoptOutsideMove();
    pivot_ = v;
    applyLayout();
}

Vec2 RectTransform::anchoredPosition() const {
    if (!placed_) return anchoredPosition_;
    const Vec2 local = object().localPosition().xy();
    // Counts an outside move without storing it: written at x 10 and now found at 25, the object
    // reports 15 more than the stored value.
    return anchoredPosition_ + (local - written_);
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // The new value replaces any outside move.
    if (placed_) written_ = object().localPosition().xy();
    applyLayout();
}

void RectTransform::setSizeDelta(Vec2 v) {
    adoptOutsideMove();
    sizeDelta_ = v;
    applyLayout();
}

Vec2 RectTransform::parentSize() const {
    const Object* parent = object().parent();
    const RectTransform* parentRect = parent ? rectOf(*parent) : nullptr;
    return parentRect ? parentRect->size() : Vec2{};
}

Vec2 RectTransform::size() const {
    const Vec2 parent = parentSize();
    // Anchors 0 and 1 under a parent 400 wide with a sizeDelta of -20 give 380.
    return {(anchorMax_.x - anchorMin_.x) * parent.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parent.y + sizeDelta_.y};
}

void RectTransform::setSize(Vec2 size) {
    const Vec2 parent = parentSize();
    setSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parent.x,
                  size.y - (anchorMax_.y - anchorMin_.y) * parent.y});
}

UiRect RectTransform::rect() const {
    const Vec2 s = size();
    // A width of 100 with pivot 0.25 runs from -25 to 75.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    const Object* parent = object().parent();
    const RectTransform* parentRect = parent ? rectOf(*parent) : nullptr;
    if (!parentRect) return {};
    const UiRect p = parentRect->rect();
    // The pivot picks a point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of
    // the parent's width.
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {p.x + ax * p.width, p.y + ay * p.height};
}

void RectTransform::adoptOutsideMove() {
    if (!placed_) return;
    const Vec2 local = object().localPosition().xy();
    anchoredPosition_ = anchoredPosition_ + (local - written_);
    // Moving the baseline along keeps a second call from adding the same move twice.
    written_ = local;
}

void RectTransform::applyLayout() {
    adoptOutsideMove();
    const Vec2 target = anchorReference() + anchoredPosition_;
    const Vec3 local = object().localPosition();
    if (local.x != target.x || local.y != target.y) object().setLocalPosition({target.x, target.y, local.z});
    written_ = target;
    placed_ = true;
}

}  // namespace host::ui
