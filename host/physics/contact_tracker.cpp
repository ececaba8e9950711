/*
 * Tracks which collider slots overlap and turns starts and ends into events for the receivers on
 * both sides. A pass stamps the pairs it finds through addOverlap, and finishPass then reports the
 * differences. Events made with describe() and queue() wait until deliver() hands them out.
 * Snapshots hold only a start index and a count into a shared receiver vector, so events and that
 * vector have to be swapped and cleared together.
 */
#include "host/physics/contact_tracker.hpp"

#include <algorithm>

#include "host/physics/box_collider.hpp"

namespace host {

// The smaller slot goes into the upper 32 bits, so (7, 3) and (3, 7) give the same key and low()
// reads back 3.
std::uint64_t ContactTracker::key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

void ContactTracker::addOverlap(std::uint32_t a, std::uint32_t b) {
    auto [it, added] = pairs_.try_emplace(key(a, b), pass_);
    it->second = pass_;
    // A known pair needs just the new stamp; going on would list the partners twice and report a
    // second start.
    if (!added) return;
    if (std::max(a, b) >= partners_.size()) partners_.resize(std::max(a, b) + 1);
    partners_[a].push_back(b);
    partners_[b].push_back(a);
    started_.push_back(it->first);
}

// The partner must be in the list. The last entry fills its gap, so removal moves no other entry
// but does not keep the order.
void ContactTracker::unlink(std::uint32_t slot, std::uint32_t partner) {
    std::vector<std::uint32_t>& list = partners_[slot];
    auto it = std::find(list.begin(), list.end(), partner);
    *it = list.back();
    list.pop_back();
}

ContactSnapshot ContactTracker::describe(BoxCollider* collider, Object* root, int layer,
                                         std::uint64_t serial) {
    ContactSnapshot snap;
    snap.collider = Handle<BoxCollider>(collider);
    snap.layer = layer;
    snap.serial = serial;
    snap.firstReceiver = static_cast<std::uint32_t>(pendingReceivers_.size());
    if (!collider) return snap;
    Object& object = collider->object();
    snap.object = object.handle();
    snap.parent = Handle<Object>(object.parent());
    // The walk ends at root; if root is null or not an ancestor, it runs to the topmost parent.
    for (Object* o = &object; o; o = o->parent()) {
        pendingReceivers_.push_back(o->handle());
        if (o == root) break;
    }
    snap.receiverCount = static_cast<std::uint32_t>(pendingReceivers_.size()) - snap.firstReceiver;
    return snap;
}

void ContactTracker::queue(bool entered, const ContactSnapshot& a, const ContactSnapshot& b) {
    // The lower serial becomes "first", whichever way round the caller passes the two.
    if (a.serial <= b.serial) {
        pending_.push_back({entered, a, b});
    } else {
        pending_.push_back({entered, b, a});
    }
}

void ContactTracker::orderSince(std::size_t mark) {
    // Events queued before the mark keep their places; only the tail is sorted.
    std::stable_sort(pending_.begin() + static_cast<std::ptrdiff_t>(mark), pending_.end(),
                     [](const Event& x, const Event& y) {
                         if (x.entered != y.entered) return !x.entered;
                         if (x.first.serial != y.first.serial) return x.first.serial < y.first.serial;
                         return x.second.serial < y.second.serial;
                     });
}

void ContactTracker::deliver() {
    // Swapped out before anyone is told, because a receiver may cause new events. Those go into
    // the emptied pending vectors and leave the ones being walked here unchanged.
    delivering_.swap(pending_);
    deliveringReceivers_.swap(pendingReceivers_);
    pending_.clear();
    pendingReceivers_.clear();
    for (const Event& event : delivering_) {
        tell(event, event.first, event.second, deliveringReceivers_);
        tell(event, event.second, event.first, deliveringReceivers_);
    }
    delivering_.clear();
    deliveringReceivers_.clear();
}

void ContactTracker::tell(const Event& event, const ContactSnapshot& to, const ContactSnapshot& other,
                          const std::vector<Handle<Object>>& receivers) {
    Contact contact{to.collider, other.collider, other.object, other.parent, other.layer};
    for (std::uint32_t r = 0; r < to.receiverCount; ++r) {
        // Walked by index and re-resolved: a receiver may add or destroy components as it is told.
        for (std::size_t c = 0;; ++c) {
            Object* object = receivers[to.firstReceiver + r].get();
            if (!object || c >= object->componentCount()) break;
            auto* receiver = dynamic_cast<ContactReceiver*>(object->component(c));
            if (!receiver) continue;
            if (event.entered) {
                receiver->onContactEnter(contact);
            } else {
                receiver->onContactExit(contact);
            }
        }
    }
}

}  // namespace host
