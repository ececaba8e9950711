/*
 * Adds a sound and an effect at the end of the container's opening animation.
 */
#include "items/other/doors/DishWasherItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "items/framework/ItemPop.hpp"

namespace {
constexpr host::Vec3 BLINK_OFFSET{0.0f, 0.5f, -0.0004f};
constexpr float BLINK_TIME = 3.0f;
}  // namespace

void DishWasherItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    ContainerItem::AfterFrameStep();
    // anim was not Static before the base step, so Static here means the door stopped in this very
    // frame; the sparkle thus shows once per opening.
    if (anim != Anim::Static || state != State::Open) return;
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    ItemPop::ShowEffect(EffectConst::BLINK_1, GetPosition() + BLINK_OFFSET, BLINK_TIME);
}
