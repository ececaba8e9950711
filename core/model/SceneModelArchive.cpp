// The archive operations of the scene model: building, writing and reading the save archive.
#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/model/ArchiveItem.hpp"
#include "core/model/ArchiveRecordReader.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "core/save/JsonWriter.hpp"
#include "core/save/SaveManager.hpp"
#include "host/log.hpp"

namespace {

constexpr const char* MAPS_DATA = "mapsData";
constexpr const char* SB_DATA = "sbData";
constexpr const char* ELEVATOR_DATA = "elevatorData";
constexpr const char* ESTATE_CAR_DATA = "estateCarData";
constexpr const char* CABLE_CAR_DATA = "cableCarData";
constexpr const char* MAP_BASIC_DATA_JSON = "mapBasicDataJson";
constexpr const char* KEY = "key";
constexpr const char* DATA = "data";

// One place entry: {"key":"<place id>","data":[...]}, the records written by `data`.
template <class Data>
void GenerateMapJson(JsonWriter& out, int placeId, Data data) {
    // For place 3 with records a and b the result is {"key":"3","data":[a,b]}. The id stands
    // between quotes as text, and `data` must place the commas between its own records.
    out.Char('{');
    out.Quoted(KEY);
    out.Raw(":\"");
    out.Int(placeId);
    out.Raw("\",");
    out.Quoted(DATA);
    out.Raw(":[");
    data();
    out.Raw("]}");
}

// The running maximum goes in and comes out, so calls can be chained over several lists. An empty
// list returns `largest` unchanged.
std::uint32_t LargestIndex(const ItemArchiveList& list, std::uint32_t largest) {
    for (const auto& record : list) largest = std::max(largest, record->index);
    return largest;
}

}  // namespace

// One array of the archive being written: its text, and the records the model is rebuilt from once the
// archive is on disk.
struct SceneModel::SavedArray {
    // The constructor is implicit so that SaveArchiveData can fill a plain array of these from
    // names. The name goes into error logs and, for the four other lists, is also the root key.
    SavedArray(const char* arrayName) : name(arrayName) {}
    const char* name;
    std::string text;
    ItemArchiveList records;
};

// The text is left open: records a and b give "[a,b", and SaveArchiveData adds the closing bracket
// once the unread records have followed. An empty text therefore means that no record was saved
// here.
void SceneModel::SaveRecord(const JsonValue& obj, SavedArray& array) const {
    JsonWriter out(array.text);
    out.Char(array.text.empty() ? '[' : ',');
    obj.Write(out);
    // Reading back what was just packed gives the model the same records a load would give. The
    // null `unread` also keeps errors met here from marking the last load as partial.
    ParseItemArchiveRecord(obj, array.records, array.name, nullptr);
}

namespace {

// Records kept as they were read go into the array's text only: the model keeps them apart.
void WriteUnread(JsonWriter& out, const std::vector<JsonValue>& unread, bool first) {
    // `first` tells whether the array is still without a record. A wrong value would give a
    // missing or a leading comma and break the whole document.
    for (const JsonValue& record : unread) {
        if (!first) out.Char(',');
        first = false;
        record.Write(out);
    }
}

}  // namespace

