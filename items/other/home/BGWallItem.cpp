/*
 * Steps a background index by the button under the finger. TouchDown asks the step buttons for a
 * step, SetBG wraps the new index and swaps the sprite, and TouchUp releases the buttons. A touch
 * that yields step 0 leaves the background as it is and skips the click sound.
 */
#include "items/other/home/BGWallItem.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/TouchEventData.hpp"

void BGWallItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    btnLeft = modelTrans ? modelTrans->findChild("BtnLeft") : nullptr;
    btnRight = modelTrans ? modelTrans->findChild("BtnRight") : nullptr;
    buttons.Init(btnLeft.get(), btnRight.get());
    bg = modelTrans ? modelTrans->findChild("BG") : nullptr;
    spriteAssets = bg ? bg->getComponent<SpriteAssets>() : nullptr;
}

void BGWallItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    const int step = buttons.Press(object().world(), touchEventData.curPos);
    if (step == 0) return;
    SetBG(curBGIndex + step);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void BGWallItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    buttons.Release();
}

void BGWallItem::SetBG(int val) {
    if (val == curBGIndex) return;
    const int count = spriteAssets ? spriteAssets->GetSpriteCount() : 0;
    // Without backgrounds there is nothing to step through.
    if (count <= 0) return;
    // With 4 backgrounds, 0 - 1 becomes 3, and 3 + 1 = 4 becomes 0 on the next line.
    if (val < 0) val = count - 1;
    if (val >= count) val = 0;
    curBGIndex = val;
    host::SpriteRenderer* renderer = bg ? bg->getComponent<host::SpriteRenderer>() : nullptr;
    // A count above 0 proves that spriteAssets is set, so it is used here without a check.
    if (renderer) renderer->setSprite(spriteAssets->GetSprite(std::to_string(curBGIndex)));
}
