#include "host/core/input.hpp"

#include <algorithm>

namespace host {

Input::Input() {
    queue_.reserve(32);
    held_.reserve(32);
    touches_.reserve(16);
    changed_.reserve(16);
    scratch_.reserve(32);
}

void Input::press(int fingerId, Vec2 position) {
    queue_.push_back({EventType::Press, fingerId, position});
}
void Input::move(int fingerId, Vec2 position) {
    queue_.push_back({EventType::Move, fingerId, position});
}
void Input::release(int fingerId, Vec2 position) {
    queue_.push_back({EventType::Release, fingerId, position});
}
void Input::cancel(int fingerId) {
    queue_.push_back({EventType::Cancel, fingerId, {}});
}
void Input::setKey(Key key, bool held) {
    keys_[static_cast<std::size_t>(key)] = held;
}

void Input::clear() {
    queue_.clear();
    held_.clear();
    touches_.clear();
    keys_.fill(false);
}

Touch* Input::find(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::sample() {
    // Fingers lifted last frame are gone; the rest stand still until an event says otherwise.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    // Events held back last frame come first, then this frame's, in arrival order.
    scratch_.clear();
    scratch_.insert(scratch_.end(), held_.begin(), held_.end());
    scratch_.insert(scratch_.end(), queue_.begin(), queue_.end());
    held_.clear();
    queue_.clear();
    // changed_ lists the fingers whose later events wait for the next frame (to keep their order).
    changed_.clear();

    for (const Event& e : scratch_) {
        if (std::find(changed_.begin(), changed_.end(), e.fingerId) != changed_.end()) {
            held_.push_back(e);
            continue;
        }
        Touch* t = find(e.fingerId);
        const bool lifted = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled);
        auto holdBack = [&] {
            held_.push_back(e);
            changed_.push_back(e.fingerId);
        };
        switch (e.type) {
            case EventType::Press:
                if (lifted) {
                    holdBack();
                } else if (!t) {
                    touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
                } else if (t->phase == TouchPhase::Began) {
                    // A press of a finger already down is a move, which waits as the next one does.
                    if (!(t->position == e.position)) holdBack();
                } else if (!(t->position == e.position)) {
                    // A press of a finger already down is a move.
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                    t->phase = TouchPhase::Moved;
                }
                break;
            case EventType::Move:
                if (!t || lifted) break;
                if (t->phase == TouchPhase::Began) {
                    // The press is seen where the finger landed, so a quick grab takes what lies there;
                    // the move arrives as the next frame's.
                    holdBack();
                } else if (!(t->position == e.position)) {
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                    t->phase = TouchPhase::Moved;
                }
                break;
            case EventType::Release:
            case EventType::Cancel:
                if (!t || lifted) break;
                // The press must be seen for a frame before the release is.
                if (t->phase == TouchPhase::Began) {
                    holdBack();
                    break;
                }
                if (e.type == EventType::Release) {
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                }
                t->phase = e.type == EventType::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
                break;
        }
    }
}

}  // namespace host
