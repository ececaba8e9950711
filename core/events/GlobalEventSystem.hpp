#pragma once
// The game-wide event bus: the rules of an event object, no sender set, and a name whose list empties is
// removed.
#include <string_view>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventObjectHandler.hpp"

class EventTable;

class GlobalEventSystem {
  public:
    GlobalEventSystem() = delete;

    // Appends the handler; false when an equal handler is already bound to the name or its target is gone.
    static bool Bind(std::string_view eventName, const EventObjectHandler& handler);
    // Removes the first equal handler; the name goes when its list empties.
    static bool UnBind(std::string_view eventName, const EventObjectHandler& handler);
    // Calls the handlers bound when the call began, leaving the sender as its creator set it; false when
    // the name is not bound.
    static bool Fire(const BaseEvent& evt);

  private:
    static EventTable& events();
};
