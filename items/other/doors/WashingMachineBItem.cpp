/*
 * Treats washing as the result of two facts: the door is closed and something is inside.
 * CheckIsWashing weighs them again after a state change, an attach or a release, and starts or
 * ends the sound and the shaking. The after-frame step gives a moving door to the container first,
 * so the machine judders only while the door is at rest.
 */
#include "items/other/doors/WashingMachineBItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/DepthSystem.hpp"
#include "items/framework/ItemPop.hpp"

namespace {
// Just in front of the door, past the front mask.
constexpr float EFFECT_Z = -0.001f;
constexpr float EFFECT_TIME = 3.0f;
}  // namespace

void WashingMachineBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ContainerItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* backMask = modelTrans ? modelTrans->findChild("BackMask") : nullptr;
    frameAnim = backMask ? backMask->getComponent<FrameAnimation>() : nullptr;
}

void WashingMachineBItem::SetState(int val) {
    // The container goes first because the two calls below read the state it leaves behind.
    ContainerItem::SetState(val);
    SetChildsVisible(state == State::Open);
    CheckIsWashing();
}

bool WashingMachineBItem::HoldsAny() const {
    // Empty handles are not counted, so a list that still has entries can nevertheless mean an
    // empty machine.
    return std::any_of(childItems.begin(), childItems.end(),
                       [](const host::Handle<BaseItem>& child) { return static_cast<bool>(child); });
}

void WashingMachineBItem::CheckIsWashing() {
    if (HoldsAny() && state == State::Close) {
        // Already washing: adding a second item must not start the sound again.
        if (isShake) return;
        isShake = true;
        PlayAudio(AudioConst::WASHING_MACHINE, true);
        return;
    }
    isShake = false;
    RemoveAudioPlayer();
    // The last judder may have left the model turned by a degree, so it is set straight.
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalRotation(0.0f);
}

bool WashingMachineBItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                     bool updatePosition) {
    const bool attached = ContainerItem::AttachItem(item, depthType, attachType, updatePosition);
    // A state change hides the load as a whole; an item that arrives while the door is already
    // closed has to be hidden by itself.
    if (attached && state == State::Close) item->SetVisible(false);
    CheckIsWashing();
    return attached;
}

void WashingMachineBItem::ReleaseAttachItem(BaseItem* item) {
    ContainerItem::ReleaseAttachItem(item);
    CheckIsWashing();
}

void WashingMachineBItem::AfterFrameStep() {
    if (anim != Anim::Static) {
        ContainerItem::AfterFrameStep();
        // The door was moving when this step began, so finding it Static now marks the one frame
        // in which it stops. That is why the effects show once for an opening and not on each
        // later frame.
        if (anim != Anim::Static || state != State::Open || !HoldsAny()) return;
        ShowCleanEffects();
        RemoveAudioPlayer();
        return;
    }
    if (!isShake) return;
    host::Transform* modelTrans = model.get();
    // A whole degree, -1 or 0: the machine judders while it washes.
    if (modelTrans) modelTrans->setLocalRotation(static_cast<float>(object().world().random().range(-1, 1)));
}

void WashingMachineBItem::ShowCleanEffects() {
    host::Transform* modelTrans = model.get();
    host::Transform* point = modelTrans ? modelTrans->findChild("Efc") : nullptr;
    if (!point) return;
    const float frontThickness = depthSystem ? depthSystem->frontThickness : 0.0f;
    // The offset grows with the front thickness: 0.02 gives -0.021, and without a depth system it
    // is just -0.001.
    const host::Vec3 at = point->position() + host::Vec3{0.0f, 0.0f, EFFECT_Z - frontThickness};
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    ItemPop::ShowEffect(EffectConst::BLINK_1, at, EFFECT_TIME);
    if (const ItemData* row = itemData()) ItemPop::ShowEffect(row->effect, at, EFFECT_TIME);
}
