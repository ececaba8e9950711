/*
 * Keeps one target hopping by starting a new bounce whenever the frame step finds it at rest.
 * Attaching an item makes it the target and restarts its time on the mat, and releasing that item
 * clears it. With no target the frame step does nothing beyond the base step.
 */
#include "items/other/playground/TrampolineItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/place/pet/AnimalBItem.hpp"

namespace {
// Seconds on the mat that slim a pet.
constexpr float SLIM_TIME = 2.0f;

}  // namespace

void TrampolineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* animTrans = modelTrans ? modelTrans->findChild("Anim") : nullptr;
    anim = animTrans ? animTrans->getComponent<FrameAnimation>() : nullptr;
}

bool TrampolineItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (item) {
        // A newcomer starts from zero, so time spent by the previous target does not count for it.
        stayTimer = 0.0f;
        targetItem = item;
    }
    return true;
}

void TrampolineItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // Another child leaving keeps the target hopping.
    if (item && targetItem.get() == item) targetItem = nullptr;
}

void TrampolineItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    BaseItem* target = targetItem.get();
    if (!target) return;
    // At rest means the last hop is over; mat and sound start with the new hop, not on each frame.
    if (target->IsStatic()) {
        target->StartBounce();
        if (FrameAnimation* mat = anim.get()) mat->Play(false);
        AudioManager::Instance().PlaySound(AudioConst::TRAMPOLINE_1, 0);
    }
    stayTimer += object().world().time().deltaTime;
    if (stayTimer < SLIM_TIME) return;
    // Reset before the type test, so the count starts again for whatever target is on the mat.
    stayTimer = 0.0f;
    if (target->ScriptType() != ItemScriptTypeConst::ANIMAL_B) return;
    if (auto* pet = dynamic_cast<AnimalBItem*>(target)) pet->TurnToThin();
}
