// The registry of the place's live items and the operations on them; archiving and clearing a place.
#include <algorithm>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/camera/CameraManager.hpp"
#include "core/constants/GameConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "host/core/capture.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/Scene.hpp"

namespace {

// Returns the earliest match in list order. Handles whose item is gone give null and are skipped,
// so match sees live items only.
template <class Match>
BaseItem* FirstItem(const std::vector<host::Handle<BaseItem>>& items, Match match) {
    for (const host::Handle<BaseItem>& handle : items) {
        BaseItem* item = handle.get();
        if (item && match(*item)) return item;
    }
    return nullptr;
}

// Collects raw pointers in list order; they hold only as long as the items live, so use them
// before anything is removed.
template <class Match>
std::vector<BaseItem*> AllItems(const std::vector<host::Handle<BaseItem>>& items, Match match) {
    std::vector<BaseItem*> found;
    for (const host::Handle<BaseItem>& handle : items) {
        BaseItem* item = handle.get();
        if (item && match(*item)) found.push_back(item);
    }
    return found;
}

// Stands in for a script type that has no list, so a const lookup can pass a reference without
// adding an empty entry to the map.
const std::vector<host::Handle<BaseItem>> kNoItems;

// Handles of children already destroyed do not count, so leftovers in childItems do not block a
// change of item.
bool HasLiveChild(const BaseItem& item) {
    return std::ranges::any_of(item.childItems,
                               [](const host::Handle<BaseItem>& child) { return child.alive(); });
}

}  // namespace

// Enters the item in three places: the ordered list, the index map and its script type's list. The
// script type is stored beside the index so RemoveItem finds the right list even if the item later
// reports another type. An item added under an index already in use takes over that index entry,
// while the older one stays in the other two lists.
void Scene::AddItem(BaseItem* item) {
    const int scriptType = item->ScriptType();
    items.emplace_back(item);
    itemsByIndex_[item->Index()] = {host::Handle<BaseItem>(item), scriptType};
    itemsByScriptType_[scriptType].emplace_back(item);
}

void Scene::ClearRegistry() {
    items.clear();
    itemsByIndex_.clear();
    itemsByScriptType_.clear();
}

// Null both for an unknown index and for an item that has since been destroyed.
BaseItem* Scene::GetItem(std::uint32_t index) const {
    auto found = itemsByIndex_.find(index);
    return found == itemsByIndex_.end() ? nullptr : found->second.item.get();
}

// An empty id finds nothing, even if some row has an empty id.
BaseItem* Scene::GetItemById(const std::string& itemId) const {
    if (itemId.empty()) return nullptr;
    return FirstItem(items, [&](const BaseItem& item) { return item.itemData()->id == itemId; });
}

// The layer compared is the one in the item's row, not the layer in its archive record, which can
// differ after a move.
BaseItem* Scene::GetItemByIdAndLayer(const std::string& itemId, int layer) const {
    return FirstItem(items, [&](const BaseItem& item) {
        return item.itemData()->id == itemId && item.itemData()->layer == layer;
    });
}

// Gives the earliest added item of that script type that is still alive.
BaseItem* Scene::GetItemByScriptType(int type) const {
    auto found = itemsByScriptType_.find(type);
    return FirstItem(found == itemsByScriptType_.end() ? kNoItems : found->second,
                     [](const BaseItem&) { return true; });
}

// The caller's vector is emptied first, so it can be reused between calls and is left empty for an
// unknown type.
void Scene::GetItemsByScriptType(int type, std::vector<BaseItem*>& out) const {
    out.clear();
    auto found = itemsByScriptType_.find(type);
    if (found == itemsByScriptType_.end()) return;
    for (const host::Handle<BaseItem>& handle : found->second) {
        if (BaseItem* item = handle.get()) out.push_back(item);
    }
}

