/*
 * Moves a panel by the pointer's offset since the press. Down records the panel's position and the
 * pointer, and each Drag places the panel at the recorded position plus the pointer's movement
 * since then. Down therefore has to come before Drag, and rounding does not add up from one event
 * to the next.
 */
#include "core/widgets/DragObject.hpp"

#include "host/core/object.hpp"

void DragObject::TakeTarget() {
    if (!targetObject) targetObject = getComponent<host::ui::RectTransform>();
}

void DragObject::onCreate() {
    TakeTarget();
}

// A template sets the target after creation, or leaves it to this object's rectangle added later.
void DragObject::onStart() {
    TakeTarget();
}

bool DragObject::handlesPointer(host::ui::PointerEventKind kind) const {
    return kind == host::ui::PointerEventKind::Down || kind == host::ui::PointerEventKind::Drag;
}

bool DragObject::PointerInParent(const host::ui::PointerEventData& data, host::Vec2& local) const {
    host::ui::RectTransform* target = targetObject.get();
    // The pointer is measured in the parent's space, the one localPosition uses; the panel's own
    // space would move along with the drag. A panel without a parent gives false and stays put.
    host::Object* parent = target ? target->object().parent() : nullptr;
    return parent && host::ui::screenToLocal(*parent, data.position, local);
}

void DragObject::onPointer(host::ui::PointerEventKind kind, host::ui::PointerEventData& data) {
    host::ui::RectTransform* target = targetObject.get();
    if (!target) return;
    host::Object& panel = target->object();
    host::Vec2 pointer;
    if (kind == host::ui::PointerEventKind::Down) {
        keptPosition = panel.localPosition();
        if (PointerInParent(data, pointer)) keptPointer = pointer;
        panel.setAsLastSibling();
        return;
    }
    if (kind == host::ui::PointerEventKind::Drag && PointerInParent(data, pointer)) {
        // Pressed at (10, 10) with the panel at (100, 50), a pointer now at (25, 5) puts the panel
        // at (115, 45).
        const host::Vec2 moved = pointer - keptPointer;
        panel.setLocalPosition({keptPosition.x + moved.x, keptPosition.y + moved.y, keptPosition.z});
    }
}
