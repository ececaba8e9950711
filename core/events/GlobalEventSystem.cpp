#include "core/events/GlobalEventSystem.hpp"

#include "core/events/EventTable.hpp"

EventTable& GlobalEventSystem::events() {
    // Lives for the whole run; never destroyed, so handlers firing during shutdown find it intact.
    static EventTable* table = new EventTable();
    return *table;
}

bool GlobalEventSystem::Bind(std::string_view eventName, const EventObjectHandler& handler) {
    return events().Bind(eventName, handler);
}

bool GlobalEventSystem::UnBind(std::string_view eventName, const EventObjectHandler& handler) {
    return events().UnBind(eventName, handler, true);
}

bool GlobalEventSystem::Fire(const BaseEvent& evt) {
    return events().Fire(evt);
}
