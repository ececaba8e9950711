/*
 * Opens and closes a tap whose outlet fills cups. SetState switches everything that belongs to the
 * running water together: outlet, stream, sound, effect and, on closing, the contact with cups. A
 * tap of the finger calls it at once and also starts the handle's turn, which AfterFrameStep
 * carries out. Loading calls SetState alone, so the handle is put at its angle without a turn.
 */
#include "items/place/bathroom/FaucetItem.hpp"

#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
constexpr float CLOSE_ANGLE = 0.0f;
// The handle turns in half a second.
constexpr float TURN_SPEED = 2.0f;
// The running water just in front of the tap.
constexpr float WATER_EFFECT_Z = -0.0004f;
}  // namespace

void FaucetItem::Init(std::shared_ptr<ItemArchiveData> data) {
    WaterDispenserItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    faucet = modelTrans ? modelTrans->findChild("Faucet") : nullptr;
    waterTrans = modelTrans ? modelTrans->findChild("Water") : nullptr;
    // Empty parameters keep the default angle without a warning; text that does not parse keeps it
    // with one.
    if (const ItemData* row = itemData(); row && !row->scriptParams.empty()) {
        int angle = 0;
        if (ScriptParams::Parse(row->scriptParams, angle)) {
            OPEN_ANGLE = static_cast<float>(angle);
        } else {
            Trace::LogWarning("tap " + ConfigId() + ": scriptParams \"" + row->scriptParams +
                              "\" is no whole angle; it opens to -90");
        }
    }
    // SetState returns early when the saved state is the current one, so the outlet is switched
    // off here and not left to that call.
    VelTransform::SetObjectActive(waterOutlet.get(), false);
    // Comes after the angle is read, because opening sets the handle to OPEN_ANGLE.
    if (archiveData) SetState(archiveData->state != 0 ? State::Open : State::Close);
}

void FaucetItem::SetState(State val) {
    if (val == state) return;
    state = val;
    const bool open = state == State::Open;
    // Cups fill only while the outlet is active; switching it off ends their contact with it.
    VelTransform::SetObjectActive(waterOutlet.get(), open);
    VelTransform::SetObjectActive(waterTrans.get(), open);
    if (host::Transform* handle = faucet.get()) handle->setRotation(open ? OPEN_ANGLE : CLOSE_ANGLE);
    if (open) {
        PlayAudio(AudioConst::WATER_2, true);
        // Named with its class because this class's own PlayDragEffect does nothing.
        BaseItem::PlayDragEffect(WATER_EFFECT_Z, 0);
    } else {
        RemoveAudioPlayer();
        StopDragEffect();
        EndFilling();
    }
}

void FaucetItem::EndFilling() {
    host::Transform* outlet = waterOutlet.get();
    if (!outlet || targetItems.empty()) return;
    // The cups under a closing tap leave its outlet now, not when the next contact update reports it.
    const ColliderData zone(outlet->getComponent<host::BoxCollider>(),
                            outlet->getComponent<ItemComponentTrigger>());
    // A copy, so the loop stays valid if a cup's exit handling changes targetItems.
    const std::vector<host::Handle<BaseItem>> cups = targetItems;
    for (const host::Handle<BaseItem>& cup : cups) {
        if (BaseItem* item = cup.get()) item->OnItemCompTriggerExit(zone);
    }
}

// Brings the stream back in line with the state if its active flag has come to differ. It runs
// every frame, also with the handle at rest, and switches only on a difference.
void FaucetItem::KeepStreamWithState() {
    host::Transform* stream = waterTrans.get();
    const bool open = state == State::Open;
    if (stream && stream->activeSelf() != open) VelTransform::SetObjectActive(stream, open);
}

// A call that lands here starts no effect; SetState is where the water effect begins.
void FaucetItem::PlayDragEffect(float, int) {}

void FaucetItem::QuicklyTouch(TouchEventData& touchEventData) {
    WaterDispenserItem::QuicklyTouch(touchEventData);
    // Taps during a turn change nothing here, so curVal and targetVal stay fixed until the handle
    // arrives.
    if (anim != Anim::Static) return;
    animTimer = 0.0f;
    if (state == State::Open) {
        anim = Anim::Close;
        curVal = OPEN_ANGLE;
        targetVal = CLOSE_ANGLE;
        // State, water and sound change at the tap; only the handle needs time, so a save during
        // the turn already holds the new state.
        SetState(State::Close);
    } else {
        anim = Anim::Open;
        curVal = CLOSE_ANGLE;
        targetVal = OPEN_ANGLE;
        SetState(State::Open);
    }
}

void FaucetItem::AfterFrameStep() {
    KeepStreamWithState();
    if (anim == Anim::Static) return;
    host::Transform* handle = faucet.get();
    if (!handle) {
        // Without a handle the turn ends here; left running, it would make QuicklyTouch turn down
        // every later tap.
        anim = Anim::Static;
        return;
    }
    animTimer += TURN_SPEED * object().world().time().deltaTime;
    // Opening to -90, the handle is at -45 after a quarter of a second, when animTimer is 0.5.
    handle->setRotation(MathUtil::Lerp(curVal, targetVal, animTimer));
    if (animTimer >= 1.0f) anim = Anim::Static;
}

void FaucetItem::PackData(JsonValue& obj) {
    WaterDispenserItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
