/*
 * Keeps one number in step with its display: restoring and tapping both go through InitNumber,
 * which sets num and the digits together, so what PackData saves is what shows.
 */
#include "items/other/dispensers/CallNumberItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/dispensers/TwoDigits.hpp"

void CallNumberItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    TwoDigits::Init(*this, nums);
    InitNumber(archiveData ? archiveData->state : MIN_NUM);
}

void CallNumberItem::InitNumber(int val) {
    num = val < MIN_NUM || val > MAX_NUM ? MIN_NUM : val;
    nums.SetNumber(num);
}

void CallNumberItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // After 10 this passes 11, which is out of range and so becomes 1.
    InitNumber(num + 1);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void CallNumberItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(num));
}
