/*
 * Moves a liquid column between 0 and 1 for a short while after a tap. The tap draws a random
 * direction and stretch length; each frame then shifts the column, and every finished stretch
 * hands over to one the other way until the wobble time is used up. The column rests where it
 * stopped. After loading, height changes pass through one clamped setter that also updates the
 * sprite, so the stored level and the picture agree.
 */
#include "items/medical/exam/ThermometerBItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/framework/LiquidFill.hpp"

namespace {
constexpr float WOBBLE_TIME = 2.0f;
// Shortest and longest stretch in one direction, in seconds. At SPEED 0.5 a stretch moves the
// column by about 0.15 to 0.3 of its height.
constexpr float CHANGE_MIN = 0.3f;
constexpr float CHANGE_MAX = 0.6f;
// Column heights per second.
constexpr float SPEED = 0.5f;
// Saved as the distance from half full, so a new thermometer starts half full.
constexpr float SAVED_FROM = 0.5f;
}  // namespace

void ThermometerBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* fill = model ? model->findChild("WaterFill") : nullptr;
    waterSprite = fill ? fill->getComponent<host::SpriteRenderer>() : nullptr;
    const float saved = archiveData ? archiveData->floatParam1 : 0.0f;
    fillAmount = std::clamp(saved + SAVED_FROM, 0.0f, 1.0f);
    LiquidFill::Init(waterSprite.get(), fillAmount);
}

void ThermometerBItem::SetFillAmount(float val) {
    fillAmount = std::clamp(val, 0.0f, 1.0f);
    LiquidFill::SetFill(waterSprite.get(), fillAmount);
}

void ThermometerBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // A tap during a wobble does not lengthen it.
    if (anim != Anim::Static) return;
    animTimer = 0.0f;
    anim = Anim::Change;
    changeTimer = object().world().random().range(CHANGE_MIN, CHANGE_MAX);
    isAdd = object().world().random().range(0, 2) == 0;
}

void ThermometerBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim != Anim::Change) return;
    if (animTimer < WOBBLE_TIME) {
        const float dt = object().world().time().deltaTime;
        animTimer += dt;
        if (changeTimer > 0.0f) {
            changeTimer -= dt;
            SetFillAmount(fillAmount + (isAdd ? SPEED : -SPEED) * dt);
            // The clamp in SetFillAmount lands exactly on 0 or 1, so plain equality catches both
            // ends. The column turns round there at once instead of resting until its stretch runs
            // out.
            if (changeTimer <= 0.0f || fillAmount == 1.0f || fillAmount == 0.0f) NewChange();
        }
    }
    if (animTimer >= WOBBLE_TIME) {
        animTimer = 0.0f;
        anim = Anim::Static;
    }
}

void ThermometerBItem::NewChange() {
    changeTimer = object().world().random().range(CHANGE_MIN, CHANGE_MAX);
    isAdd = !isAdd;
}

void ThermometerBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(fillAmount - SAVED_FROM));
}
