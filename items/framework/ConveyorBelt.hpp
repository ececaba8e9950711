#pragma once
// A belt of slats: the children of a belt object, spaced evenly from the first to the last. Its travel is
// a fraction of its length: every slat moves along by it, wrapping past the last slat's place back to the
// start, and the items lying on the belt are carried by each step, up to a stop where they pile up.
#include <vector>

#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "items/framework/BaseItem.hpp"

class ConveyorBelt {
  public:
    // The slats, in child order.
    std::vector<host::Handle<host::Transform>> lines;
    // Local x of the first and of the last slat as built, the distance between them and the spacing.
    float startX = 0.0f;
    float endX = 0.0f;
    float lengthX = 0.0f;
    float perX = 0.0f;
    // The travel at the last step and at this one, and the step between them.
    float lastX = 0.0f;
    float moveX = 0.0f;
    float difX = 0.0f;

    // False (no slats kept, the belt never moves) without a belt or with fewer than two slats, which leave
    // no spacing.
    bool Init(const host::Transform* belt);
    // A new run starts from no travel.
    void Restart() { lastX = 0.0f; }
    // The slats at that fraction of the length, and the step since the last one.
    void MoveTo(float fraction);
    // Each item moves along by this step's travel, to at most maxX.
    void Carry(const std::vector<host::Handle<BaseItem>>& items, float maxX) const;
};
