/*
 * Reads numbers out of event values and ties an event to its sender's lifetime.
 */
#include "core/events/BaseEvent.hpp"

#include "core/events/EventTarget.hpp"

float EventNumber(const EventValue& value) {
    if (const auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    if (const auto* u = std::get_if<std::uint32_t>(&value)) return static_cast<float>(*u);
    if (const auto* f = std::get_if<float>(&value)) return *f;
    // A bool ends up here too, so true gives 0, not 1.
    return 0.0f;
}

void BaseEvent::SetSender(EventTarget* sender) {
    sender_ = sender;
    senderAlive_ = sender ? sender->AliveToken() : std::weak_ptr<const void>();
}
