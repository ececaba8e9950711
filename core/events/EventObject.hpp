#pragma once
// Base of managers, loaders, views, the controller and the model: named events, each with an ordered
// handler list.
#include <string>
#include <string_view>

#include "core/events/EventTable.hpp"
#include "core/events/EventTarget.hpp"
#include "core/events/IEventObject.hpp"

class EventObject : public IEventObject, public EventTarget {
  public:
    EventObject() : name("EventObject") {}
    explicit EventObject(std::string objectName) : name(std::move(objectName)) {}
    // An event object is an identity: its handlers and listeners refer to this very object.
    EventObject(const EventObject&) = delete;
    EventObject& operator=(const EventObject&) = delete;

    // Appends the handler; false (and no change) when an equal handler is already bound to the name or the
    // handler has no live target.
    bool Bind(std::string_view eventName, const EventObjectHandler& handler) override;
    // Removes the first equal handler; the name's list stays even when emptied.
    bool UnBind(std::string_view eventName, const EventObjectHandler& handler) override;
    // Sets the sender to this object and calls the handlers bound when the call began; false when the name
    // was never bound here, true otherwise (also for an emptied list).
    bool Fire(BaseEvent& evt) override;
    bool Fire(BaseEvent&& evt) { return Fire(evt); }
    // Whether the name was ever bound here, even if all its handlers were unbound since.
    bool HasEvent(std::string_view eventName) const override;
    const std::string& Name() const override { return name; }
    void Init() override {}
    // Forgets every event and the name.
    void Destroy() override;

  protected:
    EventTable events;
    std::string name;
};
