// The item factory: a record becomes an item of its kind's model and its script type's class, hung under
// its layer and depth root; and the set-up of a whole place from its record lists.
#include <string>

#include "core/assets/ResourceLoader.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/depth/DepthManager.hpp"
#include "core/model/SceneModel.hpp"
#include "host/bundle/template.hpp"
#include "host/log.hpp"
#include "host/physics/rigidbody.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/ItemFactory.hpp"
#include "scene/Scene.hpp"

// The loader still belongs to the scene, and the pointer is good until DropLoaders runs for the
// next place. A null result means there is no usable template, so callers need not test the
// resource again.
ResourceLoader* Scene::GetModelLoader(const std::string& modelName) const {
    auto found = modelLoaderIndex_.find(modelName);
    if (found == modelLoaderIndex_.end()) return nullptr;
    ResourceLoader* loader = modelLoaderDic[found->second].second.get();
    // A model whose bundle failed to load counts as not loaded.
    return host::assetAs<host::Template>(loader->resource) ? loader : nullptr;
}

// Makes one item from a record and enters it under the record's index. Returns null when the
// record has no row, the model is not loaded or no instance comes out; InitItems relies on that to
// keep such records for saving. Set isChange when the item is meant to replace the one with the
// same index.
BaseItem* Scene::InitItem(const std::shared_ptr<ItemArchiveData>& archiveData, bool isChange,
                          bool isGameInit) {
    ItemData* row = archiveData ? archiveData->itemData.get() : nullptr;
    if (!row) return nullptr;
    ResourceLoader* loader = GetModelLoader(row->model);
    if (!loader) {
        Trace::LogError("不存在该模型 " + row->id + " " + row->model);
        return nullptr;
    }
    // Zero means no index yet. It is given before the object is named and registered, as both use
    // it.
    if (archiveData->index == 0) archiveData->index = model->GenerateItemIndex();

    host::Object* object = host::assetAs<host::Template>(loader->resource)->instantiate();
    if (!object) return nullptr;
    // For example, index 17 of kind "lamp" with model "lampA" is named "17.lamp.lampA".
    object->setName(std::to_string(archiveData->index) + "." + row->id + "." + row->model);
    // The body is matched to the row, whatever the prefab holds: a draggable item gets one if it
    // lacks it, any other loses it. This is done before the item class is added, so the class
    // starts with the final set of components.
    host::Rigidbody* body = object->getComponent<host::Rigidbody>();
    if (row->canDrag && !body) {
        object->addComponent<host::Rigidbody>(host::BodyType::Kinematic);
    } else if (!row->canDrag && body) {
        body->destroyNow();
    }
    BaseItem* item = ItemFactory::AddItemClass(*object, *row);
    // Comes before SetItemParent, which reads the item's record and depth system.
    item->Init(archiveData);
    SetItemParent(item);
    item->SetLocalScale(host::Vec3{row->scale, row->scale, 1.0f});
    item->SetPosition(archiveData->x, archiveData->y);

    // An index may stand for one item only, so the old holder goes before the new one is added. In
    // a change this is expected; otherwise it is logged as a duplicate and the later record wins.
    if (BaseItem* old = GetItem(archiveData->index); old && old != item) {
        if (!isChange) {
            host::logError("场景出现了重复的物件" + std::to_string(archiveData->index) + " " + row->id + " " +
                           old->ConfigId());
        }
        RemoveItem(old, !isChange);
    }
    AddItem(item);
    return item;
}

// Picks the transform parent and the depth list from the record's layer. Any layer other than the
// distant one and the storage box counts as the scene and uses Behind. Parent and root can each be
// null; without a root the item just joins no depth list.
void Scene::SetItemParent(BaseItem* item) {
    const int layer = item->archiveData->layer;
    host::Transform* parent = nullptr;
    IDepthNode* root = nullptr;
    DepthType list = DepthType::Behind;
    if (layer == GameConst::LAYER_DIST) {
        parent = map ? map->distLayerItem.get() : nullptr;
        root = depthManager->distLayer.get();
        // The sun gets a list of its own choice, apart from everything else in the distance.
        list = item->ScriptType() == ItemScriptTypeConst::SUN ? DepthType::Front : DepthType::Ahead;
    } else if (layer == GameConst::LAYER_STORAGE_BOX) {
        parent = storageBox ? storageBox->itemTrans.get() : nullptr;
        root = depthManager->storageBoxLayer.get();
        list = DepthType::Front;
    } else {
        parent = map ? map->sceneLayerItem.get() : nullptr;
        root = depthManager->sceneLayer.get();
    }
    item->SetParent(parent);
    if (root && item->depthSystem) root->AddChildNode(item->depthSystem.get(), list, false);
}