// Matches the row's type, which is separate from the script type, so it has no map of its own and
// scans the whole list.
std::vector<BaseItem*> Scene::GetItemByType(int type) const {
    return AllItems(items, [&](const BaseItem& item) { return item.itemData()->type == type; });
}

// Both the row and its loaded model are checked before a record is made, so a failed call leaves
// nothing behind.
BaseItem* Scene::CreateItem(const std::string& id, host::Vec2 pos, int layer) {
    std::shared_ptr<ItemData> row = FindRow(id);
    if (!row) return nullptr;
    if (!GetModelLoader(row->model)) {
        Trace::LogError("模型" + row->model + "未预加载");
        return nullptr;
    }
    return InitItem(BaseItem::CreateBasicData(row, layer, pos.x, pos.y, false), false, false);
}

// Turns the item into another kind while keeping its archive record, so its index and links carry
// over. Null means that nothing was changed: the checks for a record, live children, the row and
// the model all come before the first write.
BaseItem* Scene::ChangeItem(BaseItem* item, const std::string& id) {
    if (!item || !item->archiveData) return nullptr;
    if (HasLiveChild(*item)) {
        Trace::LogError(std::to_string(item->Index()) + "含有子节点数据，无法改变物件");
        return nullptr;
    }
    std::shared_ptr<ItemData> row = FindRow(id);
    if (!row) return nullptr;
    // Checked before the record changes: without the new model the old item would live on under a record
    // that names the new kind, and the next save would write the wrong kind.
    if (!GetModelLoader(row->model)) {
        Trace::LogError("模型" + row->model + "未预加载");
        return nullptr;
    }
    // The new item is built from the record, so the live position is stored there first; otherwise
    // it would appear at the last recorded place.
    const host::Vec3 at = item->GetPosition();
    item->SetArchiveDataPosition(at.x, at.y);
    // Holding the record here keeps it alive independently of the old item.
    std::shared_ptr<ItemArchiveData> record = item->archiveData;
    record->itemData = std::move(row);
    return InitItem(record, true, false);
}

// Unlinks the item from everything that refers to it, then destroys it. With removeRelationship
// its children go too and its creation links are cut; without it those links stay as they are.
// Returns false only for null.
bool Scene::RemoveItem(BaseItem* item, bool removeRelationship) {
    if (!item) return false;
    const std::shared_ptr<ItemArchiveData> record = item->archiveData;
    const std::uint32_t index = item->Index();
    if (removeRelationship && record) {
        // Walks a copy from the back, since removing a child may change childItems during the
        // loop. A child already gone gives null and is passed over.
        const std::vector<host::Handle<BaseItem>> children = item->childItems;
        for (std::size_t i = children.size(); i-- > 0;) RemoveItem(children[i].get(), true);

        const int mapId = GetMapId();
        // For a linked item that is not live in this place, the link is cut in the saved data
        // instead.
        auto unlinkSaved = [&](std::uint32_t other, RedundantData::DataType type) {
            model->CheckRedundantData(mapId, other, type, index, isElevatorExist, isEstateCarExist,
                                      isCableCarExist);
        };
        // Index 0 means that no item created this one.
        if (record->createParentIndex != 0) {
            if (BaseItem* creator = GetItem(record->createParentIndex)) {
                creator->RemoveCreateItem(item);
            } else {
                unlinkSaved(record->createParentIndex, RedundantData::DataType::CreateIndex);
            }
        }
        // Copied because RemoveCreateItem may shorten the list being walked.
        const std::vector<std::uint32_t> created = record->createIndexs;
        for (std::size_t i = created.size(); i-- > 0;) {
            if (BaseItem* made = GetItem(created[i])) {
                item->RemoveCreateItem(made);
            } else {
                unlinkSaved(created[i], RedundantData::DataType::CreateParentIndex);
            }
        }
    }
    // Any finger holding this item lets go, so later moves and releases do not reach it.
    for (TouchEventData& touch : touchEvtDatas) {
        if (touch.selectItem.get() == item) touch.selectItem.reset();
    }
    // A character removed while in the box would otherwise stay in its column.
    if (storageBox) storageBox->RemoveItem(item, true);
    // A lamp taken away while on no longer lights the place.
    CloseLamp(index);
    const host::Handle<BaseItem> gone(item);
    std::erase(items, gone);
    int scriptType = item->ScriptType();
    // The entry goes only if it still points at this item. If a newer item was added under index
    // 7, removing the older one leaves entry 7 to the newer.
    if (auto found = itemsByIndex_.find(index); found != itemsByIndex_.end() && found->second.item == gone) {
        scriptType = found->second.scriptType;
        itemsByIndex_.erase(found);
    }
    if (auto sameType = itemsByScriptType_.find(scriptType); sameType != itemsByScriptType_.end()) {
        std::erase(sameType->second, gone);
    }
    // Comes last, because the steps above still read the item and compare handles to it.
    item->DestroySelf();
    return true;
}

