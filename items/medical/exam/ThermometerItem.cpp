/*
 * Keeps a list of the characters and pets being touched and shows a whole-number reading while
 * that list is not empty. Contact events add and remove targets: characters come in through their
 * component zones, pets through their item contact. The first target draws a fresh reading, and
 * the frame step then nudges it at a fixed period. Both go through SetNumber, which stores the
 * value for saving and redraws the digits.
 */
#include "items/medical/exam/ThermometerItem.hpp"

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace {
// Just in front of the thermometer's face.
constexpr float NUM_Z = -0.00001f;
constexpr float DRIFT_PERIOD = 0.2f;

bool MeasuresAt(ItemComponentTrigger::Type type) {
    using T = ItemComponentTrigger::Type;
    return type == T::Mouth || type == T::Body || type == T::Face || type == T::Head || type == T::LeftHand ||
           type == T::RightHand;
}
}  // namespace

void ThermometerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    numTrans = modelTrans ? modelTrans->findChild("Num") : nullptr;
    VelTransform::SetLocalZ(numTrans.get(), NUM_Z);
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    // The digit display must be set up before the line below can draw a saved reading on it.
    numRenders.Init(numTrans.get(), spriteAssets.get());
    // A new thermometer keeps the digits its template shows.
    if (archiveData && archiveData->state != 0) SetNumber(archiveData->state, numTrans.get());
}

void ThermometerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (targetItems.empty()) return;
    timer += object().world().time().deltaTime;
    // The timer restarts from zero after a step, so the reading changes at most once in a frame,
    // however long that frame was.
    if (timer <= DRIFT_PERIOD) return;
    timer = 0.0f;
    host::Random& random = object().world().random();
    // The clamp holds the drift inside the limits: at 36 a step of -1 gives 35 and is pulled back
    // to 36.
    SetNumber(std::clamp(temprature + random.range(-1, 2), MIN_TEMPATURE, MAX_TEMPATURE), numTrans.get());
}

void ThermometerItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    BaseItem* owner = collData.item.get();
    const ItemComponentTrigger* zone = collData.trigger.get();
    if (!owner || !zone || owner->ScriptType() != ItemScriptTypeConst::CHARACTER || !MeasuresAt(zone->type))
        return;
    AddTarget(owner);
}

void ThermometerItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    BaseItem* item = collData.item.get();
    if (item && item->ScriptType() == ItemScriptTypeConst::ANIMAL_B) AddTarget(item);
}

void ThermometerItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    const BaseItem* owner = collData.item.get();
    // Leaving any one zone of a character ends its measuring, even while another zone still touches.
    if (owner && collData.trigger && owner->ScriptType() == ItemScriptTypeConst::CHARACTER)
        RemoveTarget(owner);
}

void ThermometerItem::OnItemTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemTriggerExit(collData);
    const BaseItem* item = collData.item.get();
    if (item && item->ScriptType() == ItemScriptTypeConst::ANIMAL_B) RemoveTarget(item);
}

void ThermometerItem::AddTarget(BaseItem* item) {
    // A character touched at mouth and face sends two enter events but is listed once, so the
    // second zone does not restart the reading.
    if (std::ranges::any_of(targetItems, [item](const auto& target) { return target.get() == item; })) return;
    targetItems.emplace_back(item);
    // A second target joining the first leaves the reading and the drift timer as they are.
    if (targetItems.size() == 1) ResetTemperature();
}

void ThermometerItem::RemoveTarget(const BaseItem* item) {
    // Handles that no longer point to an item are swept out in the same pass, because only an
    // empty list stops the drift.
    std::erase_if(targetItems, [item](const auto& target) { return target.get() == item || !target; });
}

void ThermometerItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // The last reading stays on the display.
    targetItems.clear();
}

void ThermometerItem::ResetTemperature() {
    timer = 0.0f;
    SetNumber(object().world().random().range(MIN_TEMPATURE, MAX_TEMPATURE), numTrans.get());
}

// The value is stored whichever display is passed, but the digits are redrawn only when it is the
// thermometer's own one.
void ThermometerItem::SetNumber(int num, host::Transform* display) {
    temprature = num;
    if (display == numTrans.get()) numRenders.SetNumber(num);
}

void ThermometerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // This is still 0 when nothing was ever measured, and Init reads 0 as no saved reading.
    obj.Set(AttributeName::STATE, JsonValue(temprature));
}
