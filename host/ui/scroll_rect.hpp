#pragma once
// A scroll view: its content rectangle is dragged inside the viewport, springs back when pulled past an
// end, glides on after a fling, and reports every change of its normalised position.
#include <cstdint>
#include <deque>
#include <functional>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/ui/pointer_event.hpp"

namespace host::ui {

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Copyable<ScrollRect>, public PointerHandler {
  public:
    ScrollRect() : Copyable(Calls::AfterFrame) {}
    // Listeners belong to code: a copy starts with none.
    ScrollRect(const ScrollRect& other);

    // The moved rectangle, and the one it is seen through (its own object when none is set).
    Object* content() const { return content_.get(); }
    void setContent(Object* content) { content_ = Handle<Object>(content); }
    Object* viewport() const;
    void setViewport(Object* viewport) { viewport_ = Handle<Object>(viewport); }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType type) { movement_ = type; }
    // Seconds the spring takes to bring an overscrolled content back.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds > 0.0f ? seconds : elasticity_; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // The share of the glide speed left after one second.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float rate) { deceleration_ = rate < 0.0f ? 0.0f : (rate > 1.0f ? 1.0f : rate); }
    // Viewport units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    bool dragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end; values outside 0..1 overscroll.
    // A content no larger than the viewport reads 0 (1 when it sits past the viewport's start).
    Vec2 normalizedPosition() const { return {normalized(0), normalized(1)}; }
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float value) { setNormalized(1, value); }

    // Called after a frame in which the position changed, with the new normalised position; a listener may
    // set the position itself (it is not called again for its own change).
    void addOnValueChanged(std::function<void(Vec2)> listener);
    void removeAllListeners() { listeners_.clear(); }

    // The drag gestures; other objects may hand theirs over unchanged.
    void initializePotentialDrag(const PointerEventData& data);
    void beginDrag(const PointerEventData& data);
    void drag(const PointerEventData& data);
    void endDrag(const PointerEventData& data);

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, PointerEventData& data) override;

  protected:
    void onAfterFrame() override;
    void remapAfterCopy(const CopyMap& map) override {
        map.remap(content_);
        map.remap(viewport_);
    }

  private:
    struct Extent {
        Vec2 min, max;
    };
    // The content's box in viewport coordinates, widened to the viewport where it is smaller.
    bool contentExtent(Extent& out) const;
    bool viewExtent(Extent& out) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float value);
    // The shift that brings the content (moved by `delta`) back inside the bounds.
    Vec2 offsetFor(Vec2 delta) const;
    // Moves the content by a viewport-space delta.
    void moveContent(Vec2 delta);
    bool axisOn(int axis) const { return axis == 0 ? horizontal_ : vertical_; }
    void notifyIfChanged();

    Handle<Object> content_;
    Handle<Object> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;

    Vec2 velocity_{};
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousMin_{};
    bool hasPrevious_ = false;
    Extent reported_{};
    bool hasReported_ = false;
    std::deque<std::function<void(Vec2)>> listeners_;
};

}  // namespace host::ui
