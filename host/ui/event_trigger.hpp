#pragma once
// Listeners for the pointer events of one UI object: any number per kind, called in the order added.
#include <deque>
#include <functional>
#include <vector>

#include "host/core/component.hpp"
#include "host/ui/pointer_event.hpp"

namespace host::ui {

using PointerCallback = std::function<void(PointerEventData&)>;

class EventTrigger : public Copyable<EventTrigger>, public PointerHandler {
  public:
    struct Entry {
        PointerEventKind kind;
        std::vector<PointerCallback> callbacks;
    };

    EventTrigger() : Copyable(Calls::None) {}
    // Listeners are code's, not the object's: a copied object starts with none.
    EventTrigger(const EventTrigger& other) : Copyable(other) {}

    // Appends a new entry for the kind; adding twice gives two entries, both called.
    void addListener(PointerEventKind kind, PointerCallback callback);
    // The entries in order; a deque, so listeners may add entries while they are called.
    std::deque<Entry>& entries() { return entries_; }
    void clearListeners() { entries_.clear(); }

    // Takes the kinds it has listeners for; the others go on to the objects above.
    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, PointerEventData& data) override;

  private:
    std::deque<Entry> entries_;
};

}  // namespace host::ui