// Works in three stages: check the live items, build the whole text in memory, then write it and
// replace the model's lists. A failure in any stage reloads the archive from disk and leaves the
// item index counter alone.
void SceneModel::SaveArchiveData(int mapId, const std::vector<ArchiveItem*>& items, float cameraXValue,
                                 std::uint32_t maxItemIndexValue) {
    bool hasElevator = false;
    bool hasEstateCar = false;
    bool hasCableCar = false;
    // This pass finishes before anything is packed, so one missing item or scene object stops the
    // save with no text built. It also finds the vehicles present, which must be known before the
    // first record is assigned to an array.
    for (std::size_t i = 0; i < items.size(); ++i) {
        ArchiveItem* item = items[i];
        if (!item || !item->itemData()) {
            // The index is made signed before 1 is subtracted, so a missing first item logs -1 and
            // not a huge unsigned number. A gap at position 3 logs 2.
            host::logError("地图" + std::to_string(mapId) + "对象丢失，前一个物件序号为：" +
                           std::to_string(static_cast<long long>(i) - 1));
            LoadArchiveData(false);
            return;
        }
        if (!item->HasSceneObject()) {
            host::logError(item->itemData()->id + " 对象丢失");
            LoadArchiveData(false);
            return;
        }
        int scriptType = item->itemData()->scriptType;
        hasElevator |= scriptType == ItemScriptTypeConst::ELEVATOR;
        hasEstateCar |= scriptType == ItemScriptTypeConst::ESTATE_CAR;
        hasCableCar |= scriptType == ItemScriptTypeConst::CABLE_CAR;
        item->CheckCanPutOtherScene();
    }

    // Every record is packed into one reused object, written out as text and read back at once into the
    // records the model is rebuilt from: no document of the town is built.
    JsonValue scratch = JsonValue::MakeObject();
    SavedArray place{MAPS_DATA};
    // The order must match unreadListRecords_ and `rebuilt` below, because all three are walked
    // with the same index. Changing it in one place only would put records under another list's
    // key.
    SavedArray written[] = {{SB_DATA}, {ELEVATOR_DATA}, {ESTATE_CAR_DATA}, {CABLE_CAR_DATA}};
    SavedArray& sb = written[0];
    SavedArray& elevator = written[1];
    SavedArray& estateCar = written[2];
    SavedArray& cableCar = written[3];
    // The first match wins: the storage box layer, characters and what a character carries go to
    // `sb` even when their map id is a vehicle's. A record with a vehicle's map id goes to the
    // place itself when that vehicle is not among the items.
    auto arrayFor = [&](const ItemArchiveData& record, bool parentIsCharacter) -> SavedArray& {
        if (record.layer == GameConst::LAYER_STORAGE_BOX ||
            record.itemData->scriptType == ItemScriptTypeConst::CHARACTER || parentIsCharacter)
            return sb;
        if (hasElevator && record.mapId == GameConst::MAP_ELEVATOR) return elevator;
        if (hasEstateCar && record.mapId == GameConst::MAP_ESTATE_CAR) return estateCar;
        if (hasCableCar && record.mapId == GameConst::MAP_CABLE_CAR) return cableCar;
        return place;
    };
    for (ArchiveItem* item : items) {
        scratch.Clear();
        item->PackData(scratch);
        SaveRecord(scratch, arrayFor(*item->archiveData, item->ParentIsCharacter()));
    }
    // These records have no live item to ask for a parent, so false is passed and only layer,
    // script type and map id choose the array.
    for (const auto& record : unbuiltRecords) {
        scratch.Clear();
        record->PackData(scratch);
        SaveRecord(scratch, arrayFor(*record, false));
    }
    // A text of size 1 is just the '[' added here, so the first unread record takes no comma. With
    // "[a" already present the size is larger and a comma comes first. With nothing saved and
    // nothing unread the text stays empty for the check below.
    if (const UnreadRecords* unread = unreadPlaceRecords_.Find(mapId)) {
        JsonWriter out(place.text);
        if (place.text.empty() && !unread->empty()) out.Char('[');
        WriteUnread(out, *unread, place.text.size() == 1);
    }
    // At least one record must belong to the place itself. Records that went only to the storage
    // box or to vehicles do not count, and the save is given up with a reload.
    if (place.text.empty()) {
        host::logError("ArchiveData is Error");
        LoadArchiveData(false);
        return;
    }

    // A vehicle that is not here keeps its saved riders; one that is here has only the live ones.
    struct Vehicle {
        bool here;
        const List& saved;
        SavedArray& array;
    };
    const Vehicle vehicles[] = {{hasElevator, elevatorData, elevator},
                                {hasEstateCar, estateCarData, estateCar},
                                {hasCableCar, cableCarData, cableCar}};
    for (const Vehicle& vehicle : vehicles) {
        if (vehicle.here) continue;
        // The saved lists still hold the previous state here, since they are replaced only after
        // the write. Without this copy, saving a place without the vehicle would empty its list.
        for (const auto& saved : *vehicle.saved) {
            if (!saved->itemData) continue;
            scratch.Clear();
            saved->PackData(scratch);
            SaveRecord(scratch, vehicle.array);
        }
    }

    // Set before the loop so that the new camera position is part of the text. A place already in
    // the table keeps its position in the order.
    mapBasicData.Set(mapId, cameraXValue);
    JsonValue basicArray = JsonValue::MakeArray();
    for (const auto& [placeId, savedX] : mapBasicData) {
        JsonValue entry = JsonValue::MakeObject();
        entry.Set(MAP_ID, JsonValue(placeId));
        entry.Set(CAMERA_X, JsonValue(savedX));
        basicArray.Add(std::move(entry));
    }
    JsonValue basic = JsonValue::MakeObject();
    basic.Set(MAX_ITEM_INDEX, JsonValue(maxItemIndexValue));
    basic.Set(MAP_BASIC_DATA, std::move(basicArray));

    // The root, in the order of its keys.
    std::string& text = archiveText_;
    text.clear();
    {
        JsonWriter out(text);
        // The first key is preceded by '{' and each later one by ',', so the root object opens
        // itself with its first key.
        char separator = '{';
        auto key = [&](const char* name) {
            out.Char(separator);
            separator = ',';
            out.Quoted(name);
            out.Char(':');
        };
        key(MAPS_DATA);
        out.Char('[');
        // The array text holds its records after the '[' that opened it.
        GenerateMapJson(out, mapId, [&] { out.Raw(std::string_view(place.text).substr(1)); });
        // Named, not bound: a lambda may not capture a structured binding in every compiler the game meets.
        for (const auto& entry : mapsData) {
            const int placeId = entry.first;
            const List& list = entry.second;
            // This place was already written from its live items. Its list in mapsData is the
            // older state and would become a second entry, which the loader refuses.
            if (placeId == mapId) continue;
            out.Char(',');
            GenerateMapJson(out, placeId, [&] {
                bool first = true;
                for (const auto& record : *list) {
                    // `first` changes only when a record is really written, so skipped ones at the
                    // start of the list leave no stray comma.
                    if (!record->itemData) continue;
                    if (!first) out.Char(',');
                    first = false;
                    record->WriteJson(out);
                }
                if (const UnreadRecords* unread = unreadPlaceRecords_.Find(placeId))
                    WriteUnread(out, *unread, first);
            });
        }
        out.Char(']');
        // Each key is written even without records: an empty text becomes "[", and the closing
        // bracket makes it "[]". Unread records of the same list come last, before that bracket.
        for (std::size_t i = 0; i < std::size(written); ++i) {
            key(written[i].name);
            out.Raw(written[i].text.empty() ? std::string_view("[") : std::string_view(written[i].text));
            WriteUnread(out, unreadListRecords_[i], written[i].text.empty());
            out.Char(']');
        }
        key(MAP_BASIC_DATA_JSON);
        basic.Write(out);
        out.Char('}');
    }
    // What the last load could not read is in no file once this save replaces the one it read.
    if (loadSkipped_) {
        // Must come before SaveArchive, which replaces the file that was read. If the write fails,
        // the reload below can set the flag again.
        SaveManager::Instance().KeepReadFileAside();
        loadSkipped_ = false;
    }
    // The reload comes before the event, so listeners find the model as read from disk and not
    // half changed.
    if (!SaveManager::Instance().SaveArchive(text)) {
        LoadArchiveData(false);
        GlobalEventSystem::Fire(BaseEvent(GameEvent::SAVE_DATA_FAILED));
        return;
    }

    // The model now mirrors what was written; the live items keep their own records.
    auto placeList = std::make_shared<ItemArchiveList>(std::move(place.records));
    // The old list is emptied for whoever still shares it, then the entry points to the new one.
    // An existing place keeps its position in the table and thus in the archive.
    if (List* old = mapsData.Find(mapId)) {
        (*old)->clear();
        *old = placeList;
    } else {
        mapsData.Set(mapId, placeList);
    }
    List* rebuilt[] = {&storageboxData, &elevatorData, &estateCarData, &cableCarData};
    // The records are moved into the existing list objects, so holders of these shared pointers
    // see the new contents. A load differs: it puts a new list behind the member.
    for (std::size_t i = 0; i < std::size(rebuilt); ++i) **rebuilt[i] = std::move(written[i].records);
}

