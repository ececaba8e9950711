/*
 * Scrolls a content object by moving it behind a viewport, with dragging, glide, elastic return
 * and change reports. Extents are measured afresh in the viewport's coordinates, and offsetFor
 * tells how far a planned move would leave the content off its ends. A drag works from the state
 * stored when it began; onAfterFrame runs the glide or spring between drags, samples the velocity
 * during one, and calls the listeners last. Moves go through moveContent, which converts them to
 * the units of the content's parent.
 */
#include "host/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/world.hpp"
#include "host/ui/rect_transform.hpp"

namespace host::ui {
namespace {

// Gaps up to this size, in viewport units, count as rounding and not as a pull past the end.
constexpr float kBoundsSlack = 0.001f;

float& at(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float at(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far a content pulled `overshoot` past an end shows: less and less the further it is pulled.
float rubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // In a view of 100, a pull of 100 shows about 35 and a pull of 1000 about 85; the result
    // approaches the view size.
    const float shown = (1.0f - 1.0f / (std::fabs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overshoot < 0.0f ? -shown : shown;
}

// A critically damped spring from current to target that takes about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    // Approximates e to the power of -x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

}  // namespace

// Takes over the references and settings but not the listeners, velocity, drag or report state, so
// a copy does not carry on the source's drag.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Copyable(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movement_(other.movement_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      deceleration_(other.deceleration_) {}

// Falls back to the scroll view's own object when the handle yields null, so the result can be
// used without a check.
Object* ScrollRect::viewport() const {
    Object* set = viewport_.get();
    return set ? set : &object();
}

bool ScrollRect::viewExtent(Extent& out) const {
    const RectTransform* rect = rectOf(*viewport());
    if (!rect) return false;
    const UiRect r = rect->rect();
    out = {{r.x, r.y}, {r.xMax(), r.yMax()}};
    return true;
}

bool ScrollRect::contentExtent(Extent& out) const {
    Object* content = content_.get();
    const RectTransform* rect = content ? rectOf(*content) : nullptr;
    Object* view = viewport();
    if (!rect || view->worldMatrix().determinant() == 0.0f) return false;
    const UiRect r = rect->rect();
    const Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    for (int i = 0; i < 4; ++i) {
        // Each corner goes through world space into the viewport's, because a rotated or scaled
        // content needs its bounding box there.
        const Vec3 world = content->transformPoint({corners[i].x, corners[i].y, 0.0f});
        const Vec2 p = view->inverseTransformPoint(world).xy();
        // The first corner seeds both ends, so the box does not stretch to whatever out held
        // before.
        if (i == 0) out = {p, p};
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    Extent v;
    if (!viewExtent(v)) return false;
    // A content smaller than the viewport counts as the viewport's size, grown about its pivot.
    const Vec2 pivot = rect->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (at(v.max, axis) - at(v.min, axis)) - (at(out.max, axis) - at(out.min, axis));
        if (excess <= 0.0f) continue;
        // A content 60 high in a view of 100 with pivot y 1 gets all 40 of the excess below it, so
        // resting in range means touching the top.
        at(out.min, axis) -= excess * at(pivot, axis);
        at(out.max, axis) += excess * (1.0f - at(pivot, axis));
    }
    return true;
}

float ScrollRect::normalized(int axis) const {
    Extent c, v;
    if (!contentExtent(c) || !viewExtent(v)) return 0.0f;
    const float hidden = (at(c.max, axis) - at(c.min, axis)) - (at(v.max, axis) - at(v.min, axis));
    // There is no hidden length to divide by, so the position is just one end or the other.
    if (hidden <= 1e-4f) return at(v.min, axis) > at(c.min, axis) + kBoundsSlack ? 1.0f : 0.0f;
    // Content from -150 to 250 in a view from 0 to 100 hides 300, which gives 150 / 300 = 0.5.
    return (at(v.min, axis) - at(c.min, axis)) / hidden;
}

void ScrollRect::setNormalized(int axis, float value) {
    Extent c, v;
    if (!contentExtent(c) || !viewExtent(v) || !std::isfinite(value)) return;
    const float hidden = (at(c.max, axis) - at(c.min, axis)) - (at(v.max, axis) - at(v.min, axis));
    if (hidden <= 1e-4f) return;
    Vec2 delta{};
    // The inverse of normalized: with that same content, value 1 asks for a low end at -300, a
    // move of -150. Values outside 0..1 are not clamped and place the content past its end.
    at(delta, axis) = at(v.min, axis) - value * hidden - at(c.min, axis);
    if (std::fabs(at(delta, axis)) > 1e-6f) moveContent(delta);
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    // Each call measures again, so the second axis starts from where the first one left the
    // content.
    setNormalized(0, position.x);
    setNormalized(1, position.y);
}

void ScrollRect::moveContent(Vec2 delta) {
    Object* content = content_.get();
    if (!content) return;
    Object* view = viewport();
    // Mapping two points and subtracting them cancels the translation, leaving just rotation and
    // scale to act on the delta.
    const Vec3 w0 = view->transformPoint({0.0f, 0.0f, 0.0f});
    const Vec3 w1 = view->transformPoint({delta.x, delta.y, 0.0f});
    Vec2 local = (w1 - w0).xy();
    if (Object* parent = content->parent()) {
        if (parent->worldMatrix().determinant() == 0.0f) return;
        local = (parent->inverseTransformPoint(w1) - parent->inverseTransformPoint(w0)).xy();
    }
    if (RectTransform* rect = rectOf(*content)) {
        // Going through the anchored position keeps the layout field in agreement with the move; a
        // plain object has its local position written instead.
        rect->setAnchoredPosition(rect->anchoredPosition() + local);
    } else {
        const Vec3 p = content->localPosition();
        content->setLocalPosition({p.x + local.x, p.y + local.y, p.z});
    }
}

Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset{};
    Extent c, v;
    if (movement_ == MovementType::Unrestricted || !contentExtent(c) || !viewExtent(v)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!axisOn(axis)) continue;
        // Take a view from 0 to 100. Content that would lie at 20 to 320 has a low gap of -20 and
        // is corrected by -20; at -230 to 70 its high gap is 30 and it is corrected by +30.
        const float lowGap = at(v.min, axis) - (at(c.min, axis) + at(delta, axis));
        const float highGap = at(v.max, axis) - (at(c.max, axis) + at(delta, axis));
        if (lowGap < -kBoundsSlack) {
            at(offset, axis) = lowGap;
        } else if (highGap > kBoundsSlack) {
            at(offset, axis) = highGap;
        }
    }
    return offset;
}

void ScrollRect::addOnValueChanged(std::function<void(Vec2)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void ScrollRect::initializePotentialDrag(const PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::beginDrag(const PointerEventData& data) {
    // While one pointer drags, a second one cannot take over.
    if (!activeAndEnabled() || dragging_) return;
    Extent c;
    Vec2 local;
    // From the press, not from where the drag was recognised, so the content stays under the finger.
    if (!contentExtent(c) || !screenToLocal(*viewport(), data.pressPosition, local)) return;
    pointerStart_ = local;
    contentStart_ = c.min;
    previousMin_ = c.min;
    hasPrevious_ = true;
    velocity_ = {};
    dragging_ = true;
    dragPointer_ = data.pointerId;
}

void ScrollRect::drag(const PointerEventData& data) {
    if (!dragging_ || data.pointerId != dragPointer_ || !activeAndEnabled()) return;
    Extent c, v;
    Vec2 local;
    if (!contentExtent(c) || !viewExtent(v) || !screenToLocal(*viewport(), data.position, local)) return;
    Vec2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
        // Aims at the starting corner plus the pointer's whole travel, so errors do not add up
        // from event to event. Start corner -50, finger from 10 to 40 and content now at -30 give
        // -50 + 40 - 10 + 30 = 10.
        if (axisOn(axis))
            at(delta, axis) =
                at(contentStart_, axis) + at(local, axis) - at(pointerStart_, axis) - at(c.min, axis);
    }
    const Vec2 offset = offsetFor(delta);
    for (int axis = 0; axis < 2; ++axis) {
        if (at(offset, axis) == 0.0f) continue;
        at(delta, axis) += at(offset, axis);
        // Elastic shows part of the pull past the end; clamped stops at it.
        if (movement_ == MovementType::Elastic) {
            // The offset alone would land on the end; taking the band away lets part of the pull
            // show. Pulled 100 past the low end of a view of 100, the offset is -100 and the
            // content stays about 35 past it.
            at(delta, axis) -= rubberBand(at(offset, axis), at(v.max, axis) - at(v.min, axis));
        }
    }
    if (delta.x != 0.0f || delta.y != 0.0f) moveContent(delta);
}

void ScrollRect::endDrag(const PointerEventData& data) {
    // Another finger lifting leaves the drag running.
    if (data.pointerId == dragPointer_) {
        dragging_ = false;
        dragPointer_ = -1;
    }
}

bool ScrollRect::handlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::InitializePotentialDrag || kind == PointerEventKind::BeginDrag ||
           kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

void ScrollRect::onPointer(PointerEventKind kind, PointerEventData& data) {
    switch (kind) {
        case PointerEventKind::InitializePotentialDrag:
            initializePotentialDrag(data);
            break;
        case PointerEventKind::BeginDrag:
            beginDrag(data);
            break;
        case PointerEventKind::Drag:
            drag(data);
            break;
        case PointerEventKind::EndDrag:
            endDrag(data);
            break;
        default:
            break;
    }
}

void ScrollRect::onAfterFrame() {
    const float dt = object().world().time().deltaTime;
    Extent c, v;
    if (!contentExtent(c) || !viewExtent(v)) return;
    if (!dragging_ && dt > 0.0f) {
        const Vec2 offset = offsetFor({});
        Vec2 delta{};
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = at(velocity_, axis);
            if (!axisOn(axis)) {
                speed = 0.0f;
            } else if (movement_ == MovementType::Elastic && at(offset, axis) != 0.0f) {
                const float now = at(c.min, axis);
                // The spring moves the content's low corner and starts from the velocity the drag
                // left, so a fling past the end runs into it smoothly.
                at(delta, axis) = smoothDamp(now, now + at(offset, axis), speed, elasticity_, dt) - now;
            } else if (inertia_) {
                // deceleration_ is the share of speed left after a second, whatever the frame
                // rate: at 0.1, a speed of 1000 falls to 100 in ten steps of 0.1 s or in one of 1
                // s.
                speed *= std::pow(deceleration_, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                at(delta, axis) = speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movement_ == MovementType::Clamped) {
            // Judged with the glide included, so the sum stops at the end instead of running past
            // it.
            const Vec2 back = offsetFor(delta);
            delta = delta + back;
        }
        if (delta.x != 0.0f || delta.y != 0.0f) {
            moveContent(delta);
            // Measured again so that previousMin_ below holds the place after the move.
            contentExtent(c);
        }
    }
    if (dragging_ && inertia_ && dt > 0.0f && hasPrevious_) {
        const Vec2 measured = (c.min - previousMin_) * (1.0f / dt);
        // Smooths uneven pointer samples: 5 units in 0.02 s measure 250, blended by 0.2, so a
        // velocity of 0 becomes 50. Frames of 0.1 s or longer take the measured value whole.
        const float blend = std::min(dt * 10.0f, 1.0f);
        velocity_ = velocity_ + (measured - velocity_) * blend;
    }
    previousMin_ = c.min;
    hasPrevious_ = true;
    notifyIfChanged();
}

void ScrollRect::notifyIfChanged() {
    Extent c, v;
    if (!contentExtent(c) || !viewExtent(v)) return;
    // Comparing both ends relative to the view also catches a change of size, not just a scroll.
    const Extent relative{c.min - v.min, c.max - v.max};
    if (hasReported_ && relative.min == reported_.min && relative.max == reported_.max) return;
    // A listener may destroy this component, so the handle is tested before each further call and
    // before the members are used again.
    const Handle<Component> self(this);
    const Vec2 position = normalizedPosition();
    // The count is fixed up front, so a listener added during the calls is not called in this
    // round.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && self && i < listeners_.size(); ++i) {
        // A copy is called because a listener that adds another can make the vector reallocate and
        // destroy the function while it runs.
        std::function<void(Vec2)> listener = listeners_[i];
        listener(position);
    }
    if (!self || !contentExtent(c) || !viewExtent(v)) return;
    // What the listeners set is taken as reported: their own change does not call them again.
    reported_ = {c.min - v.min, c.max - v.max};
    hasReported_ = true;
    // A listener's jump is not a fling.
    previousMin_ = c.min;
}

}  // namespace host::ui
