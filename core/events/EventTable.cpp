#include "core/events/EventTable.hpp"

#include <algorithm>

namespace {

// Snapshots of every fire in progress, stacked: a nested fire appends its own after the outer one's and
// cuts back to where it began, so firing reuses one buffer instead of allocating a list per call.
std::vector<EventObjectHandler>& SnapshotStack() {
    thread_local std::vector<EventObjectHandler> stack;
    return stack;
}

// Cuts the stack back to where a fire began, also when a handler throws.
struct SnapshotScope {
    std::vector<EventObjectHandler>& stack;
    std::size_t begin;
    ~SnapshotScope() { stack.resize(begin); }
};

}  // namespace

bool EventTable::Bind(std::string_view eventName, const EventObjectHandler& handler) {
    // A handler without a live target could never run: nothing is bound.
    if (handler.Expired()) return false;
    auto found = lists_.find(eventName);
    if (found == lists_.end()) found = lists_.emplace(std::string(eventName), HandlerList()).first;
    HandlerList& list = found->second;
    // Handlers of destroyed targets can never run again; dropping them keeps lists short.
    std::erase_if(list, [](const EventObjectHandler& h) { return h.Expired(); });
    if (std::find(list.begin(), list.end(), handler) != list.end()) return false;
    list.push_back(handler);
    return true;
}

bool EventTable::UnBind(std::string_view eventName, const EventObjectHandler& handler, bool removeEmptied) {
    auto found = lists_.find(eventName);
    if (found == lists_.end()) return false;
    HandlerList& list = found->second;
    auto equal = std::find(list.begin(), list.end(), handler);
    if (equal == list.end()) return false;
    list.erase(equal);
    if (removeEmptied && list.empty()) lists_.erase(found);
    return true;
}

bool EventTable::Fire(const BaseEvent& evt) const {
    auto found = lists_.find(std::string_view(evt.EventName()));
    if (found == lists_.end()) return false;
    std::vector<EventObjectHandler>& stack = SnapshotStack();
    SnapshotScope scope{stack, stack.size()};
    const std::size_t count = found->second.size();
    stack.insert(stack.end(), found->second.begin(), found->second.end());
    // From here on neither this table nor its owner is touched: handlers may bind, unbind, fire again or
    // destroy the firing object. Each handler is moved out first because a nested fire may grow the stack.
    for (std::size_t i = 0; i < count; ++i) {
        const EventObjectHandler handler = std::move(stack[scope.begin + i]);
        handler.Invoke(evt);
    }
    return true;
}

bool EventTable::Has(std::string_view eventName) const {
    return lists_.find(eventName) != lists_.end();
}
