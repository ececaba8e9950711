/*
 * Hands out numbered cards and tracks which numbers are taken. CreateNumberCard takes the lowest
 * number not in createNumList, ReleaseAttachItem prints the next card once one leaves, and
 * RemoveCreateItem frees a number again. ResetState first rebuilds the list from the linked cards
 * and only then prints, since printing from a stale list could skip a free number.
 */
#include "items/other/dispensers/QueuingMachineItem.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/dispensers/NumberCardItem.hpp"

namespace {
constexpr int kNumbers = 10;

bool IsCard(const ItemArchiveData& record) {
    return record.itemData && record.itemData->scriptType == ItemScriptTypeConst::NUMBER_CARD;
}

// The number of a card saved in another place (or travelling), by its archive index.
std::optional<int> SavedCardNumber(std::uint32_t index) {
    const SceneModel& model = SceneModel::Instance();
    auto inList = [index](const SceneModel::List& list) -> std::optional<int> {
        if (!list) return std::nullopt;
        for (const std::shared_ptr<ItemArchiveData>& record : *list) {
            // The index alone is not enough: the record must also be a card, since state means
            // something else for other items, such as open or closed for ContainerBItem.
            if (record && record->index == index && IsCard(*record)) return record->state;
        }
        return std::nullopt;
    };
    for (const auto& [mapId, list] : model.mapsData) {
        if (std::optional<int> found = inList(list)) return found;
    }
    for (const SceneModel::List* list :
         {&model.storageboxData, &model.elevatorData, &model.estateCarData, &model.cableCarData}) {
        if (std::optional<int> found = inList(*list)) return found;
    }
    return std::nullopt;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}
}  // namespace

QueuingMachineItem::QueuingMachineItem() : numList(kNumbers) {
    std::iota(numList.begin(), numList.end(), 1);
}

void QueuingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (archiveData && archiveData->intList) createNumList = *archiveData->intList;
}

void QueuingMachineItem::ResetState() {
    BaseItem::ResetState();
    RebuildNumbersInUse();
    CreateNumberCard();
}

// Replaces createNumList, including what Init copied from the save, by the numbers of the cards in
// createIndexs. Without archive data the list is left as it is.
void QueuingMachineItem::RebuildNumbersInUse() {
    if (!archiveData) return;
    createNumList.clear();
    for (std::uint32_t index : archiveData->createIndexs) {
        std::optional<int> number;
        // A live item is asked first; the saved places are searched only when the scene has no
        // item with this index.
        if (BaseItem* live = ItemScene().GetItem(index)) {
            if (auto* card = dynamic_cast<NumberCardItem*>(live)) number = card->GetNum();
        } else {
            number = SavedCardNumber(index);
        }
        // Drops the 0 of an unnumbered card, numbers above 10 and repeats, so a number stands in
        // the list once at most.
        if (number && Contains(numList, *number) && !Contains(createNumList, *number))
            createNumList.push_back(*number);
    }
}

void QueuingMachineItem::CreateNumberCard() {
    const ItemData* row = itemData();
    if (!row || !row->createIds || row->createIds->empty() || !childItems.empty()) return;
    // With createNumList at 1, 2 and 4 this finds 3; with all ten numbers taken no card is
    // printed.
    auto free = std::ranges::find_if(numList, [this](int n) { return !Contains(createNumList, n); });
    if (free == numList.end()) return;
    const int n = *free;
    const host::Vec3 at = CreatePoint::Position(*this);
    BaseItem* card = ItemScene().CreateItem(row->createIds->front(), at.xy(), 0);
    if (!card) return;
    if (card->ScriptType() == ItemScriptTypeConst::NUMBER_CARD) {
        if (auto* numbered = dynamic_cast<NumberCardItem*>(card)) numbered->InitNumber(n);
        createNumList.push_back(n);
    }
    AddCreateItem(card);
    AttachItem(card, DepthType::Front, AttachType::Place, false);
}

void QueuingMachineItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    if (!item || item->ScriptType() != ItemScriptTypeConst::NUMBER_CARD) return;
    if (auto* card = dynamic_cast<NumberCardItem*>(item)) std::erase(createNumList, card->GetNum());
}

void QueuingMachineItem::ReleaseAttachItem(BaseItem* item) {
    // CreateNumberCard does nothing while childItems holds a card, so the base class must let go
    // of the taken one first.
    BaseItem::ReleaseAttachItem(item);
    CreateNumberCard();
}

void QueuingMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::INT_LIST, JsonValue(PackIntList(createNumList)));
}
