#pragma once
// Touch and key input of the frame. Sources (scripts in headless runs, the window later) queue raw
// events; the frame loop samples them once at the start of each frame into the frame's touch list.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/core/math.hpp"

namespace host {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// One finger in this frame. Positions are screen pixels, origin at the lower left, y upwards.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : std::uint8_t { Left, Right, Up, Down };

class Input {
  public:
    Input();

    // --- the frame's view
    // Touches in the order their fingers went down; a finger held still reads Stationary every frame,
    // a lifted one reads Ended (or Cancelled) for exactly one frame.
    std::span<const Touch> touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    bool keyHeld(Key key) const { return keys_[static_cast<std::size_t>(key)]; }

    // --- sources (the desktop mouse is finger 0)
    void press(int fingerId, Vec2 position);
    void move(int fingerId, Vec2 position);
    void release(int fingerId, Vec2 position);
    void cancel(int fingerId);
    void setKey(Key key, bool held);
    // Forgets every finger and queued event (focus loss of the window).
    void clear();

    // Called by the frame loop: turns the queued events into this frame's touch list. A finger changes
    // phase at most once per frame, so a press and release queued together span two frames.
    void sample();

  private:
    Touch* find(int fingerId);
    enum class EventType : std::uint8_t { Press, Move, Release, Cancel };
    struct Event {
        EventType type;
        int fingerId;
        Vec2 position;
    };
    std::vector<Event> queue_;
    std::vector<Event> held_;
    std::vector<Touch> touches_;
    std::vector<Event> scratch_;
    std::vector<int> changed_;
    std::array<bool, 4> keys_{};
};

}  // namespace host
