#pragma once
// Alpha of a whole UI subtree, and whether that subtree takes pointers.
#include "host/core/component.hpp"
#include "host/render/color.hpp"

namespace host::ui {

class CanvasGroup final : public Copyable<CanvasGroup> {
  public:
    CanvasGroup() : Copyable(Calls::None) {}
    CanvasGroup(const CanvasGroup& other) = default;

    // Multiplies the alpha of everything drawn below; clamped to 0..1.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = Color::clamp01(alpha); }
    // False lets pointers pass through the subtree to whatever lies beneath.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
};

}  // namespace host::ui
