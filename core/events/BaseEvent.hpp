#pragma once
// An event: its name, the object that fired it and its parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class EventTarget;

// One value an event can carry: nothing, a number, a flag or a string.
using EventValue = std::variant<std::monostate, bool, int, std::uint32_t, float, std::string>;
// What an event carries: one value or an array of values.
using EventParameters =
    std::variant<std::monostate, bool, int, std::uint32_t, float, std::string, std::vector<EventValue>>;

// The number held by a value, whatever its numeric form; 0 for anything else.
float EventNumber(const EventValue& value);

class BaseEvent {
  public:
    explicit BaseEvent(std::string_view eventName) : eventName_(eventName) {}
    BaseEvent(std::string_view eventName, EventParameters parameters)
        : eventName_(eventName), parameters_(std::move(parameters)) {}

    const std::string& EventName() const { return eventName_; }
    const EventParameters& Parameters() const { return parameters_; }
    void SetParameters(EventParameters parameters) { parameters_ = std::move(parameters); }

    // The parameter as T, or null when it holds another form.
    template <class T>
    const T* Param() const {
        return std::get_if<T>(&parameters_);
    }
    // Element i of an array parameter, or null when there is no such element.
    const EventValue* ParamAt(std::size_t i) const {
        const auto* array = std::get_if<std::vector<EventValue>>(&parameters_);
        return array && i < array->size() ? &(*array)[i] : nullptr;
    }

    // The object that fired the event (or that its creator named); null once that object is gone, so a
    // handler that keeps the event never reads a destroyed sender.
    EventTarget* Sender() const { return senderAlive_.expired() ? nullptr : sender_; }
    void SetSender(EventTarget* sender);

  private:
    std::string eventName_;
    EventParameters parameters_;
    EventTarget* sender_ = nullptr;
    std::weak_ptr<const void> senderAlive_;
};
