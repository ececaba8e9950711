/*
 * Keeps finger keys in a fixed table where the slot index is the id and the used flag alone says
 * whether a slot's key counts.
 */
#include "host/window/finger_map.hpp"

namespace host {

int FingerMap::press(std::int64_t key) {
    if (find(key) >= 0) return -1;
    for (int id = 0; id < kMaxFingers; ++id) {
        if (!used_[id]) {
            used_[id] = true;
            keys_[id] = key;
            return id;
        }
    }
    return -1;
}

int FingerMap::find(std::int64_t key) const {
    for (int id = 0; id < kMaxFingers; ++id) {
        if (used_[id] && keys_[id] == key) return id;
    }
    return -1;
}

int FingerMap::release(std::int64_t key) {
    const int id = find(key);
    // The old key stays in its slot, but find skips it while the flag is off.
    if (id >= 0) used_[id] = false;
    return id;
}

int FingerMap::count() const {
    int n = 0;
    for (bool used : used_) n += used ? 1 : 0;
    return n;
}

}  // namespace host
