/*
 * Shows an amount and runs the payment as a two-stage timer stepped once a frame. Both taps and
 * the count-down write through SetNumber, which keeps num and the display equal. A swipe only sets
 * the starting values; AfterFrameStep does the rest and frees the terminal for the next swipe.
 */
#include "items/place/shop/POSItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"

namespace {
constexpr int kLargestAmount = 999;
// The pause runs 1 / 4 s.
constexpr float kPauseSpeed = 4.0f;
}  // namespace

void POSItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    numTrans = modelTrans ? modelTrans->findChild("Num") : nullptr;
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    numRenders.Init(numTrans.get(), spriteAssets.get());
}

void POSItem::SetNumber(int val) {
    // The clamp keeps the number within three places.
    num = std::clamp(val, 0, kLargestAmount);
    numRenders.SetNumber(num);
}

void POSItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // A running payment keeps counting and overwrites this on its next frame.
    SetNumber(host::random().range(MIN_NUM, MAX_NUM));
}

void POSItem::SwipingCard() {
    if (isPlayAnim) return;
    animStage = 0;
    // The count-down starts from this amount even if a tap changes num meanwhile.
    originalNum = num;
    isPlayAnim = true;
    animTimer = 0.0f;
    AudioManager::Instance().PlaySound(AudioConst::POS, 0);
}

void POSItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    const float dt = object().world().time().deltaTime;
    if (animStage == 0) {
        // At 0.05 s a frame this adds 0.2, so the pause ends after about five frames.
        animTimer += kPauseSpeed * dt;
        if (animTimer >= 1.0f) {
            animStage = 1;
            animTimer = 0.0f;
        }
        return;
    }
    animTimer += dt;
    if (animTimer < 1.0f) {
        const float from = static_cast<float>(originalNum);
        // The fraction is cut off: from 200, a timer of 0.25 shows 150; from 1, the first step
        // already shows 0.
        SetNumber(static_cast<int>(from + (0.0f - from) * animTimer));
        return;
    }
    // The interpolation stops short of 1, so the exact zero is set here.
    SetNumber(0);
    animStage = 0;
    animTimer = 0.0f;
    isPlayAnim = false;
}
