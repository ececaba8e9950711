#pragma once
// Routes the frame's touches to the UI: each finger's events go to the top-most raycast target under it
// and up to the nearest object that takes that kind; the pressed object owns the finger until release.
#include <array>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/ui/pointer_event.hpp"

namespace host::ui {

class GraphicRaycaster;

class EventSystem final : public Copyable<EventSystem> {
  public:
    // Fingers 0 to kMaxPointers - 1 are followed; others are ignored.
    static constexpr int kMaxPointers = 16;
    // Screen pixels a finger must move from its press before the press becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    EventSystem() : Copyable(Calls::Frame) {}
    EventSystem(const EventSystem& other) : Copyable(other) {}

    // The first live event system of the current world, or null.
    static EventSystem* current();

    // Whether a screen point lies over any raycast target of this world's canvases.
    bool isPointerOverUi(Vec2 screen) const;
    // The objects under the point, top-most first, canvases drawn later first; `out` is cleared first.
    void raycastAll(Vec2 screen, std::vector<Object*>& out) const;
    // The top-most raycast target under the point, or null.
    Object* raycastTop(Vec2 screen) const;

    // The state of a finger that is down now, or null.
    const PointerEventData* pointer(int pointerId) const;

    // Feeds one touch phase by hand (the frame's touch list does this every frame).
    void press(int pointerId, Vec2 screen);
    void move(int pointerId, Vec2 screen);
    void release(int pointerId, Vec2 screen, bool cancelled = false);

  protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

  private:
    struct Pointer {
        bool down = false;
        PointerEventData data;
        Handle<Object> hovered;
    };
    void hover(Pointer& pointer, Object* now);
    Pointer* slot(int pointerId);

    std::array<Pointer, kMaxPointers> pointers_{};
    // Scratch lists, kept so hit tests allocate nothing once warm.
    mutable std::vector<const GraphicRaycaster*> raycasters_;
    mutable std::vector<Object*> hits_;
};

// The hit test of the current world's event system; false without one.
bool isPointerOverUi(Vec2 screen);

// The nearest object from `from` upwards (itself included) with an active component taking `kind`.
Object* findHandlerObject(Object* from, PointerEventKind kind);
// Hands the event to every active component of `target` taking `kind`; false when none took it.
bool deliver(Object* target, PointerEventKind kind, PointerEventData& data);
// Delivers to the nearest handler from `from` upwards; returns the object that took it (null when none).
Handle<Object> bubble(Object* from, PointerEventKind kind, PointerEventData& data);

}  // namespace host::ui
