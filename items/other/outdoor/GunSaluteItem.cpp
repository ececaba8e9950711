/*
 * Fires a cannon in two steps. The tap starts the shot animation and the wait; the frame step
 * notices that the animation has ended and then gives the bang, the firework and the smoke.
 * isPlayAnim links the two, so each shot gives one bang.
 */
#include "items/other/outdoor/GunSaluteItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {

// The firework outlasts the wait by this much.
constexpr float FIREWORK_EXTRA_TIME = 2.0f;
constexpr float SMOKE_TIME = 3.0f;

}  // namespace

void GunSaluteItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) anim = modelTrans->getComponent<FrameAnimation>();
    const ItemData* row = itemData();
    // An empty scriptParams is no error: the wait stays 0 and nothing is logged.
    if (row && !row->scriptParams.empty() && !ScriptParams::Parse(row->scriptParams, waitTime)) {
        Trace::LogWarning("salute cannon " + ConfigId() + ": scriptParams \"" + row->scriptParams +
                              "\" is not a wait in seconds, it waits none",
                          &object());
        waitTime = 0.0f;
    }
}

void GunSaluteItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // The wait runs from the tap, not from the bang, so it overlaps the animation.
    if (timer > 0.0f) timer -= object().world().time().deltaTime;
    FrameAnimation* shot = anim.get();
    if (!isPlayAnim || (shot && shot->isPlaying)) return;
    isPlayAnim = false;
    // Named through the base because this class's own override is empty and would stay silent.
    BaseItem::PlayQuicklyClickSound();
    const ItemData* row = itemData();
    if (!row) return;
    // With a wait of 3 the firework gets 3 + 2 = 5 seconds.
    ItemPop::ShowEffect(row->effect, ChildPosition("Efc"), waitTime + FIREWORK_EXTRA_TIME);
    ItemPop::ShowEffect(row->dragEfc, ChildPosition("EfcPoint"), SMOKE_TIME);
}

void GunSaluteItem::PlayDragEffect(float, int) {}

void GunSaluteItem::PlayQuicklyClickSound() {}

void GunSaluteItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    FrameAnimation* shot = anim.get();
    // Both must be over: after a wait of 3 and a 1 second animation the next shot is possible 3
    // seconds after the tap. A model without an animation cannot fire.
    if (!shot || shot->isPlaying || timer > 0.0f) return;
    timer = waitTime;
    shot->Play(false);
    isPlayAnim = true;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

host::Vec3 GunSaluteItem::ChildPosition(const char* name) const {
    host::Transform* modelTrans = model.get();
    host::Transform* child = modelTrans ? modelTrans->findChild(name) : nullptr;
    // A model without the named child shows the effect at the item's own position.
    return child ? child->position() : GetPosition();
}