// Appends to `list`. A non-null `unread` also means that a load is running, and errors then mark
// it as partial.
void SceneModel::ParseItemArchiveData(const JsonValue& array, ItemArchiveList& list, const char* listName,
                                      UnreadRecords* unread) const {
    if (!array.IsArray()) {
        LogArchiveError(std::string(listName) + " is not a list", array, unread != nullptr);
        return;
    }
    list.reserve(list.size() + array.Size());
    // One unreadable record is skipped alone: the rest of its list still loads.
    for (const JsonValue& element : array.Items()) ParseItemArchiveRecord(element, list, listName, unread);
}

void SceneModel::ParseItemArchiveRecord(const JsonValue& element, ItemArchiveList& list, const char* listName,
                                        UnreadRecords* unread) const {
    if (!element.IsObject()) {
        LogArchiveError(std::string(listName) + " holds a record that is not an object", element,
                        unread != nullptr);
        return;
    }
    const JsonValue* idValue = element.Find(AttributeName::ID);
    std::string id = idValue ? idValue->AsText() : std::string();
    std::shared_ptr<ItemData> row = FindItemRow(id);
    if (!row) {
        // Logged directly and not through LogArchiveError: the record is kept in `unread` and
        // written back by the next save, so it does not make the load partial.
        host::logError("ID：" + id + "的物件不存在！");
        if (unread) unread->push_back(element);
        return;
    }
    // Until an unpacker is installed, the general reader that takes every key is used, so loading
    // does not depend on the start-up order.
    Unpacker unpack = unpackData ? unpackData : &ArchiveRecordReader::UnpackEveryKey;
    std::string problems;
    std::shared_ptr<ItemArchiveData> record = unpack(element, std::move(row), problems);
    // Problems and a record can come together: the record is still added, but during a load the
    // file will be kept aside before the next save.
    if (!problems.empty()) LogArchiveError(problems, element, unread != nullptr);
    if (record) list.push_back(std::move(record));
}

