/*
 * Links the wristband to the stand that its holder hangs on and drains that stand's bag while a
 * character wears it. Attaching to a character looks up the stand and, if there is one, cures the
 * character; each frame then asks the stand for a little liquid. Release clears the link. A drop
 * that does not end on a character sends the wristband back to its holder.
 */
#include "items/medical/infusion/InfusionBraceletItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/medical/infusion/InfusionSupportItem.hpp"

namespace {
// Of the frame time: a full bag lasts 20 s.
constexpr float DRAIN_PER_FRAME_TIME = 0.1f;
}  // namespace

InfusionSupportItem* InfusionBraceletItem::HolderStand() const {
    const BaseItem* holder = placeItem.get();
    BaseItem* stand = holder ? holder->parentItem.get() : nullptr;
    if (!stand || stand->ScriptType() != ItemScriptTypeConst::INFUSION_SUPPORT) return nullptr;
    return dynamic_cast<InfusionSupportItem*>(stand);
}

void InfusionBraceletItem::AfterFrameStep() {
    HadRopeItem::AfterFrameStep();
    UpdatePutBackAnim();
    if (!attachToCharacter || !support) return;
    // A holder taken off its stand no longer drains that stand's bag.
    if (HolderStand() != support.get()) {
        support = nullptr;
        return;
    }
    // A frame of 0.02 s asks for 0.002, and the bag takes half of that, 0.001 of its height.
    support->MinusBagFill(object().world().time().deltaTime * DRAIN_PER_FRAME_TIME);
}

void InfusionBraceletItem::ResetState() {
    BaseItem::ResetState();
    InitPlaceItem();
}

void InfusionBraceletItem::TouchUp(TouchEventData& touchEventData) {
    HadRopeItem::TouchUp(touchEventData);
    if (dynamic_cast<CharacterItem*>(parentItem.get())) {
        // A character has taken the wristband, so the pending return is cancelled and it stays on.
        needBack = false;
    } else {
        PutBackPlaceItem();
    }
}

void InfusionBraceletItem::CheckColls() {
    if (canAttach) HadRopeItem::CheckColls();
}

void InfusionBraceletItem::OnAttachItemComplete(bool updatePosition) {
    HadRopeItem::OnAttachItemComplete(updatePosition);
    auto* character = dynamic_cast<CharacterItem*>(parentItem.get());
    if (!character) return;
    attachToCharacter = true;
    support = HolderStand();
    // With the holder off a stand the wristband stays on the character but neither cures nor
    // drains. The stand is looked up only here, so hanging the holder up later starts nothing
    // until the wristband is attached again.
    if (!support) return;
    character->Cure();
    AudioManager::Instance().PlaySound(AudioConst::EMBED, 0);
}

void InfusionBraceletItem::OnReleaseAttachItem(BaseItem* oldParent) {
    HadRopeItem::OnReleaseAttachItem(oldParent);
    attachToCharacter = false;
    // Off the character it drains nothing, whatever it is given next.
    support = nullptr;
}

void InfusionBraceletItem::SetCanAttach(bool val) {
    canAttach = val;
    // Refusing drops also takes the wristband off a character who already wears it; allowing them
    // again does not put it back.
    if (!val && dynamic_cast<CharacterItem*>(parentItem.get())) PutBackPlaceItem();
}
