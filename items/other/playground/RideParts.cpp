/*
 * Stores each part's starting position and places the parts relative to it.
 */
#include "items/other/playground/RideParts.hpp"

void RideParts::Add(host::Transform* part) {
    if (!part || count_ >= MAX_PARTS) return;
    parts_[count_] = part;
    origins_[count_] = part->localPosition();
    ++count_;
}

void RideParts::Offset(float x, float y) {
    for (int i = 0; i < count_; ++i) {
        if (host::Transform* part = parts_[i].get())
            part->setLocalPosition({origins_[i].x + x, origins_[i].y + y, origins_[i].z});
    }
}

void RideParts::SetSpringScaleY(host::Transform* spring, float y) {
    if (spring) spring->setLocalScale({1.0f, y, 1.0f});
}