SceneModel::List SceneModel::ParseItemArchiveData(const JsonValue& array, const char* listName,
                                                  UnreadRecords* unread) const {
    auto list = std::make_shared<ItemArchiveList>();
    ParseItemArchiveData(array, *list, listName, unread);
    return list;
}

// Pass true to take the item index counter from the archive. Pass false to keep the counter in
// memory, as the failed saves above do, so that indices handed out since the last save are not
// given out again.
void SceneModel::LoadArchiveData(bool needResetMaxItemIndex) {
    SaveManager::ArchiveDocument loaded = SaveManager::Instance().LoadArchiveDocument();
    mapsData.Clear();
    ClearUnreadRecords();
    using State = SaveManager::ArchiveDocument::State;
    // Without a file only the places and the unread records are emptied. The other lists, the
    // cameras and the counter stay as they are.
    if (loaded.state == State::NoFile) return;
    if (loaded.state == State::Unreadable) {
        storageboxData->clear();
        elevatorData->clear();
        estateCarData->clear();
        cableCarData->clear();
        mapBasicData.Clear();
        return;
    }
    const JsonValue& archive = loaded.document;
    if (const JsonValue* maps = archive.Find(MAPS_DATA)) {
        if (!maps->IsArray()) LogArchiveError("mapsData is not a list", *maps);
        static const std::vector<JsonValue> none;
        for (const JsonValue& entry : maps->IsArray() ? maps->Items() : none) {
            const JsonValue* key = entry.Find(KEY);
            const JsonValue* data = entry.Find(DATA);
            auto placeId = key ? key->AsInt() : std::nullopt;
            if (!entry.IsObject() || !placeId || !data) {
                LogArchiveError("a place entry without a place id or data", entry);
                continue;
            }
            // The first entry of a place wins. A second one is logged and left out, which marks
            // the load as partial so that its records survive in the file kept aside.
            if (mapsData.Find(*placeId)) {
                LogArchiveError("a second entry of place " + std::to_string(*placeId), entry);
                continue;
            }
            UnreadRecords unread;
            mapsData.Set(*placeId, ParseItemArchiveData(*data, MAPS_DATA, &unread));
            // Only places that have unread records get an entry, so Find returns null for the
            // others.
            if (!unread.empty()) unreadPlaceRecords_.Set(*placeId, std::move(unread));
        }
    }
    // Runs after the places are filled, because the check of the counter goes through mapsData.
    LoadOtherArchiveData(archive, needResetMaxItemIndex);
}

