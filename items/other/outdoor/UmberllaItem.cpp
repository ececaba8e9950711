/*
 * Lets the way the umbrella is attached decide its look: attaching and releasing both end in
 * CheckState, which turns attachType into a state for SetState to show.
 */
#include "items/other/outdoor/UmberllaItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "items/framework/OpenCloseLooks.hpp"

void UmberllaItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    // Runs before the sound test, which looks at the resulting state and not at a change.
    CheckState();
    // A live hand-over opens it with a sound; a reload does so silently.
    if (state == State::Open && !updatePosition) AudioManager::Instance().PlaySound(AudioConst::UMBERLLA, 0);
}

void UmberllaItem::OnReleaseAttachItem(BaseItem*) {
    CheckState();
}

void UmberllaItem::CheckState() {
    const bool inHand = attachType == AttachType::LeftHandTake || attachType == AttachType::RightHandTake;
    SetState(static_cast<int>(inHand ? State::Open : State::Close));
}

void UmberllaItem::SetState(int val) {
    const State next = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    // A new umbrella is Close, so a first closing leaves the model alone.
    if (next == state) return;
    state = next;
    OpenCloseLooks::ShowUnder(model.get(), state == State::Open);
}
