#pragma once
// A clickable UI object: a click (press and release on it, no drag in between) calls its listeners.
#include <deque>
#include <functional>

#include "host/core/component.hpp"
#include "host/ui/pointer_event.hpp"

namespace host::ui {

class Button final : public Copyable<Button>, public PointerHandler {
  public:
    Button() : Copyable(Calls::None) {}
    // Listeners belong to code, not to the object: a copy starts with none.
    Button(const Button& other) : Copyable(other), interactable_(other.interactable_) {}

    // A button that is not interactable still takes its clicks (nothing beneath gets them) but calls nobody.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void addOnClick(std::function<void()> listener);
    void removeAllListeners() { listeners_.clear(); }
    // Calls the listeners as a click would.
    void click();

    bool handlesPointer(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
    void onPointer(PointerEventKind kind, PointerEventData& data) override;

  private:
    bool interactable_ = true;
    std::deque<std::function<void()>> listeners_;
};

}  // namespace host::ui