// Builds the place in passes. Every item is made before any is attached, because a parent's node
// list may name a record that comes later; states are reset only once the attachments stand.
void Scene::InitItems() {
    // Copied: making an item may change the lists (a duplicate index removes a record's item).
    const ItemArchiveList placeRecords = *model->itemArchiveData;
    const ItemArchiveList boxRecords = *model->storageboxData;
    // A record whose item cannot be made (its model did not load) is saved back as it was read.
    auto initOrKeep = [&](const std::shared_ptr<ItemArchiveData>& record) {
        // A record without a row is not kept, as there is no item kind behind it.
        if (!InitItem(record, false, false) && record->itemData) model->unbuiltRecords.push_back(record);
    };
    for (const auto& record : placeRecords) initOrKeep(record);
    for (const auto& record : boxRecords) initOrKeep(record);

    // Rider lists are kept apart from the place's own, so they are built only when their vehicle
    // is here.
    const std::pair<bool, const SceneModel::List*> riders[] = {{isElevatorExist, &model->elevatorData},
                                                               {isEstateCarExist, &model->estateCarData},
                                                               {isCableCarExist, &model->cableCarData}};
    for (const auto& [present, list] : riders) {
        if (!present) continue;
        const ItemArchiveList records = **list;
        for (const auto& record : records) initOrKeep(record);
    }

    // Handles, not bare pointers: attaching or resetting one item may remove another, so each pass
    // tests its handle again.
    const std::vector<host::Handle<BaseItem>> created = items;
    for (const host::Handle<BaseItem>& handle : created) {
        BaseItem* item = handle.get();
        if (!item) continue;
        const ItemArchiveData& record = *item->archiveData;
        AttachChildNode(item, record.frontNodes, DepthType::Front);
        AttachChildNode(item, record.aheadNodes, DepthType::Ahead);
        AttachChildNode(item, record.behindNodes, DepthType::Behind);
        AttachChildNode(item, record.backNodes, DepthType::Back);
    }
    // Only for a place built from placeholders. Attached items are left out, as their parent
    // decides where they are.
    if (model->isEmptyScene) {
        for (const host::Handle<BaseItem>& handle : created) {
            BaseItem* item = handle.get();
            if (item && !item->parentItem && item->itemData()->placeType != 0) item->PutBackPlatform();
        }
    }
    for (const host::Handle<BaseItem>& handle : created) {
        if (BaseItem* item = handle.get()) item->ResetState();
    }
    // Daylight, then the vehicles here (SceneLight.cpp, SceneVehicles.cpp).
    InitSunLight();
    InitVehicles();
    if (storageBox) storageBox->InitStorageBoxItems();
    // Sorted once at the end, when all items hang under their roots.
    for (IDepthNode* root : {depthManager->sceneLayer.get(), depthManager->distLayer.get(),
                             depthManager->storageBoxLayer.get()}) {
        if (root) root->SortSelf(true);
    }
}

// Resolves the indices in one node list to items and attaches them to the given parent. An absent
// list and an empty one both mean no children.
void Scene::AttachChildNode(BaseItem* item, const std::optional<std::vector<ChildNodeData>>& childNodes,
                            DepthType depthType) {
    if (!childNodes || childNodes->empty()) return;
    // Copied: an attachment may rewrite the record's node lists.
    const std::vector<ChildNodeData> nodes = *childNodes;
    // Missing children are told in one line: a damaged record may name a hundred thousand.
    std::size_t missing = 0;
    std::uint32_t firstMissing = 0;
    for (const ChildNodeData& node : nodes) {
        BaseItem* child = GetItem(node.index);
        if (!child) {
            if (missing++ == 0) firstMissing = node.index;
            continue;
        }
        const ItemArchiveData& parentRecord = *item->archiveData;
        const ItemArchiveData& childRecord = *child->archiveData;
        // A character named as a child may meanwhile be in the storage box or belong to another
        // map; it then stays where it is and is not reported as missing.
        if (childRecord.layer != parentRecord.layer || childRecord.mapId != parentRecord.mapId) continue;
        item->AttachItem(child, depthType, static_cast<BaseItem::AttachType>(node.attachType), true);
    }
    if (missing == 0) return;
    // With five children missing, the first being 12, the line ends in "12 (and 4 more)".
    host::logWarning(item->ConfigId() + "物件的子节点丢失：" + std::to_string(firstMissing) +
                     (missing > 1 ? " (and " + std::to_string(missing - 1) + " more)" : ""));
}
