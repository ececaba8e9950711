/*
 * Counts down an egg's hatching for the item class it is built on, with a two-part display and a
 * pulsing light. FindParts looks up the model's parts, SetIncubatorTimer starts or clears a count,
 * and StepCount advances it and reports the end. The displays change through UpdateTime, which
 * skips a second already shown.
 */
#include "items/other/pets/Incubation.hpp"

#include <cmath>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/ContainerItem.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
// Hatching time of an egg whose row names none.
constexpr float DEFAULT_TIME = 60.0f;
// The light pulses between alpha 0.6 and 1.
constexpr float LIGHT_SPEED = 2.0f;
constexpr float LIGHT_ALPHA = 0.8f;
constexpr float LIGHT_PULSE = 0.2f;

// A missing row, an unreadable time and a time of zero or less all give the default, so an egg's
// count starts above zero.
float HatchTime(const BaseItem& egg) {
    const ItemData* row = egg.itemData();
    float seconds = 0.0f;
    if (!row || !ScriptParams::Parse(row->scriptParams, seconds) || seconds <= 0.0f) return DEFAULT_TIME;
    return seconds;
}

}  // namespace

template <class Base>
void Incubation<Base>::FindParts(host::Transform* displayRoot) {
    // The base is a template parameter, so its members need this-> to be found.
    host::Transform* modelTrans = this->model.get();
    if (!modelTrans) return;
    hour = displayRoot ? displayRoot->findChild("Hour") : nullptr;
    minute = displayRoot ? displayRoot->findChild("Minute") : nullptr;
    spriteAssets = modelTrans->template getComponent<SpriteAssets>();
    hourDigits_.Init(hour.get(), spriteAssets.get());
    minuteDigits_.Init(minute.get(), spriteAssets.get());
    placePoint = modelTrans->find("Platform/Point");
    host::Transform* back = this->backMask.get();
    host::Transform* light = back ? back->findChild("Light") : nullptr;
    incubatorLight = light ? light->template getComponent<host::SpriteRenderer>() : nullptr;
    // A count shown before the displays were known is shown again.
    lastUpdateNum = -1;
    UpdateTime(incubateTimer);
}

template <class Base>
bool Incubation<Base>::CanPlaceOnPoint(BaseItem* item) {
    const host::Transform* point = placePoint.get();
    // An item held lower than the place point is refused; without a point the base alone decides.
    if (item && point && item->GetPosition().y < point->position().y) return false;
    return Base::CanPlaceOnPoint(item);
}

template <class Base>
bool Incubation<Base>::CanPlaceItem(BaseItem* item) {
    // Replaces the base rule rather than adding to it: an egg is accepted by its script type
    // alone, and null is refused.
    return item && item->ScriptType() == ItemScriptTypeConst::PET_EGG;
}

// A null egg clears the count, puts the light out and shows zero.
template <class Base>
void Incubation<Base>::SetIncubatorTimer(PetEggItem* egg) {
    incubateTimer = egg ? HatchTime(*egg) : 0.0f;
    lightAphaAnimTimer = 0.0f;
    targetItem = egg;
    ShowLight(egg != nullptr);
    UpdateTime(incubateTimer);
}

template <class Base>
bool Incubation<Base>::StepCount(float dt) {
    // An idle or finished count stops here, so the true below comes once per count, in the frame
    // that uses up the time.
    if (incubateTimer <= 0.0f) return false;
    incubateTimer -= dt;
    UpdateTime(incubateTimer);
    if (incubateTimer <= 0.0f) {
        incubateTimer = 0.0f;
        ShowLight(false);
        return true;
    }
    lightAphaAnimTimer += LIGHT_SPEED * dt;
    if (host::SpriteRenderer* light = incubatorLight.get())
        light->setColor({1.0f, 1.0f, 1.0f, LIGHT_ALPHA + LIGHT_PULSE * std::sin(lightAphaAnimTimer)});
    return false;
}

template <class Base>
void Incubation<Base>::ShowLight(bool val) {
    if (host::SpriteRenderer* light = incubatorLight.get()) light->object().setActive(val);
}

template <class Base>
void Incubation<Base>::UpdateTime(float time) {
    // Rounded up, so zero is not shown while time is left: 59.2 counts as 60 and reads 1 and 0.
    const int seconds = static_cast<int>(std::ceil(time));
    if (seconds == lastUpdateNum) return;
    lastUpdateNum = seconds;
    // The part called hour shows whole minutes and the one called minute the seconds left over:
    // 125 gives 2 and 5.
    hourVal = seconds / 60;
    minuteVal = seconds % 60;
    SetNumber(hourVal, hour.get());
    SetNumber(minuteVal, minute.get());
}

template <class Base>
void Incubation<Base>::SetNumber(int num, host::Transform* numTrans) {
    if (!numTrans) return;
    if (numTrans == hour.get()) {
        hourDigits_.SetNumber(num);
    } else if (numTrans == minute.get()) {
        minuteDigits_.SetNumber(num);
    }
}

// The method bodies live in this source file, so each base class in use needs its instantiation
// here; a further base without one would fail to link.
template class Incubation<BaseItem>;
template class Incubation<ContainerItem>;