// An unknown index becomes null and so returns false.
bool Scene::RemoveItemByIndex(std::uint32_t index, bool removeRelationship) {
    return RemoveItem(GetItem(index), removeRelationship);
}

// An item in the box belongs to no place, so its map id is 0; on any other layer it takes the
// current place's id. The layer is set before the parent is chosen, and the box takes the item
// into its column last.
void Scene::AttachItemToLayer(BaseItem* item, int layer) {
    if (!item) return;
    if (layer == GameConst::LAYER_STORAGE_BOX) {
        item->SetLayer(GameConst::LAYER_STORAGE_BOX, 0);
        SetItemParent(item);
        if (storageBox) storageBox->AddItem(item);
        return;
    }
    item->SetLayer(layer, mapData.id);
    SetItemParent(item);
}

// 0 stands for no place loaded.
int Scene::GetMapId() const {
    return map ? map->mapId : 0;
}

float Scene::GetMapBorder() const {
    return map ? map->sceneLayerBorder : 0.0f;
}

// Does nothing before the game starts, without a map or with an empty registry, so a place that is
// not loaded is not saved as empty.
void Scene::SaveMapArchive() {
    if (!isGameStart || items.empty() || !map) return;
    std::vector<ArchiveItem*> live;
    live.reserve(items.size());
    for (const host::Handle<BaseItem>& handle : items) {
        if (BaseItem* item = handle.get()) live.push_back(item);
    }
    model->SaveArchiveData(map->mapId, live, cameraManager->GetPosition().x, model->maxItemIndex);
}

// Destroys the items directly instead of through RemoveItem, so no saved links are cut when a
// place is merely left. The registry is emptied after the loop that reads it, and the state is
// reset once the map and box are gone.
void Scene::ClearScene() {
    audioManager->Clear();
    // Newest first: each item then leaves the end of its sibling and depth lists, so nothing shifts.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (BaseItem* item = it->get()) item->object().destroyNow();
    }
    ClearRegistry();
    if (map) {
        map->ClearMap();
        map.reset();
    }
    if (storageBox) {
        storageBox->Clear();
        storageBox.reset();
    }
    InitData();
    GamePoolManager::Instance().ClearPerfabPool();
}

// Lists live items in registry order, with the live position rather than the recorded one. A
// parent of 0 means none.
nlohmann::json Scene::DumpItems() const {
    nlohmann::json list = nlohmann::json::array();
    for (const host::Handle<BaseItem>& handle : items) {
        const BaseItem* item = handle.get();
        if (!item) continue;
        const ItemArchiveData& record = *item->archiveData;
        const host::Vec3 at = item->GetPosition();
        const BaseItem* parent = item->parentItem.get();
        list.push_back({{"index", record.index},
                        {"id", record.itemData->id},
                        {"object", item->object().name()},
                        {"layer", record.layer},
                        {"mapId", record.mapId},
                        {"x", at.x},
                        {"y", at.y},
                        {"z", at.z},
                        {"parent", parent ? parent->Index() : 0}});
    }
    return list;
}
