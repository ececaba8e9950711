#pragma once
// Clips the drawing of an object's descendants to its rectangle; pointers outside it miss them too.
#include "host/core/component.hpp"

namespace host::ui {

class RectMask2D final : public Copyable<RectMask2D> {
  public:
    RectMask2D() : Copyable(Calls::None) {}
    RectMask2D(const RectMask2D& other) = default;
};

}  // namespace host::ui
