#pragma once
// Pointer events of the UI: what a handler is told, and the interface through which components take them.
#include <cstdint>

#include "host/core/handle.hpp"
#include "host/core/math.hpp"

namespace host {
class Object;
class Camera;
}  // namespace host

namespace host::ui {

enum class PointerEventKind : std::uint8_t {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    // At the press, to the object that would take a drag (a scroll view stops its glide).
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

// One finger as the UI sees it; handlers get it by reference for the duration of their call.
struct PointerEventData {
    int pointerId = 0;
    // Screen pixels, origin lower left, y up.
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    // The top-most raycast target under the pointer now.
    Handle<Object> pointerCurrentRaycast;
    // The object the press went to (owner of up and click), and the one that takes the drag.
    Handle<Object> pointerPress;
    Handle<Object> rawPointerPress;
    Handle<Object> pointerDrag;
    // The camera that draws the canvas; screen points convert through it.
    Handle<Camera> pressEventCamera;
    bool dragging = false;
    // Cleared once the press turns into a drag: a drag never ends in a click.
    bool eligibleForClick = false;
};

// Implemented by components that take pointer events (listeners, buttons, scroll views).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool handlesPointer(PointerEventKind kind) const = 0;
    virtual void onPointer(PointerEventKind kind, PointerEventData& data) = 0;
};

}  // namespace host::ui
