/*
 * Starts and stops the washing effect and sound as the door and the contents require. ResetState
 * checks once, so a machine loaded shut and full washes without a door movement. After that,
 * AfterFrameStep acts in the one frame in which a door movement ends.
 */
#include "items/place/appliances/WashingMachineItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "items/framework/ItemPop.hpp"

namespace {
constexpr host::Vec3 BLINK_OFFSET{0.0f, 0.2f, -0.0004f};
constexpr float BLINK_SECONDS = 3.0f;
}  // namespace

void WashingMachineItem::ResetState() {
    ContainerItem::ResetState();
    CheckIsWashing();
}

bool WashingMachineItem::HoldsSomething() const {
    return std::any_of(childItems.begin(), childItems.end(),
                       [](const host::Handle<BaseItem>& child) { return child.get(); });
}

void WashingMachineItem::CheckIsWashing() {
    if (HoldsSomething() && state == State::Close) {
        PlayDragEffect(0.0f, 0);
        AudioManager::Instance().PlayAudio(AudioConst::WASHING_MACHINE, true, GetAudioPlayer(true));
    } else {
        StopDragEffect();
        RemoveAudioPlayer();
    }
}

void WashingMachineItem::AfterFrameStep() {
    // The two tests of anim belong together: moving before the base step and static after it means
    // the door movement ended in this frame. Without this return, a resting machine would pass the
    // second test every frame.
    if (anim == Anim::Static) return;
    ContainerItem::AfterFrameStep();
    // Only the end of a door movement starts or ends a wash; an empty machine stays silent.
    if (anim != Anim::Static || !HoldsSomething()) return;
    if (state == State::Close) {
        CheckIsWashing();
        return;
    }
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    host::Transform* modelTrans = model.get();
    const host::Transform* anchor = modelTrans ? modelTrans->findChild("DragEfc") : nullptr;
    // Without the "DragEfc" child only the sparkle is left out; the sound plays and the wash still
    // ends.
    if (anchor) ItemPop::ShowEffect(EffectConst::BLINK_1, anchor->position() + BLINK_OFFSET, BLINK_SECONDS);
    StopDragEffect();
    RemoveAudioPlayer();
}
