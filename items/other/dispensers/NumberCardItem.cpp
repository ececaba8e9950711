/*
 * Stores a number and shows it, both in InitNumber, so that the saved num and the digits agree
 * once a number from 1 to 99 has been set.
 */
#include "items/other/dispensers/NumberCardItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/dispensers/TwoDigits.hpp"

namespace {
constexpr int kLargest = 99;
}  // namespace

void NumberCardItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    TwoDigits::Init(*this, nums);
    // 0 is what PackData writes for a card that never got a number.
    if (archiveData && archiveData->state != 0) InitNumber(archiveData->state);
}

void NumberCardItem::InitNumber(int val) {
    if (val < 1 || val > kLargest) return;
    num = val;
    nums.SetNumber(num);
}

void NumberCardItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(num));
}
