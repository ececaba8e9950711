#include "scene/StorageBox.hpp"

#include <algorithm>

#include "core/assets/ResourceLoader.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ZAxisConst.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/bundle/template.hpp"
#include "host/log.hpp"
#include "items/framework/BaseItem.hpp"

StorageBox::StorageBox() { name = "StorageBox"; }

StorageBox::~StorageBox() { Clear(); }

void StorageBox::Init() {
    DropLoader();
    loader_ = std::make_shared<ResourceLoader>("prefabs/map/storagebox", "storagebox.prefab", false);
    loader_->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &StorageBox::OnLoadComplete));
    loader_->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &StorageBox::OnLoadError));
    loader_->Load();
}

void StorageBox::OnLoadComplete(const BaseEvent& evt) {
    auto made = loader_ ? host::assetAs<host::Template>(loader_->resource) : nullptr;
    DropLoader();
    host::Object* root = made ? made->instantiate() : nullptr;
    if (!root) {
        host::logError("StorageBox: no template in \"prefabs/map/storagebox\"");
    } else {
        root->setName("StorageBox");
        root->setPosition({0.0f, 0.0f, ZAxisConst::STORAGE_BOX_Z});
        storageBox = root;
        floor = root->findChild("Floor");
        if (host::Object* floorObject = floor.get()) {
            box = floorObject->find("Anchor/Box");
            floorColl = floorObject->getComponent<host::BoxCollider>();
            if (host::BoxCollider* coll = floorColl.get()) coll->setEnabled(false);
        }
        if (host::Object* column = box.get()) {
            itemTrans = column->findChild("Item");
            if (host::Object* node = itemTrans.get()) node->setLocalZ(-0.1f);
        }
        btnTrans = root->findChild("Btn");
        if (host::Object* buttons = btnTrans.get()) btn = buttons->findChild("Open");
        if (!itemTrans) host::logError("StorageBox: the template has no Floor/Anchor/Box/Item");
    }
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void StorageBox::OnLoadError(const BaseEvent& evt) {
    host::logError("StorageBox: \"prefabs/map/storagebox\" could not be loaded");
    DropLoader();
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void StorageBox::DropLoader() {
    if (!loader_) return;
    std::shared_ptr<ResourceLoader> loader = std::move(loader_);
    loader->Destroy();
}

bool StorageBox::IsCharacter(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}

bool StorageBox::Contains(const BaseItem* item) const {
    return std::ranges::any_of(items, [&](const host::Handle<BaseItem>& held) { return held.get() == item; });
}

void StorageBox::InitStorageBoxItems() {
    items.clear();
    host::Object* node = itemTrans.get();
    if (!node) return;
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        BaseItem* item = node->child(i)->getComponent<BaseItem>();
        if (IsCharacter(item)) items.emplace_back(item);
    }
}

void StorageBox::AddItem(BaseItem* item) {
    if (!IsCharacter(item) || Contains(item)) return;
    items.emplace_back(item);
}

void StorageBox::RemoveItem(BaseItem* item, bool needUpdateBox) {
    if (!item) return;
    std::erase_if(items, [&](const host::Handle<BaseItem>& held) { return held.get() == item; });
}

void StorageBox::Clear() {
    DropLoader();
    if (host::Object* root = storageBox.get()) root->destroy();
    storageBox.reset();
    items.clear();
}
