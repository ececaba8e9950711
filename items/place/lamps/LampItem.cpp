#include "items/place/lamps/LampItem.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

constexpr const char* LIGHT_CHILD = "Light";
// Just in front of the light.
constexpr float SWITCH_OFF_EFFECT_Z = -0.00001f;
constexpr float SWITCH_OFF_EFFECT_TIME = 2.0f;

}  // namespace

void LampItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) lightTrans = modelTrans->findChild(LIGHT_CHILD);
    SetState(archiveData ? archiveData->state : static_cast<int>(State::Close));
}

void LampItem::PlayClickSound() {}

void LampItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (IsLit()) {
        PlaySwitchSound(1);
        ShowSwitchOffEffect();
        SetState(static_cast<int>(State::Close));
    } else {
        PlaySwitchSound(0);
        SetState(static_cast<int>(State::Open));
    }
}

void LampItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void LampItem::SetState(int val) {
    // Only the two switch positions exist; any other saved number reads as on, as a lamp that is not off.
    state = val == static_cast<int>(State::Close) ? State::Close : State::Open;
    if (!lightTrans || !hadEletric) return;
    ApplyLight(IsLit());
}

void LampItem::HadEletric(bool val) {
    if (val == hadEletric) return;
    hadEletric = val;
    if (!IsLit() || !lightTrans) return;
    ApplyLight(hadEletric);
}

void LampItem::ApplyLight(bool on) {
    VelTransform::SetObjectActive(lightTrans, on);
    std::vector<EventValue> payload{Index(), on};
    if (on) {
        // Read anew each time, in the invariant number format; a row without a number adds no light.
        float value = 0.0f;
        const ItemData* row = itemData();
        if (row && !ScriptParams::Parse(row->scriptParams, value)) {
            Trace::LogWarning("lamp " + ConfigId() + ": scriptParams \"" + row->scriptParams +
                                  "\" is not a light value, it adds none",
                              &object());
        }
        payload.emplace_back(value);
    }
    GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, std::move(payload)));
}

void LampItem::PlaySwitchSound(std::size_t entry) {
    const ItemData* row = itemData();
    const bool hasEntry = row && row->clickSound && row->clickSound->size() > entry;
    AudioManager::Instance().PlaySound(
        hasEntry ? (*row->clickSound)[entry] : std::string(AudioConst::LAMP_OPEN_CLOSE), 0);
}

void LampItem::ShowSwitchOffEffect() {
    const ItemData* row = itemData();
    host::Transform* light = lightTrans.get();
    if (!row || row->effect.empty() || !light) return;
    const host::Vec3 at = light->position() + host::Vec3{0.0f, 0.0f, SWITCH_OFF_EFFECT_Z};
    ItemPop::ShowEffect(row->effect, at, SWITCH_OFF_EFFECT_TIME);
}
