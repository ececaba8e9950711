/*
 * Runs a cup as a small state machine over one served zone. Entering an outlet or mouth stores the
 * zone in targetItem and sets the state; LatedUpdateFill then moves the level each frame, until
 * the cup is full or empty, leaves that zone or is released. RecoverNormal is the common way back
 * to idle. The liquid's current colour lives only in the sprite, which is where mixing and saving
 * read it.
 */
#include "items/place/cups/CupItem.hpp"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/LiquidFill.hpp"
#include "items/framework/WaterDispenserItem.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "items/place/pet/DrinkerMouth.hpp"

namespace {

// A drinking pet grows by this much for each unit drunk.
constexpr float PET_GROWTH_PER_DRINK = 5.0f;
// Keeps a full cup open to new colour: at level 1 a frame of 0.02 s has a share of about 0.0196,
// which is raised to about 0.03.
constexpr float MAX_OLD_SHARE = 0.97f;

using Zone = ItemComponentTrigger::Type;

// Drops the fraction, 149.9 becoming 149, and clamps before the cast, because converting a float
// outside the byte's range is undefined.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::trunc(value), 0.0f, 255.0f));
}

}  // namespace

void CupItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(data);
    const ItemData* row = itemData();
    if (row && row->scriptParams == "1") pour = false;
    // Virtual, so a derived vessel can set up its liquid differently; data is moved only here
    // because the base took its copy first.
    InitWater(std::move(data));
}

host::SpriteRenderer* CupItem::FindWaterSprite(host::Transform* root) {
    host::Transform* fill = root ? root->findChild("WaterFill") : nullptr;
    return fill ? fill->getComponent<host::SpriteRenderer>() : nullptr;
}

void CupItem::InitWater(std::shared_ptr<ItemArchiveData> data) {
    host::SpriteRenderer* sprite = FindWaterSprite(model.get());
    // Some models carry the liquid under the front mask, so that is searched when the model has
    // none.
    if (!sprite) sprite = FindWaterSprite(frontMask.get());
    waterSprite = sprite;
    if (sprite && data) {
        const Color32 c = data->bodyColor;
        sprite->setColor32(host::Color32{c.r, c.g, c.b, c.a});
    }
    fillAmount = data ? data->floatParam1 : 0.0f;
    LiquidFill::Init(sprite, fillAmount);
    needMixColor = true;
}

// Level and sprite change together here; writing fillAmount alone would leave the old level on
// screen.
void CupItem::SetFillAmount(float val) {
    fillAmount = val;
    LiquidFill::SetFill(waterSprite.get(), val);
}

// Stops exactly at 1, so isFull holds without a tolerance: 0.95 plus 0.1 gives 1.
void CupItem::AddFill(float val) {
    if (fillAmount < 1.0f) SetFillAmount(std::min(fillAmount + val, 1.0f));
}

void CupItem::MinusFill(float val) {
    if (fillAmount > 0.0f) SetFillAmount(std::max(fillAmount - val, 0.0f));
}

bool CupItem::CanAdd() {
    return fillAmount < 1.0f;
}

// For example, weights 0.75 and 0.25 give a share of 0.25, so a channel going from 100 towards 200
// becomes 125.
Color32 CupItem::MixColor(Color32 color1, Color32 color2, float fill1, float fill2) {
    const float sum = fill1 + fill2;
    // An empty cup in a frame of no time has nothing to weigh: the new colour is taken whole.
    const float share = sum > 0.0f ? fill2 / sum : 1.0f;
    // The old colour's weight (at most 97 %) is 1 - w2: moving from the old colour by w2 keeps an unchanged
    // colour exact, where two rounded products could truncate one step lower every frame.
    const float w2 = std::clamp(share, 1.0f - MAX_OLD_SHARE, 1.0f);
    auto mix = [w2](std::uint8_t a, std::uint8_t b) {
        return Channel(static_cast<float>(a) + w2 * (static_cast<float>(b) - static_cast<float>(a)));
    };
    return {mix(color1.r, color2.r), mix(color1.g, color2.g), mix(color1.b, color2.b), 255};
}

void CupItem::UpdateMixColor(Color32 color) {
    host::SpriteRenderer* sprite = waterSprite.get();
    if (!needMixColor || !sprite) return;
    const host::Color32 current = sprite->color32();
    // The new colour is weighed by the frame's time against a level that already holds this
    // frame's liquid. An empty cup after 0.02 s at an outlet is at 0.01, so the share is 0.02 /
    // 0.03 and the first frame takes two thirds of the outlet's colour.
    const Color32 mixed = MixColor({current.r, current.g, current.b, current.a}, color, fillAmount,
                                   object().world().time().deltaTime);
    sprite->setColor32(host::Color32{mixed.r, mixed.g, mixed.b, mixed.a});
}

