#pragma once
// An object that keeps named events with ordered handler lists and fires them.
#include <string>
#include <string_view>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventObjectHandler.hpp"
#include "core/events/IObject.hpp"

class IEventObject : public IObject {
  public:
    virtual bool Bind(std::string_view eventName, const EventObjectHandler& handler) = 0;
    virtual bool UnBind(std::string_view eventName, const EventObjectHandler& handler) = 0;
    virtual bool Fire(BaseEvent& evt) = 0;
    virtual bool HasEvent(std::string_view eventName) const = 0;
    virtual const std::string& Name() const = 0;
};
