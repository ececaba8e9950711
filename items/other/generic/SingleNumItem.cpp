/*
 * Shows curNum as a sprite picked by the digit's decimal name. Loading and presses both go through
 * SetNumber, which brings the number into 0 to 9 before storing it, so PackData writes a valid
 * digit.
 */
#include "items/other/generic/SingleNumItem.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"

void SingleNumItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    host::Transform* num = modelTrans ? modelTrans->find("Num") : nullptr;
    numSprite = num ? num->getComponent<host::SpriteRenderer>() : nullptr;
    // Both handles must be set by now, because SetNumber draws through them.
    SetNumber(archiveData ? archiveData->state : 0);
}

void SingleNumItem::SetNumber(int num) {
    // A damaged record may hold a negative digit: it shows 0 like one too large.
    curNum = num >= 0 && num < 10 ? num : 0;
    host::SpriteRenderer* renderer = numSprite.get();
    const SpriteAssets* digits = spriteAssets.get();
    // Without a renderer or sprites the digit still counts and is saved.
    if (renderer && digits) renderer->setSprite(digits->GetSprite(std::to_string(curNum)));
}

void SingleNumItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // A press on 9 passes 10, which SetNumber turns into 0.
    SetNumber(curNum + 1);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void SingleNumItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(curNum));
}
