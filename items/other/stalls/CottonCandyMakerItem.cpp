/*
 * Empty overrides swallow the base's drag effect and sound; the cotton-candy calls name the
 * BaseItem versions directly, since an unqualified call would land in the empty ones.
 */
#include "items/other/stalls/CottonCandyMakerItem.hpp"

namespace {
// Just in front of the machine.
constexpr float WORK_EFFECT_Z = -0.0004f;

}  // namespace

void CottonCandyMakerItem::PlayDragEffect(float, int) {}

void CottonCandyMakerItem::PlayDragSound() {}

void CottonCandyMakerItem::StopDragEffect() {}

void CottonCandyMakerItem::PlayCottonCandyEfc() {
    BaseItem::PlayDragEffect(WORK_EFFECT_Z, 0);
    BaseItem::PlayDragSound();
}

void CottonCandyMakerItem::StopCottonCandyEfc() {
    BaseItem::StopDragEffect();
    StopDragSound();
}