bool CupItem::IsWaterDispenser(BaseItem* item) {
    return dynamic_cast<WaterDispenserItem*>(item) != nullptr;
}

void CupItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* zone = collData.trigger.get();
    BaseItem* owner = zone ? zone->owner.get() : nullptr;
    if (!zone || !owner) return;
    // A cup without room ignores an outlet, as an empty one ignores a mouth below; state and
    // target then stay as they were.
    if (zone->type == Zone::WaterOutlet && CanAdd()) {
        mixColor = owner->GetBodyColor();
        state = State::AddFill;
        // Must come before targetItem is overwritten, since it finds the outlet or mouth to let go
        // of through it.
        RemoveOldTarget();
        targetItem = zone;
        if (IsWaterDispenser(owner)) static_cast<WaterDispenserItem*>(owner)->AddTargetItem(this);
        AudioManager::Instance().PlayAudio(AudioConst::FRUIT_MACHINE, true, GetAudioPlayer(true));
    } else if (zone->type == Zone::Mouth && fillAmount > 0.0f) {
        state = State::MinusFill;
        RemoveOldTarget();
        targetItem = zone;
        DrinkerMouth::SetOpen(owner, true);
        if (pour) RotateToAngle(POUR_ANGLE);
        AudioManager::Instance().PlayAudio(AudioConst::DRINKING, true, GetAudioPlayer(true));
    }
}

void CupItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    // Leaving a zone that has since been replaced by another must not stop the one now served.
    if (collData.trigger && collData.trigger == targetItem) RecoverNormal();
}

void CupItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    RecoverNormal();
}

// The zone's type decides what is undone: a mouth is closed, while an outlet matters only if a
// dispenser has this cup registered.
void CupItem::RemoveOldTarget() {
    ItemComponentTrigger* zone = targetItem.get();
    BaseItem* owner = zone ? zone->owner.get() : nullptr;
    if (zone && owner) {
        if (zone->type != Zone::WaterOutlet) {
            DrinkerMouth::SetOpen(owner, false);
        } else if (IsWaterDispenser(owner)) {
            static_cast<WaterDispenserItem*>(owner)->RemoveTargetItem(this);
        }
    }
    targetItem.reset();
}

void CupItem::RecoverNormal() {
    state = State::Static;
    ItemComponentTrigger* zone = targetItem.get();
    if (BaseItem* owner = zone ? zone->owner.get() : nullptr) {
        if (IsWaterDispenser(owner)) {
            static_cast<WaterDispenserItem*>(owner)->RemoveTargetItem(this);
        } else {
            DrinkerMouth::SetOpen(owner, false);
            if (pour) RotateToAngle(0.0f);
        }
    }
    targetItem.reset();
    RemoveAudioPlayer();
}

void CupItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    LatedUpdateFill();
}

void CupItem::LatedUpdateFill() {
    const float dt = object().world().time().deltaTime;
    if (state == State::AddFill) {
        AddFill(FILL_SPEED * dt);
        UpdateMixColor(mixColor);
        if (isFull()) {
            // Empties targetItem first, so RecoverNormal skips its owner branch and only resets
            // the state and stops the sound.
            RemoveOldTarget();
            RecoverNormal();
        }
    } else if (state == State::MinusFill) {
        minusVal = FILL_SPEED * dt;
        MinusFill(minusVal);
        ItemComponentTrigger* zone = targetItem.get();
        if (zone && zone->type == Zone::Mouth) {
            // Only a pet grows; for other drinkers this is null. A frame of 0.02 s drinks 0.01 and
            // adds 0.05 to the growth time.
            if (AnimalBItem* pet = DrinkerMouth::Pet(zone->owner.get()))
                pet->AddGrowUpTime(PET_GROWTH_PER_DRINK * minusVal);
        }
        // Comes after the feeding, because RecoverNormal clears the target that the pet is found
        // through.
        if (fillAmount <= 0.0f) RecoverNormal();
    }
}

void CupItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    PackDetailData(obj);
}

// Without a sprite the colour is written as zeros. Alpha is not written.
void CupItem::PackDetailData(JsonValue& obj) {
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(fillAmount));
    const host::SpriteRenderer* sprite = waterSprite.get();
    const host::Color32 colour = sprite ? sprite->color32() : host::Color32{0, 0, 0, 0};
    obj.Set(AttributeName::BODY_COLOR_R, JsonValue(static_cast<int>(colour.r)));
    obj.Set(AttributeName::BODY_COLOR_G, JsonValue(static_cast<int>(colour.g)));
    obj.Set(AttributeName::BODY_COLOR_B, JsonValue(static_cast<int>(colour.b)));
}
