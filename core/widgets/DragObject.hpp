#pragma once
// Lets a finger drag a UI panel inside its parent.
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/ui/pointer_event.hpp"
#include "host/ui/rect_transform.hpp"

class DragObject final : public host::Copyable<DragObject>, public host::ui::PointerHandler {
  public:
    // The panel that moves; this object's own rectangle when not set.
    host::Handle<host::ui::RectTransform> targetObject;

    DragObject() : Copyable(host::Calls::None) {}

    bool handlesPointer(host::ui::PointerEventKind kind) const override;
    void onPointer(host::ui::PointerEventKind kind, host::ui::PointerEventData& data) override;

  protected:
    void onCreate() override;
    void onStart() override;
    void remapAfterCopy(const host::CopyMap& map) override { map.remap(targetObject); }

  private:
    void TakeTarget();
    bool PointerInParent(const host::ui::PointerEventData& data, host::Vec2& local) const;

    host::Vec3 keptPosition{};
    host::Vec2 keptPointer{};
};
