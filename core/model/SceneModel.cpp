/*
 * Keeps the configuration tables, the saved records and the camera and transfer state of the
 * scene. The Parse methods fill the tables from streams and, where rows are looked up by id, build
 * an index of row positions beside them; finders for other fields scan. LoadArchiveData switches
 * to a place by taking its record list and camera position, and ClearLaunchState empties tables,
 * lists and flags for a new start. Item indices are handed out here, and links to removed items
 * are cut in the saved lists.
 */
#include "core/model/SceneModel.hpp"

#include <algorithm>

#include "core/model/ArchiveRecordReader.hpp"
#include "host/log.hpp"

namespace {

template <class Row>
std::vector<Row> ParseRows(MemoryStream& stream, const char* tableName) {
    std::string failure;
    // A failure does not discard the table: the rows that were returned are still used, and the
    // log names the table and the number kept.
    std::vector<Row> rows = ReadTable<Row>(stream, Row::Fields(), failure);
    if (!failure.empty()) {
        host::logError(std::string("配置表数据异常：") + tableName + " " + failure + "，保留完整的 " +
                       std::to_string(rows.size()) + " 行");
    }
    return rows;
}

// First match wins, as the linear searches of the tables would have it.
template <class Key, class Rows, class GetKey>
std::unordered_map<Key, std::size_t> IndexRows(const Rows& rows, GetKey getKey) {
    std::unordered_map<Key, std::size_t> index;
    index.reserve(rows.size());
    // emplace leaves an existing key alone: ids 5, 7, 5 give 5 at position 0 and 7 at position 1.
    // Positions go stale when the rows change, so an index must be rebuilt together with its
    // table.
    for (std::size_t i = 0; i < rows.size(); ++i) index.emplace(getKey(rows[i]), i);
    return index;
}

template <class Row, class Map, class Key>
const Row* Lookup(const std::vector<Row>& rows, const Map& index, const Key& key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &rows[found->second];
}

}  // namespace

template <class T>
T* PlaceTable<T>::Find(int mapId) {
    for (auto& entry : entries_) {
        if (entry.first == mapId) return &entry.second;
    }
    return nullptr;
}

template <class T>
const T* PlaceTable<T>::Find(int mapId) const {
    return const_cast<PlaceTable<T>*>(this)->Find(mapId);
}

template <class T>
void PlaceTable<T>::Set(int mapId, T value) {
    if (T* existing = Find(mapId))
        *existing = std::move(value);
    else
        entries_.emplace_back(mapId, std::move(value));
}

// The member definitions live in this source file, so a table of another value type has to be
// instantiated here too or its calls will not link.
template class PlaceTable<float>;
template class PlaceTable<SceneModel::List>;
template class PlaceTable<std::vector<JsonValue>>;

SceneModel::SceneModel()
    : itemArchiveData(std::make_shared<ItemArchiveList>()),
      storageboxData(std::make_shared<ItemArchiveList>()),
      elevatorData(std::make_shared<ItemArchiveList>()),
      estateCarData(std::make_shared<ItemArchiveList>()),
      cableCarData(std::make_shared<ItemArchiveList>()),
      unpackData(&ArchiveRecordReader::UnpackEveryKey) {
    const float cameraXs[6] = {64.32f, 52.17f, 41.04f, 25.61f, 83.64f, 60.54f};
    for (int i = 0; i < 6; ++i) mapConfig[i] = MapData{i + 1, 0.0f, 0.0f, cameraXs[i]};
}

void SceneModel::InitData() {
    isEmptyScene = true;
    isSBArchiveExist = false;
    // Emptied in place, so other holders of this list see it empty; ClearLaunchState makes a new
    // list instead.
    itemArchiveData->clear();
}

void SceneModel::ClearLaunchState() {
    composeConfig.clear();
    itemConfig.clear();
    topsConfig.clear();
    pantsConfig.clear();
    shoesConfig.clear();
    bodyConfig.clear();
    // The indexes go with their tables: a position left behind would reach past the end of an
    // emptied vector.
    itemIndexById_.clear();
    topsIndexById_.clear();
    pantsIndexById_.clear();
    shoesIndexById_.clear();
    bodyIndexById_.clear();
    mapBasicData.Clear();
    mapsData.Clear();
    unbuiltRecords.clear();
    ClearUnreadRecords();
    loadSkipped_ = false;
    // New lists: a record list of the last launch may still be held by what it left.
    itemArchiveData = std::make_shared<ItemArchiveList>();
    storageboxData = std::make_shared<ItemArchiveList>();
    elevatorData = std::make_shared<ItemArchiveList>();
    estateCarData = std::make_shared<ItemArchiveList>();
    cableCarData = std::make_shared<ItemArchiveList>();
    isEmptyScene = true;
    isSBArchiveExist = false;
    maxItemIndex = MIN_INDEX;
    cameraX = 0.0f;
    isElevatorTransfer = false;
    isEstateCarTransfer = false;
    isCableCarTransfer = false;
    mapViewScrollX = UNSET_SCROLL_X;
    promoTxt.clear();
}

