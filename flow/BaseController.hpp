#pragma once
// Base of the controller: an event object whose global-event bindings come before anything else.
#include "core/events/EventObject.hpp"

class BaseController : public EventObject {
  public:
    // A base constructor cannot reach the derived class's bindings, so each derived constructor calls
    // BindGlobalEvents as its first step.
    BaseController() : EventObject("BaseController") {}

    virtual void BindGlobalEvents() {}
};
