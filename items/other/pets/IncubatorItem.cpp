#include "items/other/pets/IncubatorItem.hpp"

#include <cmath>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
// Hatching time of an egg whose row names none.
constexpr float DEFAULT_TIME = 60.0f;
// The light pulses between alpha 0.6 and 1.
constexpr float LIGHT_SPEED = 2.0f;
constexpr float LIGHT_ALPHA = 0.8f;
constexpr float LIGHT_PULSE = 0.2f;

float HatchTime(const BaseItem& egg) {
    const ItemData* row = egg.itemData();
    float seconds = 0.0f;
    if (!row || !ScriptParams::Parse(row->scriptParams, seconds) || seconds <= 0.0f) return DEFAULT_TIME;
    return seconds;
}

}  // namespace

void IncubatorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    hour = modelTrans->findChild("Hour");
    minute = modelTrans->findChild("Minute");
    spriteAssets = modelTrans->getComponent<SpriteAssets>();
    hourDigits_.Init(hour.get(), spriteAssets.get());
    minuteDigits_.Init(minute.get(), spriteAssets.get());
    placePoint = modelTrans->find("Platform/Point");
    host::Transform* back = backMask.get();
    host::Transform* light = back ? back->findChild("Light") : nullptr;
    incubatorLight = light ? light->getComponent<host::SpriteRenderer>() : nullptr;
    UpdateTime(0.0f);
}

bool IncubatorItem::CanPlaceOnPoint(BaseItem* item) {
    const host::Transform* point = placePoint.get();
    if (item && point && item->GetPosition().y < point->position().y) return false;
    return BaseItem::CanPlaceOnPoint(item);
}

bool IncubatorItem::CanPlaceItem(BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::PET_EGG;
}

bool IncubatorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                               bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (item->ScriptType() != ItemScriptTypeConst::PET_EGG) return true;
    auto* egg = dynamic_cast<PetEggItem*>(item);
    if (!egg) return true;
    incubateTimer = HatchTime(*egg);
    lightAphaAnimTimer = 0.0f;
    UpdateTime(incubateTimer);
    targetItem = egg;
    ShowLight(true);
    return true;
}

void IncubatorItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    incubateTimer = 0.0f;
    UpdateTime(0.0f);
    targetItem = nullptr;
    ShowLight(false);
}

void IncubatorItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (incubateTimer <= 0.0f) return;
    const float dt = object().world().time().deltaTime;
    incubateTimer -= dt;
    UpdateTime(incubateTimer);
    if (incubateTimer <= 0.0f) {
        incubateTimer = 0.0f;
        ShowLight(false);
        // The change releases the egg from here and puts the pet in its place.
        if (PetEggItem* egg = targetItem.get()) egg->CreatePet();
        return;
    }
    lightAphaAnimTimer += LIGHT_SPEED * dt;
    if (host::SpriteRenderer* light = incubatorLight.get())
        light->setColor({1.0f, 1.0f, 1.0f, LIGHT_ALPHA + LIGHT_PULSE * std::sin(lightAphaAnimTimer)});
}

void IncubatorItem::ShowLight(bool val) {
    if (host::SpriteRenderer* light = incubatorLight.get()) light->object().setActive(val);
}

void IncubatorItem::UpdateTime(float time) {
    const int seconds = static_cast<int>(std::ceil(time));
    if (seconds == lastUpdateNum) return;
    lastUpdateNum = seconds;
    hourVal = seconds / 60;
    minuteVal = seconds % 60;
    SetNumber(hourVal, hour.get());
    SetNumber(minuteVal, minute.get());
}

void IncubatorItem::SetNumber(int num, host::Transform* numTrans) {
    if (!numTrans) return;
    if (numTrans == hour.get()) {
        hourDigits_.SetNumber(num);
    } else if (numTrans == minute.get()) {
        minuteDigits_.SetNumber(num);
    }
}