void SceneModel::LoadArchiveData(int mapId) {
    unbuiltRecords.clear();
    if (List* saved = mapsData.Find(mapId)) {
        // Shares the list with mapsData instead of copying it, so records added or removed here
        // change the saved place as well.
        itemArchiveData = *saved;
        isEmptyScene = false;
    } else {
        isEmptyScene = true;
    }
    isSBArchiveExist = !storageboxData->empty();
    // A saved position wins even when it is 0, because the pointer is tested and not the value.
    if (const float* savedX = mapBasicData.Find(mapId)) {
        cameraX = *savedX;
        return;
    }
    cameraX = 0.0f;
    for (const MapData& map : mapConfig) {
        if (map.id == mapId) {
            cameraX = map.cameraX;
            break;
        }
    }
}

void SceneModel::ParseItemConfig(MemoryStream& stream) {
    std::vector<ItemData> rows = ParseRows<ItemData>(stream, "item.bytes");
    itemConfig.clear();
    itemConfig.reserve(rows.size());
    // Each row gets its own shared object, because records hold on to it: rows in use outlive a
    // second parse, which fills the table with new ones.
    for (ItemData& row : rows) itemConfig.push_back(std::make_shared<ItemData>(std::move(row)));
    itemIndexById_ = IndexRows<std::string>(itemConfig, [](const auto& row) { return row->id; });
}

void SceneModel::ParseComposeConfig(MemoryStream& stream) {
    // No index here: GetComposeData matches either of two ids and wants every hit, so it scans.
    composeConfig = ParseRows<ComposeData>(stream, "compose.bytes");
}

void SceneModel::ParseTopsConfig(MemoryStream& stream) {
    topsConfig = ParseRows<TopsData>(stream, "tops.bytes");
    topsIndexById_ = IndexRows<int>(topsConfig, [](const TopsData& row) { return row.id; });
}

void SceneModel::ParsePantsConfig(MemoryStream& stream) {
    pantsConfig = ParseRows<PantsData>(stream, "pants.bytes");
    pantsIndexById_ = IndexRows<int>(pantsConfig, [](const PantsData& row) { return row.id; });
}

void SceneModel::ParseShoesConfig(MemoryStream& stream) {
    shoesConfig = ParseRows<ShoesData>(stream, "shoes.bytes");
    shoesIndexById_ = IndexRows<int>(shoesConfig, [](const ShoesData& row) { return row.id; });
}

void SceneModel::ParseBodyConfig(MemoryStream& stream) {
    bodyConfig = ParseRows<BodyData>(stream, "body.bytes");
    bodyIndexById_ = IndexRows<std::string>(bodyConfig, [](const BodyData& row) { return row.id; });
}

std::shared_ptr<ItemData> SceneModel::FindItemRow(std::string_view id) const {
    auto found = itemIndexById_.find(std::string(id));
    return found == itemIndexById_.end() ? nullptr : itemConfig[found->second];
}

ItemData* SceneModel::GetItemData(std::string_view id) const {
    // The temporary owner ends here, yet the pointer stays valid as long as itemConfig keeps the
    // row.
    return FindItemRow(id).get();
}

namespace {
template <class Match>
ItemData* FirstItem(const std::vector<std::shared_ptr<ItemData>>& rows, Match match) {
    for (const auto& row : rows) {
        if (match(*row)) return row.get();
    }
    return nullptr;
}
}  // namespace

ItemData* SceneModel::GetItemDataByTyreId(int id) const {
    // Not indexed: this and the next finders test the script type along with the id and take the
    // first row in table order.
    return FirstItem(itemConfig,
                     [&](const ItemData& row) { return row.scriptType == 25 && row.tyreId == id; });
}

