/*
 * Replaces the cup's loading and saving of liquid so that only the level is handled and the
 * sprite's own colour stays.
 */
#include "items/place/cups/ColourlessCupItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/LiquidFill.hpp"

void ColourlessCupItem::InitWater(std::shared_ptr<ItemArchiveData> data) {
    waterSprite = FindWaterSprite(model.get());
    fillAmount = data ? data->floatParam1 : 0.0f;
    LiquidFill::Init(waterSprite.get(), fillAmount);
    // Makes UpdateMixColor return at once, whether an outlet or a kettle pours.
    needMixColor = false;
}

void ColourlessCupItem::PackDetailData(JsonValue& obj) {
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(fillAmount));
}
