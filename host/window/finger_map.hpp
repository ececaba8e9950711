#pragma once
// Gives every finger that is down a small id (0..11), lowest free first, as the touch list expects.
#include <array>
#include <cstdint>

namespace host {

class FingerMap {
  public:
    static constexpr int kMaxFingers = 12;
    // The mouse's key: it takes finger 0 unless a touch holds it.
    static constexpr std::int64_t kMouseKey = INT64_MIN;

    // The new finger's id, or -1 when every id is taken or the key is already down.
    int press(std::int64_t key);
    // The id of a finger that is down, or -1.
    int find(std::int64_t key) const;
    // The freed id, or -1 when the key was not down.
    int release(std::int64_t key);
    // Calls visit(id) for every finger that is down, then forgets them all.
    template <class Visit>
    void releaseAll(Visit&& visit) {
        for (int id = 0; id < kMaxFingers; ++id) {
            if (used_[id]) visit(id);
            used_[id] = false;
        }
    }
    int count() const;

  private:
    std::array<std::int64_t, kMaxFingers> keys_{};
    std::array<bool, kMaxFingers> used_{};
};

}  // namespace host
