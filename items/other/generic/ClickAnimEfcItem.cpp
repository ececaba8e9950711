/*
 * Plays a one-shot animation and effect on a tap, then ignores taps until both the animation and
 * the lock are over. Init reads the lock time from the row, QuicklyTouch starts the countdown and
 * AfterFrameStep runs it down.
 */
#include "items/other/generic/ClickAnimEfcItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
// The effect outlives the lock by this much.
constexpr float kEffectExtraTime = 2.0f;
}  // namespace

void ClickAnimEfcItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    // Zeroed first, so an item without a row has no lock beyond its animation.
    waitTime = 0.0f;
    if (row) ScriptParams::Parse(row->scriptParams, waitTime);
    host::Transform* modelTrans = model.get();
    anim = modelTrans ? modelTrans->getComponent<FrameAnimation>() : nullptr;
}

void ClickAnimEfcItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (timer > 0.0f) timer -= object().world().time().deltaTime;
}

void ClickAnimEfcItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    FrameAnimation* frames = anim.get();
    // The lock counts from the tap, not from the end of the animation, so the longer of the two
    // decides.
    if (!frames || frames->isPlaying || timer > 0.0f) return;
    timer = waitTime;
    // Rewinds first, so a replay does not start from the frame where the last one stopped.
    frames->GotoFirstFrame();
    frames->Play(false);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    const ItemData* row = itemData();
    const host::Transform* efc = model->find("Efc");
    // A lock of 3 seconds gives the effect 5.
    if (row && efc) ItemPop::ShowEffect(row->effect, efc->position(), waitTime + kEffectExtraTime);
}
