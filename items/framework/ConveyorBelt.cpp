/*
 * Shifts the slats to a given travel and carries items by the same step. Carry uses the difX left
 * by the latest MoveTo, so MoveTo has to run first.
 */
#include "items/framework/ConveyorBelt.hpp"

#include <algorithm>

bool ConveyorBelt::Init(const host::Transform* belt) {
    lines.clear();
    if (!belt || belt->childCount() < 2) return false;
    for (std::size_t i = 0; i < belt->childCount(); ++i) lines.emplace_back(belt->child(i));
    startX = belt->child(0)->localPosition().x;
    endX = belt->child(belt->childCount() - 1)->localPosition().x;
    lengthX = endX - startX;
    // Five slats from 0 to 8 have four gaps, so the spacing is 2.
    perX = lengthX / static_cast<float>(lines.size() - 1);
    return true;
}

void ConveyorBelt::MoveTo(float fraction) {
    moveX = fraction * lengthX;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        host::Transform* line = lines[i].get();
        if (!line) continue;
        float x = startX + perX * static_cast<float>(i) + moveX;
        // One subtraction is enough for fractions from 0 to 1: at 0.25 the fourth of those slats
        // stands at 8 and stays, while the fifth reaches 10 and returns to 2.
        if (x > endX) x -= lengthX;
        line->setLocalX(x);
    }
    difX = moveX - lastX;
    lastX = moveX;
}

void ConveyorBelt::Carry(const std::vector<host::Handle<BaseItem>>& items, float maxX) const {
    for (const host::Handle<BaseItem>& item : items) {
        if (!item) continue;
        host::Object& object = item->object();
        object.setLocalX(std::min(object.localPosition().x + difX, maxX));
    }
}
