#include "host/ui/button.hpp"

namespace host::ui {

void Button::addOnClick(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Button::click() {
    if (!interactable_ || !activeAndEnabled()) return;
    const Handle<Component> self(this);
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && self && i < listeners_.size(); ++i) {
        std::function<void()> listener = listeners_[i];
        listener();
    }
}

void Button::onPointer(PointerEventKind kind, PointerEventData&) {
    if (kind == PointerEventKind::Click) click();
}

}  // namespace host::ui
