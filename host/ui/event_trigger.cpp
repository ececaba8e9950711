#include "host/ui/event_trigger.hpp"

namespace host::ui {

void EventTrigger::addListener(PointerEventKind kind, PointerCallback callback) {
    if (callback) entries_.push_back({kind, {std::move(callback)}});
}

bool EventTrigger::handlesPointer(PointerEventKind kind) const {
    for (const Entry& entry : entries_) {
        if (entry.kind == kind && !entry.callbacks.empty()) return true;
    }
    return false;
}

void EventTrigger::onPointer(PointerEventKind kind, PointerEventData& data) {
    const Handle<Component> self(this);
    // Entries added by a listener wait for the next event.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && self && i < entries_.size(); ++i) {
        if (entries_[i].kind != kind) continue;
        for (std::size_t j = 0; self && i < entries_.size() && j < entries_[i].callbacks.size(); ++j) {
            // A copy, so a listener that clears the entries does not pull its own code away.
            PointerCallback callback = entries_[i].callbacks[j];
            callback(data);
        }
    }
}

}  // namespace host::ui
