/*
 * Forwards to the object's own event table, naming itself as sender when firing.
 */
#include "core/events/EventObject.hpp"

bool EventObject::Bind(std::string_view eventName, const EventObjectHandler& handler) {
    return events.Bind(eventName, handler);
}

bool EventObject::UnBind(std::string_view eventName, const EventObjectHandler& handler) {
    return events.UnBind(eventName, handler, false);
}

bool EventObject::Fire(BaseEvent& evt) {
    // Checked first, so an event with no list here keeps its earlier sender.
    if (!events.Has(evt.EventName())) return false;
    evt.SetSender(this);
    // Touch no member after this: a handler may have destroyed the object.
    return events.Fire(evt);
}

bool EventObject::HasEvent(std::string_view eventName) const {
    return events.Has(eventName);
}

void EventObject::Destroy() {
    events.Clear();
    name.clear();
}