void SceneModel::LoadOtherArchiveData(const JsonValue& archiveJson, bool needResetMaxItemIndex) {
    const std::pair<List*, const char*> lists[] = {{&storageboxData, SB_DATA},
                                                   {&elevatorData, ELEVATOR_DATA},
                                                   {&estateCarData, ESTATE_CAR_DATA},
                                                   {&cableCarData, CABLE_CAR_DATA}};
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const auto& [list, key] = lists[i];
        (*list)->clear();
        // A missing key is no error: the list just stays empty.
        if (const JsonValue* array = archiveJson.Find(key))
            *list = ParseItemArchiveData(*array, key, &unreadListRecords_[i]);
    }
    mapBasicData.Clear();
    const JsonValue* basic = archiveJson.Find(MAP_BASIC_DATA_JSON);
    // The counter ends as the larger of the saved value and the largest index in any loaded list.
    // With 1005 saved and a record holding 1010 it becomes 1010; with neither it stays at
    // MIN_INDEX.
    if (needResetMaxItemIndex) {
        maxItemIndex = MIN_INDEX;
        const JsonValue* saved = basic ? basic->Find(MAX_ITEM_INDEX) : nullptr;
        if (auto value = saved ? saved->AsUInt() : std::nullopt)
            maxItemIndex = *value;
        else if (basic)
            LogArchiveError("maxItemIndex is not an unsigned number", *basic);
        // A counter lost or behind the records would hand out indices that saved items hold.
        for (const auto& [placeId, list] : mapsData) maxItemIndex = LargestIndex(*list, maxItemIndex);
        for (const auto& [list, key] : lists) maxItemIndex = LargestIndex(**list, maxItemIndex);
    }
    if (!basic) return;
    const JsonValue* entries = basic->Find(MAP_BASIC_DATA);
    if (!entries || !entries->IsArray()) return;
    for (const JsonValue& entry : entries->Items()) {
        const JsonValue* placeId = entry.Find(MAP_ID);
        const JsonValue* savedX = entry.Find(CAMERA_X);
        auto id = placeId ? placeId->AsInt() : std::nullopt;
        auto x = savedX ? savedX->AsFloat() : std::nullopt;
        if (!id || !x) {
            LogArchiveError("a camera entry without a place id or camera x", entry);
            continue;
        }
        // A repeated place id replaces the earlier camera value, so the last entry wins here,
        // unlike with the places.
        mapBasicData.Set(*id, *x);
    }
}

// Empties the town in memory and in storage but leaves the configuration tables. The shared lists
// are cleared in place, so their holders see them empty too.
void SceneModel::ResetArchiveData() {
    itemArchiveData->clear();
    loadSkipped_ = false;
    unbuiltRecords.clear();
    ClearUnreadRecords();
    mapsData.Clear();
    storageboxData->clear();
    estateCarData->clear();
    cableCarData->clear();
    elevatorData->clear();
    mapBasicData.Clear();
    maxItemIndex = MIN_INDEX;
    SaveManager::Instance().ClearArchive();
}

void SceneModel::ApplyGameVersion(const std::string& version) {
    SaveManager& save = SaveManager::Instance();
    using Check = SaveManager::VersionCheck;
    Check check = save.CheckGameVersion(version);
    if (check == Check::Unknown)
        host::logWarning("the preferences do not say the town's version: the town is kept");
    // An unknown version is stored as well, so the next start has one to compare with. Only a
    // version known to be different goes on to the steps below.
    if (check != Check::Same) save.gameVersion(version);
    if (check != Check::Other) return;
    // The order matters: ResetArchiveData clears the stored archive, so the old town has to be set
    // aside first.
    save.SetAsideArchive();
    ResetArchiveData();
}

// Needed before each load: the parsers append to these lists, and records left from an earlier
// load would be written twice by the next save.
void SceneModel::ClearUnreadRecords() {
    unreadPlaceRecords_.Clear();
    for (UnreadRecords& unread : unreadListRecords_) unread.clear();
}

void SceneModel::LogArchiveError(const std::string& reason, const JsonValue& text, bool loading) const {
    // A huge record (a hundred thousand children) is shown by its start: one line, not megabytes.
    constexpr std::size_t MAX_SHOWN = 1000;
    std::string shown = text.ToText();
    if (shown.size() > MAX_SHOWN) {
        const std::size_t size = shown.size();
        // Steps back over UTF-8 continuation bytes, which have the form 10xxxxxx. For a three-byte
        // character at bytes 998 to 1000 the cut moves from 1000 to 998, and the whole character
        // is left out.
        std::size_t cut = MAX_SHOWN;
        // Not inside a character.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown.resize(cut);
        shown += "... (" + std::to_string(size) + " bytes)";
    }
    host::logError("存档数据异常：" + reason + "  ->  " + shown);
    // The flag is mutable because the const parsers report through here. Errors met while saving
    // do not set it, as they say nothing about the file that was read.
    if (loading) loadSkipped_ = true;
}
