#include "items/medical/infusion/InfusionBagItem.hpp"

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/LiquidFill.hpp"
#include "items/medical/infusion/InfusionSupportItem.hpp"
#include "items/medical/infusion/LiquidTint.hpp"

namespace {
// Saved as what is missing from full, so a new bag starts full.
constexpr float SAVED_FROM = 1.0f;
// A bag drains at half the rate it is asked.
constexpr float DRAIN_SHARE = 0.5f;
}  // namespace

void InfusionBagItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    fillAmount = (archiveData ? archiveData->floatParam1 : 0.0f) + SAVED_FROM;
    waterSprite = InitTintedLiquid(*this);
    LiquidFill::Init(waterSprite.get(), fillAmount);
}

void InfusionBagItem::CheckColls() {
    // Over a copy: a stand taking the bag changes the contact lists.
    const std::vector<ColliderData> zones = itemCompColls;
    for (const ColliderData& contact : zones) {
        const ItemComponentTrigger* zone = contact.trigger.get();
        auto* stand = dynamic_cast<InfusionSupportItem*>(contact.item.get());
        if (!zone || zone->type != ItemComponentTrigger::Type::InfusionBagBox || !stand ||
            stand->ScriptType() != ItemScriptTypeConst::INFUSION_SUPPORT)
            continue;
        if (stand->ChangeInfusionBag(this)) return;
    }
    BaseItem::CheckColls();
}

void InfusionBagItem::MinusFillAmount(float val) {
    if (fillAmount > 0.0f) SetFillAmount(std::max(fillAmount - DRAIN_SHARE * val, 0.0f));
}

void InfusionBagItem::SetFillAmount(float val) {
    fillAmount = val;
    LiquidFill::SetFill(waterSprite.get(), val);
}

void InfusionBagItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(fillAmount - SAVED_FROM));
}
