#pragma once
// The table from event name to its ordered handler list, with the bind, unbind and fire rules that event
// objects and the global bus share.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventObjectHandler.hpp"

class EventTable {
  public:
    // Appends the handler to the name's list (created if new); false when an equal handler is in it or the
    // handler's target is already gone.
    bool Bind(std::string_view eventName, const EventObjectHandler& handler);
    // Removes the first equal handler; false when the name or the handler is unknown. An emptied list stays
    // unless removeEmptied is set.
    bool UnBind(std::string_view eventName, const EventObjectHandler& handler, bool removeEmptied);
    // Calls every handler the name's list held when the call began, in bind order; false when the name has
    // no list. The table may change (or be destroyed) while handlers run.
    bool Fire(const BaseEvent& evt) const;
    bool Has(std::string_view eventName) const;
    void Clear() { lists_.clear(); }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using HandlerList = std::vector<EventObjectHandler>;

    std::unordered_map<std::string, HandlerList, NameHash, std::equal_to<>> lists_;
};
