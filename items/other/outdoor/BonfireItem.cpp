/*
 * Loading and tapping both go through SetState, which switches the flames, the looping sound and
 * the place light together. It ignores a change to the state already held, so an off event is
 * fired only after the fire has been lit. The smoke and the sound of putting out belong to the tap
 * alone.
 */
#include "items/other/outdoor/BonfireItem.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {

constexpr float EFFECT_Z = -0.0004f;
constexpr float SMOKE_Z = -0.00001f;
constexpr float SMOKE_TIME = 3.0f;

}  // namespace

void BonfireItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    SetState(archiveData ? archiveData->state : static_cast<int>(State::Hide));
}

// The empty body replaces the base's click sound; the fire's own sounds come from QuicklyTouch and
// SetState.
void BonfireItem::PlayClickSound() {}

void BonfireItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (state == State::Hide) {
        SetState(static_cast<int>(State::Show));
        return;
    }
    SetState(static_cast<int>(State::Hide));
    AudioManager::Instance().PlaySound(AudioConst::FIRE_OUT, 0);
    const ItemData* row = itemData();
    // Once a fire has been spawned, the point already lies at EFFECT_Z, so the small extra offset
    // puts the smoke just in front of the flames.
    if (host::Transform* point = EfcPoint(); row && point && !row->dragEfc.empty())
        ItemPop::ShowEffect(row->dragEfc, point->position() + host::Vec3{0.0f, 0.0f, SMOKE_Z}, SMOKE_TIME);
}

void BonfireItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void BonfireItem::SetState(int val) {
    // A value other than Show counts as Hide, so an unexpected number in the record loads as an
    // unlit fire.
    const State next = val == static_cast<int>(State::Show) ? State::Show : State::Hide;
    if (next == state) return;
    state = next;
    const ItemData* row = itemData();
    if (state == State::Show) {
        ShowEffect();
        if (row && row->dragSound && !row->dragSound->empty() && !(*row->dragSound)[0].empty())
            PlayAudio((*row->dragSound)[0], true);
        float light = 0.0f;
        // Unreadable parameters cost only the light: the event below is still fired, so its
        // listeners learn that the fire is lit.
        if (row && !ScriptParams::Parse(row->scriptParams, light)) {
            Trace::LogWarning("bonfire " + ConfigId() + ": scriptParams \"" + row->scriptParams +
                                  "\" is not a light value, it adds none",
                              &object());
        }
        GlobalEventSystem::Fire(
            BaseEvent(GameEvent::OPEN_CLOSE_LAMP, std::vector<EventValue>{Index(), true, light}));
        return;
    }
    // The loop ends but the handle is kept, so the next lighting can use the same fire again.
    SetEffectLoop(effect.get(), false);
    RemoveAudioPlayer();
    GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, std::vector<EventValue>{Index(), false}));
}

void BonfireItem::ShowEffect() {
    const ItemData* row = itemData();
    if (!row || row->effect.empty()) return;
    // Spawned once; later lightings only restart the loop. If the point is missing, the handle
    // stays empty and the next lighting tries again.
    if (!effect) {
        host::Transform* point = EfcPoint();
        if (!point) return;
        host::Vec3 local = point->localPosition();
        local.z = EFFECT_Z;
        point->setLocalPosition(local);
        effect = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + row->effect);
        host::Transform* fire = effect.get();
        if (!fire) return;
        fire->setParent(point, false);
        // A pooled object may still carry the position and scale of its last use, so both are set
        // anew under this parent.
        fire->setLocalPosition({0.0f, 0.0f, 0.0f});
        fire->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    SetEffectLoop(effect.get(), true);
}

host::Transform* BonfireItem::EfcPoint() const {
    host::Transform* modelTrans = model.get();
    return modelTrans ? modelTrans->findChild("Efc") : nullptr;
}
