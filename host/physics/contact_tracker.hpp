#pragma once
// The bookkeeping of trigger contacts: which collider pairs overlap, which started or ended since the
// last pass, and the queue of events delivered after the physics step.
#include <algorithm>
#include <cstdint>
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
    // --- the overlap pass
    void beginPass() {
        found_.clear();
        kept_ = 0;
    }
    // Carries over the pairs of the last pass for which keep(a, b) holds.
    template <class Keep>
    void keepPairs(Keep&& keep) {
        for (std::uint64_t pair : pairs_) {
            if (keep(static_cast<std::uint32_t>(pair >> 32), static_cast<std::uint32_t>(pair)))
                found_.push_back(pair);
        }
        kept_ = found_.size();
    }
    // An overlapping pair of collider slots, in either order; duplicates are fine.
    void addOverlap(std::uint32_t a, std::uint32_t b);
    // Compares with the last pass and reports each pair that started (entered) or ended.
    template <class Changed>
    void finishPass(Changed&& changed);
    // Forgets every pair of a slot that goes away, reporting each as ended.
    template <class Ended>
    void forgetSlot(std::uint32_t slot, Ended&& ended);
    bool touching(std::uint32_t a, std::uint32_t b) const;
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
    void tell(const Event& event, const ContactSnapshot& to, const ContactSnapshot& other,
              const std::vector<Handle<Object>>& receivers);

    std::vector<std::uint64_t> pairs_;
    std::vector<std::uint64_t> found_;
    std::size_t kept_ = 0;
    std::vector<Event> pending_, delivering_;
    std::vector<Handle<Object>> pendingReceivers_, deliveringReceivers_;
};

template <class Changed>
void ContactTracker::finishPass(Changed&& changed) {
    // The kept pairs are in order already: only the new ones need sorting.
    auto kept = found_.begin() + static_cast<std::ptrdiff_t>(kept_);
    std::sort(kept, found_.end());
    std::inplace_merge(found_.begin(), kept, found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    // Both lists are sorted: one merge walk finds what ended and what started.
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < found_.size()) {
        if (j == found_.size() || (i < pairs_.size() && pairs_[i] < found_[j])) {
            changed(static_cast<std::uint32_t>(pairs_[i] >> 32), static_cast<std::uint32_t>(pairs_[i]),
                    false);
            ++i;
        } else if (i == pairs_.size() || found_[j] < pairs_[i]) {
            changed(static_cast<std::uint32_t>(found_[j] >> 32), static_cast<std::uint32_t>(found_[j]), true);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    pairs_.swap(found_);
}

template <class Ended>
void ContactTracker::forgetSlot(std::uint32_t slot, Ended&& ended) {
    std::size_t kept = 0;
    for (std::uint64_t pair : pairs_) {
        auto a = static_cast<std::uint32_t>(pair >> 32);
        auto b = static_cast<std::uint32_t>(pair);
        if (a == slot || b == slot) {
            ended(a, b);
        } else {
            pairs_[kept++] = pair;
        }
    }
    pairs_.resize(kept);
}

}  // namespace host
