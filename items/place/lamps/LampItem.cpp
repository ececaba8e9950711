/*
 * Switches a lamp between off and on by tap and reports its light to the place. The tap and the
 * saved state both go through SetState, which stores the state first and then announces it if the
 * lamp has a light child and power and is outside the storage box. HadEletric announces power
 * changes of a lit lamp, and AfterFrameStep puts out a lamp that enters the box.
 */
#include "items/place/lamps/LampItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/lamps/LampLight.hpp"

namespace {

constexpr const char* LIGHT_CHILD = "Light";
// Just in front of the light.
constexpr float SWITCH_OFF_EFFECT_Z = -0.00001f;
constexpr float SWITCH_OFF_EFFECT_TIME = 2.0f;

}  // namespace

void LampItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) lightTrans = modelTrans->findChild(LIGHT_CHILD);
    // Has to come before SetState, which stays quiet for a lamp in the box.
    inStorageBox = LampLight::InStorageBox(*this);
    // A lamp saved lit in the storage box comes out of it dark.
    SetState(archiveData && !inStorageBox ? archiveData->state : static_cast<int>(State::Close));
}

void LampItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // inStorageBox goes in by reference and is updated on the step the lamp moves; a true result
    // means a lit lamp has just gone in.
    if (LampLight::GoesOutInBox(*this, inStorageBox, IsLit(), lightTrans && hadEletric, lightTrans.get()))
        state = State::Close;
}

void LampItem::PlayClickSound() {}

void LampItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (IsLit()) {
        LampLight::PlaySwitchSound(*this, 1, 2);
        ShowSwitchOffEffect();
        SetState(static_cast<int>(State::Close));
    } else {
        LampLight::PlaySwitchSound(*this, 0, 1);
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
    if (!lightTrans || !hadEletric || inStorageBox) return;
    LampLight::Announce(*this, lightTrans.get(), IsLit());
}

void LampItem::HadEletric(bool val) {
    if (val == hadEletric) return;
    hadEletric = val;
    // A dark lamp just remembers the new power value, and the next SetState takes it into account.
    if (!IsLit() || !lightTrans || inStorageBox) return;
    LampLight::Announce(*this, lightTrans.get(), hadEletric);
}

void LampItem::ShowSwitchOffEffect() {
    const ItemData* row = itemData();
    host::Transform* light = lightTrans.get();
    if (!row || row->effect.empty() || !light) return;
    const host::Vec3 at = light->position() + host::Vec3{0.0f, 0.0f, SWITCH_OFF_EFFECT_Z};
    ItemPop::ShowEffect(row->effect, at, SWITCH_OFF_EFFECT_TIME);
}
