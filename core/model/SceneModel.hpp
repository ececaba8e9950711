#pragma once
// The one data model: the places, the configuration tables, the saved records of every place, of the
// storage box and of the vehicles, the camera per place and the item index counter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/config/BodyData.hpp"
#include "core/config/ComposeData.hpp"
#include "core/config/ItemData.hpp"
#include "core/config/MemoryStream.hpp"
#include "core/config/PantsData.hpp"
#include "core/config/ShoesData.hpp"
#include "core/config/TopsData.hpp"
#include "core/events/Singleton.hpp"
#include "core/model/ItemArchiveData.hpp"
#include "core/model/MapData.hpp"
#include "core/model/RedundantData.hpp"
#include "core/save/JsonValue.hpp"

class ArchiveItem;

// A table from place id to a value that keeps the order in which places were added, as the archive does.
template <class T>
class PlaceTable {
  public:
    T* Find(int mapId);
    const T* Find(int mapId) const;
    // Adds the place at the end, or replaces its value where it stands.
    void Set(int mapId, T value);
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<std::pair<int, T>> entries_;
};

class SceneModel : public Singleton<SceneModel> {
  public:
    static constexpr const char* MAP_ID = "mapId";
    static constexpr const char* MAP_BASIC_DATA = "mapBasicData";
    static constexpr const char* CAMERA_X = "cameraX";
    static constexpr const char* MAX_ITEM_INDEX = "maxItemIndex";
    static constexpr std::uint32_t MIN_INDEX = 1000;

    using List = std::shared_ptr<ItemArchiveList>;
    // Builds a record from a saved object and its configuration row; none (with `problems`) when it cannot.
    using Unpacker = std::shared_ptr<ItemArchiveData> (*)(const JsonValue& obj, std::shared_ptr<ItemData> row,
                                                          std::string& problems);

    SceneModel();

    MapData mapConfig[6];
    std::vector<ComposeData> composeConfig;
    std::vector<std::shared_ptr<ItemData>> itemConfig;
    std::vector<TopsData> topsConfig;
    std::vector<PantsData> pantsConfig;
    std::vector<ShoesData> shoesConfig;
    std::vector<BodyData> bodyConfig;

    PlaceTable<float> mapBasicData;
    PlaceTable<List> mapsData;
    List itemArchiveData;
    List storageboxData;
    List elevatorData;
    List estateCarData;
    List cableCarData;
    bool isEmptyScene = true;
    bool isSBArchiveExist = false;
    std::uint32_t maxItemIndex = MIN_INDEX;
    float cameraX = 0.0f;
    bool isElevatorTransfer = false;
    bool isEstateCarTransfer = false;
    bool isCableCarTransfer = false;
    // The town map's scroll before the map has been left once.
    static constexpr float UNSET_SCROLL_X = -2147483648.0f;
    float mapViewScrollX = UNSET_SCROLL_X;
    std::string promoTxt;

    // The record reader of the loaders; the item framework installs its own at start-up.
    Unpacker unpackData;
    // Records of the current place that could not become items (their model did not load): every save
    // writes them back as they were read, until the place is built again.
    ItemArchiveList unbuiltRecords;

    void InitData();
    // No tables and no town in memory (the archive file stays): both are read again.
    void ClearLaunchState() override;
    void LoadArchiveData(int mapId);

    // Table parse operations: each replaces its table with the rows of the stream.
    void ParseItemConfig(MemoryStream& stream);
    void ParseComposeConfig(MemoryStream& stream);
    void ParseTopsConfig(MemoryStream& stream);
    void ParsePantsConfig(MemoryStream& stream);
    void ParseShoesConfig(MemoryStream& stream);
    void ParseBodyConfig(MemoryStream& stream);

    // Lookups: the first match in table order, null when none.
    ItemData* GetItemData(std::string_view id) const;
    ItemData* GetItemDataByTyreId(int id) const;
    ItemData* GetClothingDataByTopsId(int id) const;
    ItemData* GetBabyClothingDataByTopsId(int id) const;
    ItemData* GetItemDataByPantsId(int id) const;
    ItemData* GetItemDataByShoesId(int id) const;
    const TopsData* GetTopsData(int id) const;
    const PantsData* GetPantsData(int id) const;
    const ShoesData* GetShoesData(int id) const;
    const BodyData* GetBodyData(std::string_view id) const;
    std::optional<std::vector<ComposeData>> GetComposeData(std::string_view id) const;
    std::shared_ptr<ItemArchiveData> GetItemArchiveData(std::string_view id) const;
    // The shared row, for records that keep it; null when none.
    std::shared_ptr<ItemData> GetItemRow(std::string_view id) const { return FindItemRow(id); }

    // Archive operations.
    void SaveArchiveData(int mapId, const std::vector<ArchiveItem*>& items, float cameraX,
                         std::uint32_t maxItemIndex);
    void LoadArchiveData(bool needResetMaxItemIndex);
    void ResetArchiveData();
    // The version rule of start-up: the town of another game version is set aside and an empty town
    // begun; a version that cannot be read keeps the town. The stored version then names `version`.
    void ApplyGameVersion(const std::string& version);
    std::uint32_t GenerateItemIndex();
    void CheckRedundantData(int mapId, std::uint32_t index, RedundantData::DataType type,
                            std::uint32_t relateIndex, bool isElevatorExist, bool isEstateCarExist,
                            bool isCableCarExist);

  private:
    struct SavedArray;
    // The saved records that named no configuration row, as they were read, by the list they came from:
    // every save writes them back where they were, so a damaged table loses no item for good.
    using UnreadRecords = std::vector<JsonValue>;
    static constexpr std::size_t OTHER_LIST_COUNT = 4;

    // Writes a packed record into the array's text and reads it back into the array's records.
    void SaveRecord(const JsonValue& obj, SavedArray& array) const;
    void LoadOtherArchiveData(const JsonValue& archiveJson, bool needResetMaxItemIndex);
    void ClearUnreadRecords();
    // Logs a part of the archive that could not be read; one met while loading marks the load as partial.
    void LogArchiveError(const std::string& reason, const JsonValue& text, bool loading = true) const;
    static bool CheckRedundantDataInList(ItemArchiveList& list, std::uint32_t index,
                                         RedundantData::DataType type, std::uint32_t relateIndex);
    // The loaders keep a record that names no configuration row in `unread` (when given).
    void ParseItemArchiveData(const JsonValue& array, ItemArchiveList& list, const char* listName,
                              UnreadRecords* unread) const;
    List ParseItemArchiveData(const JsonValue& array, const char* listName, UnreadRecords* unread) const;
    void ParseItemArchiveRecord(const JsonValue& element, ItemArchiveList& list, const char* listName,
                                UnreadRecords* unread) const;
    std::shared_ptr<ItemData> FindItemRow(std::string_view id) const;

    // The last load left something out: the file it read is kept aside before the next save replaces it.
    mutable bool loadSkipped_ = false;
    PlaceTable<UnreadRecords> unreadPlaceRecords_;
    // Of "sbData", "elevatorData", "estateCarData" and "cableCarData", in this order.
    UnreadRecords unreadListRecords_[OTHER_LIST_COUNT];
    // The text of the last save, kept so the next one writes into memory that already holds a whole town.
    std::string archiveText_;
    std::unordered_map<std::string, std::size_t> itemIndexById_;
    std::unordered_map<int, std::size_t> topsIndexById_;
    std::unordered_map<int, std::size_t> pantsIndexById_;
    std::unordered_map<int, std::size_t> shoesIndexById_;
    std::unordered_map<std::string, std::size_t> bodyIndexById_;
};
