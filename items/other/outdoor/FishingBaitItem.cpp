/*
 * One fishing trip is a chain of timed steps: a tap starts it, and the frame step lowers the bait,
 * waits, makes the catch, waits again and raises the bait. The steps share animTimer, which goes
 * back to 0 at each handover. A tap during a trip, or while something still hangs on the bait,
 * starts nothing. Since the trip changes the bait's height, the resting height is kept apart in
 * originalY.
 */
#include "items/other/outdoor/FishingBaitItem.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/NumberFormat.hpp"
#include "host/core/world.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {

constexpr float STEP_TIME = 1.0f;
// The splash sound once the bait is this far down.
constexpr float SPLASH_AT = 0.6f;
constexpr ItemPop CATCH_POP{{0.0f, 0.4f, -0.0004f}, 1.0f, {0.0f, 0.2f, -0.0004f}, 3.0f};

}  // namespace

void FishingBaitItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    originalY = archiveData ? archiveData->y : GetPosition().y;
}

void FishingBaitItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim == Anim::None) return;
    animTimer += object().world().time().deltaTime;
    // The share of the current step that is done, held at 1 so that a long frame cannot carry the
    // bait past its end height.
    const float t = std::min(animTimer / STEP_TIME, 1.0f);
    switch (anim) {
        case Anim::Down:
            SetPositionY(MathUtil::Lerp(MAX_Y, MIN_Y, t));
            // This time test stays true for the rest of the descent, so the flag limits the splash
            // to one a trip.
            if (animTimer > SPLASH_AT && !isPlaySound) {
                isPlaySound = true;
                AudioManager::Instance().PlaySound(AudioConst::FISHING_ROD_1, 0);
            }
            if (t >= 1.0f) {
                anim = Anim::StayDown;
                animTimer = 0.0f;
            }
            break;
        case Anim::StayDown:
            if (t < 1.0f) break;
            anim = Anim::Create;
            animTimer = 0.0f;
            // The state has already moved on, so the catch is tried once a trip, and the bait
            // comes up even when nothing was made.
            Catch();
            break;
        case Anim::Create:
            if (t < 1.0f) break;
            anim = Anim::Up;
            animTimer = 0.0f;
            break;
        case Anim::Up:
            SetPositionY(MathUtil::Lerp(MIN_Y, MAX_Y, t));
            if (t >= 1.0f) {
                anim = Anim::None;
                animTimer = 0.0f;
            }
            break;
        case Anim::None:
            break;
    }
}

void FishingBaitItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    StartFishing();
}

void FishingBaitItem::ResetState() {
    BaseItem::ResetState();
    originalY = GetPosition().y;
    inWater = true;
    waterHeight = WATER_HEIGHT;
    SetShaderWaterHeight(WATER_HEIGHT);
    AddWaterLine();
}

void FishingBaitItem::AddWaterLine() {
    // A later reset finds the wave already there and adds no second one.
    if (waterLine) return;
    waterLine = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + EffectConst::WATER_WAVE);
    if (host::Transform* line = waterLine.get()) {
        // The wave is placed at the water height and not made a child of the bait, so it does not
        // follow the bait down.
        line->setPosition({GetPosition().x, WATER_HEIGHT, 0.0f});
        line->setLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// The height is set after the base has written its data, so a save in the middle of a trip keeps
// the resting height and not the moving one.
void FishingBaitItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // In the record's own number form, as the base writes the position.
    obj.Set(AttributeName::Y, JsonValue(NumberFormat::FormatFixed(originalY, 5)));
}

void FishingBaitItem::StartFishing() {
    if (anim != Anim::None || !childItems.empty()) return;
    // ProductMaker's rule: no createIds reads as the limit reached, so the catch never draws from an empty
    // list.
    if (ProductMaker::CanMake(*this)) {
        animTimer = 0.0f;
        anim = Anim::Down;
    } else {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
    }
    isPlaySound = false;
}

void FishingBaitItem::Catch() {
    // StartFishing asked this too, but about two seconds have passed since then and the number of
    // products may have changed.
    if (!ProductMaker::CanMake(*this)) return;
    const std::string* id = CreatePoint::RandomId(itemData());
    if (!id) return;
    const host::Vec3 at = GetPosition();
    BaseItem* fish = ItemScene().CreateItem(*id, {at.x, at.y}, 0);
    if (!fish) return;
    // The pop takes the position where the fish was made, before attaching it to the place point
    // can move it.
    CATCH_POP.Show(fish->GetPosition());
    AttachItem(fish, DepthType::Front, AttachType::PlacePoint, true);
    AddCreateItem(fish);
    if (depthSystem) depthSystem->SortBaseNode();
}
