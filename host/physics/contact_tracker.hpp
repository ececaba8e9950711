#pragma once
// The bookkeeping of trigger contacts: which collider pairs overlap, which started or ended since the
// last pass, and the queue of events delivered after the physics step.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/physics/contact.hpp"

namespace host {

// One participant as it was when its contact changed, with the objects that will be told.
struct ContactSnapshot {
    Handle<BoxCollider> collider;
    Handle<Object> object;
    Handle<Object> parent;
    int layer = 0;
    // Creation order of the collider: the delivery order.
    std::uint64_t serial = 0;
    std::uint32_t firstReceiver = 0;
    std::uint32_t receiverCount = 0;
};

// Events are delivered in the order they were queued, except that the changes of one pass are ordered
// among themselves: ends before starts, each by the creation order of the first and then the second
// collider of the pair (the earlier-created one is "first"). A pair's first collider's receivers hear of
// it before the second's. Events raised during delivery wait for the next delivery.
class ContactTracker {
  public:
    // --- the overlap pass: only the pairs of colliders that changed are looked at; the others stand.
    void beginPass() { ++pass_; }
    // An overlapping pair of collider slots found this pass, in either order; duplicates are fine.
    void addOverlap(std::uint32_t a, std::uint32_t b);
    // Every pair of a slot in `changedSlots` that was not found again this pass has ended; reports each
    // pair that ended, then each that started (entered), as changed(a, b, entered).
    template <class Changed>
    void finishPass(const std::vector<std::uint32_t>& changedSlots, Changed&& changed);
    // Forgets every pair of a slot that goes away, reporting each as ended, by ascending partner slot.
    template <class Ended>
    void forgetSlot(std::uint32_t slot, Ended&& ended);
    bool touching(std::uint32_t a, std::uint32_t b) const { return pairs_.contains(key(a, b)); }
    std::size_t pairCount() const { return pairs_.size(); }

    // --- events
    // A snapshot whose receivers are the collider's object and its ancestors up to `root` (inclusive);
    // no receivers when the collider or object is gone.
    ContactSnapshot describe(BoxCollider* collider, Object* root, int layer, std::uint64_t serial);
    void queue(bool entered, const ContactSnapshot& a, const ContactSnapshot& b);
    // Orders the events queued since `mark` (a value of pendingCount()).
    void orderSince(std::size_t mark);
    std::size_t pendingCount() const { return pending_.size(); }
    void deliver();

  private:
    struct Event {
        bool entered;
        ContactSnapshot first, second;
    };
    static std::uint64_t key(std::uint32_t a, std::uint32_t b);
    static std::uint32_t low(std::uint64_t pair) { return static_cast<std::uint32_t>(pair >> 32); }
    static std::uint32_t high(std::uint64_t pair) { return static_cast<std::uint32_t>(pair); }
    void unlink(std::uint32_t slot, std::uint32_t partner);
    void tell(const Event& event, const ContactSnapshot& to, const ContactSnapshot& other,
              const std::vector<Handle<Object>>& receivers);

    // Every overlapping pair, with the pass that last found it.
    std::unordered_map<std::uint64_t, std::uint64_t> pairs_;
    // The partners of each slot, so a changed or removed collider reaches its own pairs only.
    std::vector<std::vector<std::uint32_t>> partners_;
    std::uint64_t pass_ = 0;
    // Scratch of a pass and of a removal, kept to avoid allocating.
    std::vector<std::uint64_t> started_, ended_;
    std::vector<std::uint32_t> forgotten_;
    std::vector<Event> pending_, delivering_;
    std::vector<Handle<Object>> pendingReceivers_, deliveringReceivers_;
};

template <class Changed>
void ContactTracker::finishPass(const std::vector<std::uint32_t>& changedSlots, Changed&& changed) {
    ended_.clear();
    for (std::uint32_t slot : changedSlots) {
        if (slot >= partners_.size()) continue;
        for (std::uint32_t partner : partners_[slot]) {
            auto it = pairs_.find(key(slot, partner));
            // Stamped as well when it ends, so the partner's own walk does not end it twice.
            if (it->second == pass_) continue;
            it->second = pass_;
            ended_.push_back(it->first);
        }
    }
    for (std::uint64_t pair : ended_) {
        pairs_.erase(pair);
        unlink(low(pair), high(pair));
        unlink(high(pair), low(pair));
    }
    for (std::uint64_t pair : ended_) changed(low(pair), high(pair), false);
    for (std::uint64_t pair : started_) changed(low(pair), high(pair), true);
    started_.clear();
}

template <class Ended>
void ContactTracker::forgetSlot(std::uint32_t slot, Ended&& ended) {
    if (slot >= partners_.size() || partners_[slot].empty()) return;
    forgotten_.swap(partners_[slot]);
    partners_[slot].clear();
    std::sort(forgotten_.begin(), forgotten_.end());
    for (std::uint32_t partner : forgotten_) {
        pairs_.erase(key(slot, partner));
        unlink(partner, slot);
    }
    for (std::uint32_t partner : forgotten_) ended(std::min(slot, partner), std::max(slot, partner));
    forgotten_.clear();
}

}  // namespace host