ItemData* SceneModel::GetClothingDataByTopsId(int id) const {
    // Without this, a row of the script type whose topsId is 0 would be returned as a match.
    if (id == 0) return nullptr;
    return FirstItem(itemConfig,
                     [&](const ItemData& row) { return row.scriptType == 14 && row.topsId == id; });
}

ItemData* SceneModel::GetBabyClothingDataByTopsId(int id) const {
    if (id == 0) return nullptr;
    return FirstItem(itemConfig,
                     [&](const ItemData& row) { return row.scriptType == 163 && row.topsId == id; });
}

ItemData* SceneModel::GetItemDataByPantsId(int id) const {
    if (id == 0) return nullptr;
    return FirstItem(itemConfig,
                     [&](const ItemData& row) { return row.scriptType == 14 && row.pantsId == id; });
}

ItemData* SceneModel::GetItemDataByShoesId(int id) const {
    return FirstItem(itemConfig,
                     [&](const ItemData& row) { return row.scriptType == 15 && row.shoesId == id; });
}

const TopsData* SceneModel::GetTopsData(int id) const {
    return Lookup(topsConfig, topsIndexById_, id);
}
const PantsData* SceneModel::GetPantsData(int id) const {
    return Lookup(pantsConfig, pantsIndexById_, id);
}
const ShoesData* SceneModel::GetShoesData(int id) const {
    return Lookup(shoesConfig, shoesIndexById_, id);
}
const BodyData* SceneModel::GetBodyData(std::string_view id) const {
    return Lookup(bodyConfig, bodyIndexById_, std::string(id));
}

std::optional<std::vector<ComposeData>> SceneModel::GetComposeData(std::string_view id) const {
    std::vector<ComposeData> rows;
    for (const ComposeData& row : composeConfig) {
        if (row.id1 == id || row.id2 == id) rows.push_back(row);
    }
    if (rows.empty()) return std::nullopt;
    return rows;
}

std::shared_ptr<ItemArchiveData> SceneModel::GetItemArchiveData(std::string_view id) const {
    // The current place is searched before the storage box, so its record wins when both hold the
    // id.
    for (const ItemArchiveList* list : {itemArchiveData.get(), storageboxData.get()}) {
        for (const auto& record : *list) {
            if (record->itemData && record->itemData->id == id) return record;
        }
    }
    return nullptr;
}

std::uint32_t SceneModel::GenerateItemIndex() {
    // At the top of the range the count restarts at MIN_INDEX instead of wrapping to 0, which
    // createParentIndex uses for no link. A counter below MIN_INDEX is lifted to it; otherwise the
    // next number is taken, so the first index after ClearLaunchState is MIN_INDEX + 1.
    maxItemIndex = (maxItemIndex < MIN_INDEX || maxItemIndex == UINT32_MAX) ? MIN_INDEX : maxItemIndex + 1;
    return maxItemIndex;
}

bool SceneModel::CheckRedundantDataInList(ItemArchiveList& list, std::uint32_t index,
                                          RedundantData::DataType type, std::uint32_t relateIndex) {
    for (const auto& record : list) {
        if (record->index != index) continue;
        if (type == RedundantData::DataType::CreateParentIndex) {
            // The parent link is a single field, so it is cleared without comparing relateIndex.
            record->createParentIndex = 0;
        } else {
            auto& links = record->createIndexs;
            auto found = std::find(links.begin(), links.end(), relateIndex);
            // With links 5, 7, 9 and relateIndex 7, this leaves 5 and 9.
            if (found != links.end()) links.erase(found);
        }
        // Reports that the record was found, even if the link was already gone, so that the caller
        // stops looking.
        return true;
    }
    return false;
}

void SceneModel::CheckRedundantData(int mapId, std::uint32_t index, RedundantData::DataType type,
                                    std::uint32_t relateIndex, bool isElevatorExist, bool isEstateCarExist,
                                    bool isCableCarExist) {
    // The place mapId is passed over, and the first list that holds the record ends the search;
    // this counts on an index belonging to one record across all lists.
    for (const auto& [placeId, list] : mapsData) {
        if (placeId != mapId && CheckRedundantDataInList(*list, index, type, relateIndex)) return;
    }
    if (!isElevatorExist && CheckRedundantDataInList(*elevatorData, index, type, relateIndex)) return;
    if (!isEstateCarExist && CheckRedundantDataInList(*estateCarData, index, type, relateIndex)) return;
    if (!isCableCarExist) CheckRedundantDataInList(*cableCarData, index, type, relateIndex);
}
