// Building a place: the level, the character sheet, the archive and the storage box, then the models and
// effects of every kind the place can need, then the items.
#include <algorithm>
#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/assets/ResourceLoader.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/camera/CameraManager.hpp"
#include "core/client/ISceneController.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/depth/DepthManager.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/light/LightManager.hpp"
#include "core/model/SceneModel.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/ui/UIManager.hpp"
#include "host/bundle/template.hpp"
#include "host/core/capture.hpp"
#include "host/log.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DepthSystem.hpp"
#include "scene/PlaceholderName.hpp"
#include "scene/Scene.hpp"

namespace {

// Expands the index sequence so that each record is built with its own position as its argument:
// for a sequence 0, 1, 2 the result is {TouchEventData(0), TouchEventData(1), TouchEventData(2)}.
// Building the array in one expression means the records need no default constructor.
template <std::size_t... I>
std::array<TouchEventData, sizeof...(I)> MakeTouchRecords(std::index_sequence<I...>) {
    return {TouchEventData(static_cast<int>(I))...};
}

// Hands back the optional itself, not the vector inside it, so the caller can create the list on
// first use, as AddChildItemModelLoader does. The reference is only good while the record lives.
std::optional<std::vector<ChildNodeData>>& NodeList(ItemArchiveData& record, DepthType type) {
    switch (type) {
        case DepthType::Front:
            return record.frontNodes;
        case DepthType::Ahead:
            return record.aheadNodes;
        case DepthType::Behind:
            return record.behindNodes;
        case DepthType::Back:
            // Back leaves the switch and shares the final return with any value outside the four,
            // so every path returns a list.
            break;
    }
    return record.backNodes;
}

}  // namespace

Scene::Scene() : touchEvtDatas(MakeTouchRecords(std::make_index_sequence<TOUCH_RECORDS>())) {
    name = "Scene";
    model = &SceneModel::Instance();
    audioManager = &AudioManager::Instance();
    cameraManager = &CameraManager::Instance();
    uiManager = &UIManager::Instance();
    depthManager = &DepthManager::Instance();
    assetManager = &AssetBundleManager::Instance();
    light = &LightManager::Instance();
    // Saved records are read with the item's own key choice by script type (the archive loads after this).
    model->unpackData = &BaseItem::UnpackData;
    ServeCurrentWorld();
    // The lambda captures nothing and asks Instance() at the time of the dump, so it holds no
    // pointer to this object.
    host::capture::setDumpSection("items", [] { return Instance().DumpItems(); });
}

// Registers the scene with whichever world is current at the call and does nothing when there is
// none. The constructor, ClearLaunchState and InitData all call it, so a world that became current
// after construction is served too.
void Scene::ServeCurrentWorld() {
    if (host::World* world = host::World::current()) IItemScene::Register(*world, this);
}

void Scene::ClearLaunchState() {
    ServeCurrentWorld();
    StopGame();
    ClearScene();
    mapData = {};
    // Both limits follow the present screen width, so they are worked out again here: a width of
    // 1000 gives 200 and 800.
    cameraMoveMinArea = 0.2f * static_cast<float>(host::device::screenWidth());
    cameraMoveMaxArea = 0.8f * static_cast<float>(host::device::screenWidth());
    // The drag index is shared by all items and would otherwise carry its last value into the next
    // launch.
    BaseItem::globalDragIndex = 0;
}

// The pointer is kept, not owned, and may be null: the load chain tests it before each call. It
// has to stay valid for as long as it is set here.
void Scene::SetController(ISceneController* controller) {
    clr = controller;
}

// Starts the load chain of a place. The Map object is made once and reused, so its handlers are
// bound here for each place and taken off again in MapLoadComplete or OnMapLoadError. InitData
// comes first because it wipes what the previous place left; Init comes last so that the id and
// both handlers are in place even if the level completes at once.
void Scene::InitMap(const MapData& data) {
    if (!map) map = std::make_unique<Map>();
    InitData();
    mapData = data;
    map->mapId = data.id;
    map->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnMapLoadComplete));
    map->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnMapLoadError));
    map->Init();
}

// Returns the scene to a blank state and abandons a load still under way: the counter, the phase,
// the loaders and the gathered ids all go together, so nothing of the old place can count towards
// the new one.
void Scene::InitData() {
    ServeCurrentWorld();
    canTouch = false;
    isGameStart = false;
    needLoadResNum = 0;
    // With no phase set, a model or effect completion that still arrives from the old place is
    // ignored by its handler.
    phase_ = LoadPhase::None;
    if (storageBox) storageBox->isOpen = false;
    for (TouchEventData& touch : touchEvtDatas) touch.Init(false);
    InitTouchData();
    // A place left while its characters were loading still has this handler bound; a late
    // completion would then read the archive before the new level is ready.
    assetManager->UnBind(LoadEvent::LOAD_COMPLETE,
                         EventObjectHandler(this, &Scene::OnCharacterResLoadComplete));
    DropLoaders();
    depthManager->Clear();
    needLoadItemIds.clear();
    preLoadRess.clear();
    preLoadSet_.clear();
    ClearRegistry();
    itemsByIndex_.clear();
    openLamps.Clear();
    lampLight = 0.0f;
    sunPercent = 0.0f;
    // The current list may still be a saved place's own list (when that place was left before it ran and
    // so was not archived): clearing it would wipe that place's saved records.
    model->itemArchiveData = std::make_shared<ItemArchiveList>();
    // Must follow the swap above, so that the model resets its state with the fresh list in place
    // and not the saved one.
    model->InitData();
}

// Destroys each loader before letting go of it. modelLoaderIndex_ holds positions in
// modelLoaderDic, so the two must be emptied together; a leftover entry would point past the end
// of the list. Afterwards GetModelLoader finds nothing until a new place has gathered its models.
void Scene::DropLoaders() {
    for (auto& [modelName, loader] : modelLoaderDic) loader->Destroy();
    modelLoaderDic.clear();
    modelLoaderIndex_.clear();
    for (auto& loader : effectLoaders_) loader->Destroy();
    effectLoaders_.clear();
    if (vehicleLoader_) vehicleLoader_->Destroy();
    vehicleLoader_.reset();
}

void Scene::OnMapLoadComplete(const BaseEvent& evt) {
    // Bound before the load starts, so a load that completes at once is still heard.
    assetManager->Bind(LoadEvent::LOAD_COMPLETE,
                       EventObjectHandler(this, &Scene::OnCharacterResLoadComplete));
    assetManager->LoadCharacterResources();
}

void Scene::OnMapLoadError(const BaseEvent& evt) {
    // Without its level the place cannot be built; the curtain still lifts so the player can go back.
    host::logError("Scene: place " + std::to_string(mapData.id) + " has no level, nothing is built");
    if (map) {
        map->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnMapLoadComplete));
        map->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnMapLoadError));
    }
    if (clr) clr->OnSceneInitComplete();
}

// Takes its own handler off first, so one place goes through here once. The archive is read at
// this point because it needs the map id, and LoadModel later depends on the record lists it
// leaves in the model.
void Scene::OnCharacterResLoadComplete(const BaseEvent& evt) {
    assetManager->UnBind(LoadEvent::LOAD_COMPLETE,
                         EventObjectHandler(this, &Scene::OnCharacterResLoadComplete));
    if (!map) return;
    model->LoadArchiveData(map->mapId);
    // The storage box is loaded for the first place only and then kept, so later places go
    // straight on.
    if (storageBox) {
        MapLoadComplete();
        return;
    }
    storageBox = std::make_unique<StorageBox>();
    storageBox->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnStorageBoxLoadComplete));
    storageBox->Init();
}

void Scene::OnStorageBoxLoadComplete(const BaseEvent& evt) {
    if (storageBox) {
        storageBox->UnBind(LoadEvent::LOAD_COMPLETE,
                           EventObjectHandler(this, &Scene::OnStorageBoxLoadComplete));
    }
    if (map) MapLoadComplete();
}

// The point where level, archive and storage box are all present. It uses map and storageBox
// without testing them, so a caller must make sure of both. The depth roots are set here because
// SetItemParent hangs the items under them later.
void Scene::MapLoadComplete() {
    cameraManager->SetBorder(map->sceneLayerBorder);
    cameraManager->ResetPosition();
    // A layer the level does not have gives a null root; SetItemParent and the final sort in
    // InitItems both allow for that.
    auto root = [](const host::Handle<host::Transform>& trans) -> std::shared_ptr<IDepthNode> {
        return trans ? std::make_shared<DepthSystem>(trans.get()) : nullptr;
    };
    depthManager->Init(root(map->sceneLayer), root(map->distLayer), root(storageBox->storageBox));
    map->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnMapLoadComplete));
    map->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnMapLoadError));
    storageBox->screenHalfWidth = cameraManager->wSize;
    LoadModel();
}

// Tells whether a record's map id is that of a vehicle standing in this place. The three flags are
// worked out in LoadModel, so the answer means nothing before that.
bool Scene::IsRiderOfPresentVehicle(int recordMapId) const {
    return (isElevatorExist && recordMapId == GameConst::MAP_ELEVATOR) ||
           (isEstateCarExist && recordMapId == GameConst::MAP_ESTATE_CAR) ||
           (isCableCarExist && recordMapId == GameConst::MAP_CABLE_CAR);
}

// Settles which records the place has and gathers the models they need. Place and storage box are
// decided separately, each from saved records or from the placeholders in its prefab, so a place
// seen for the first time can go with a saved box. Nothing is loaded yet; only the loaders are
// lined up.
void Scene::LoadModel() {
    ItemArchiveList& placeRecords = *model->itemArchiveData;
    ItemArchiveList& boxRecords = *model->storageboxData;
    if (!model->isEmptyScene) {
        // Saved records take the place of the placeholders, which would otherwise stay in the
        // layer beside the real items.
        ClearItem(map->sceneLayerItem.get());
        ClearItem(map->distLayerItem.get());
        for (std::size_t i = 0; i < placeRecords.size(); ++i) {
            AddModelLoader(placeRecords[i]->itemData.get(), placeRecords[i].get(), "");
        }
    } else {
        AddItemModelLoader(map->sceneLayerItem.get(), GameConst::LAYER_SCENE);
        AddItemModelLoader(map->distLayerItem.get(), GameConst::LAYER_DIST);
    }
    if (model->isSBArchiveExist) {
        ClearItem(storageBox->itemTrans.get());
        for (std::size_t i = 0; i < boxRecords.size(); ++i) {
            AddModelLoader(boxRecords[i]->itemData.get(), boxRecords[i].get(), "");
        }
    } else {
        AddItemModelLoader(storageBox->itemTrans.get(), GameConst::LAYER_STORAGE_BOX);
    }

    // Worked out afresh for each place, and before the box is walked, because
    // IsRiderOfPresentVehicle reads the flags there. A record without item data counts as type -1
    // instead of being dereferenced.
    isElevatorExist = isEstateCarExist = isCableCarExist = false;
    for (const auto& record : placeRecords) {
        const int scriptType = record->itemData ? record->itemData->scriptType : -1;
        isElevatorExist |= scriptType == ItemScriptTypeConst::ELEVATOR;
        isEstateCarExist |= scriptType == ItemScriptTypeConst::ESTATE_CAR;
        isCableCarExist |= scriptType == ItemScriptTypeConst::CABLE_CAR;
    }

    // Characters left in this place step out of the box; the others wait in it.
    for (std::size_t i = boxRecords.size(); i-- > 0;) {
        // Copied so the record survives the erase below. Walking backwards keeps the positions
        // right: erasing entry 2 of 4 moves entry 3 into its place, but that one is already done
        // and entry 1 is next.
        std::shared_ptr<ItemArchiveData> record = boxRecords[i];
        if (record->mapId == map->mapId || IsRiderOfPresentVehicle(record->mapId)) {
            // The layer has to change along with the list: SetItemParent picks the parent by it,
            // and AttachChildNode refuses a child whose layer differs from its parent's.
            record->layer = GameConst::LAYER_SCENE;
            boxRecords.erase(boxRecords.begin() + static_cast<std::ptrdiff_t>(i));
            placeRecords.push_back(std::move(record));
        } else {
            record->layer = GameConst::LAYER_STORAGE_BOX;
        }
    }

    // The riders of the vehicles here (SceneVehicles.cpp); the chain goes on to the loads from there.
    AddVehicleModelLoaders();
}

void Scene::ClearItem(host::Transform* trans) {
    if (!trans) return;
    // Backwards, since each child is gone at once: with three children the positions 2, 1, 0 stay
    // valid, while counting up would skip some.
    for (std::size_t i = trans->childCount(); i-- > 0;) trans->child(i)->destroyNow();
}

// Turns each placeholder directly under the layer into a record, lines up its model and then
// removes the placeholder. One whose name gives no known item is logged and removed as well, so
// the layer ends up empty.
void Scene::AddItemModelLoader(host::Transform* trans, int layer) {
    if (!trans) return;
    for (std::size_t i = trans->childCount(); i-- > 0;) {
        host::Object* placeholder = trans->child(i);
        const std::string& name = placeholder->name();
        if (layer == GameConst::LAYER_STORAGE_BOX) {
            auto character = PlaceholderName::ParseBoxCharacter(name);
            std::shared_ptr<ItemData> row = character ? FindRow(character->id) : nullptr;
            // A character's index comes from its id and is not generated. AddChildItemModelLoader
            // uses the same function, so a node list that names the character finds this record's
            // item. Position and home map come from the placeholder's name.
            auto index = character ? PlaceholderName::CharacterIndex(character->id) : std::nullopt;
            if (row && index) {
                auto record = BaseItem::CreateBasicData(row, layer, character->x, character->y, true);
                record->index = *index;
                record->mapId = character->mapId;
                model->storageboxData->push_back(record);
                AddModelLoader(row.get(), record.get(), "");
                AddChildItemModelLoader(record, placeholder, layer, character->mapId);
            } else {
                LogMissingPlaceholder(name);
            }
        } else if (std::shared_ptr<ItemData> row = FindRow(name)) {
            const host::Vec3 at = placeholder->position();
            auto record = BaseItem::CreateBasicData(row, layer, at.x, at.y, true);
            record->index = model->GenerateItemIndex();
            record->mapId = map->mapId;
            model->itemArchiveData->push_back(record);
            AddModelLoader(row.get(), record.get(), "");
            AddChildItemModelLoader(record, placeholder, layer, map->mapId);
        } else {
            LogMissingPlaceholder(name);
        }
        // Has to be last: the placeholder's name, position and nested children are all read above.
        placeholder->destroyNow();
    }
}

void Scene::LogMissingPlaceholder(const std::string& name) {
    host::logError("ID为" + name + "的物件不存在");
}

// Reads the placeholders nested under a parent, notes each in the parent's node lists by index and
// goes down into its children. A character is only referred to, because its record comes from
// elsewhere; any other item gets a new record here. The index is all that links the two until
// AttachChildNode looks up the items.
void Scene::AddChildItemModelLoader(const std::shared_ptr<ItemArchiveData>& parentItem,
                                    host::Transform* parentTrans, int layer, int mapId, ChildRecords owner) {
    const bool rider = owner == ChildRecords::Vehicle;
    for (std::size_t i = 0; i < parentTrans->childCount(); ++i) {
        host::Object* placeholder = parentTrans->child(i);
        auto child = PlaceholderName::ParseChild(placeholder->name());
        std::shared_ptr<ItemData> row = child ? FindRow(child->id) : nullptr;
        std::optional<std::uint32_t> characterIndex;
        if (row && child->isCharacterRef) characterIndex = PlaceholderName::CharacterIndex(child->id);
        // Either failure skips this child with everything nested under it, while its siblings are
        // still read.
        if (!row || (child->isCharacterRef && !characterIndex)) {
            LogMissingPlaceholder(placeholder->name());
            continue;
        }
        std::shared_ptr<ItemArchiveData> record;
        std::uint32_t index = 0;
        if (characterIndex) {
            index = *characterIndex;
            if (rider) RideAlong(child->id, *placeholder, mapId);
        } else {
            const host::Vec3 at = placeholder->position();
            record = BaseItem::CreateBasicData(row, rider ? GameConst::LAYER_SCENE : layer, at.x, at.y, true);
            record->mapId = mapId;
            record->index = model->GenerateItemIndex();
            index = record->index;
            if (rider) {
                KeepRider(record, *placeholder, layer);
            } else {
                ItemArchiveList& list =
                    layer == GameConst::LAYER_STORAGE_BOX ? *model->storageboxData : *model->itemArchiveData;
                list.push_back(record);
            }
        }
        // For example, a child with index 12 under Ahead adds {12, attachType} to the parent's
        // aheadNodes. A name without a node type still gives a record, but one that is not
        // attached to the parent.
        if (child->node) {
            auto& nodes = NodeList(*parentItem, *child->node);
            if (!nodes) nodes.emplace();
            nodes->push_back(ChildNodeData{index, child->attachType});
        }
        // Stays null for a character reference, so neither its model nor its nested placeholders
        // are handled here.
        if (record) {
            AddChildItemModelLoader(record, placeholder, layer, mapId, owner);
            AddModelLoader(row.get(), record.get(), "");
        }
    }
}

// Gathers the model and effects of one kind of item, then follows every kind it can create, change
// into, unpack or compose. Give it either a row, or a null row and an id to look up. Only lists
// are filled; the loads start later.
void Scene::AddModelLoader(ItemData* data, const ItemArchiveData* archiveData, const std::string& id) {
    if (!data) {
        if (needLoadItemIds.contains(id)) return;
        data = model->GetItemData(id);
        if (!data) {
            Trace::LogError("物件ID为" + id + "的物件不存在");
            return;
        }
    }
    // Tested before the duplicate check because the parameter belongs to the record, not the kind:
    // two creators of the same kind can name different items, and the second would otherwise
    // return too early.
    if (archiveData && data->scriptType == ItemScriptTypeConst::ITEM_CREATOR_C &&
        !archiveData->stringParam.empty()) {
        AddModelLoader(nullptr, nullptr, archiveData->stringParam);
    }
    // Marking the kind before following its ids ends cycles: if A changes into B and B into A, the
    // second visit to A returns here.
    if (!needLoadItemIds.insert(data->id).second) return;

    // Kinds that share a model share one loader.
    if (!modelLoaderIndex_.contains(data->model)) {
        auto loader =
            std::make_shared<ResourceLoader>(PathConst::MODEL + data->model, data->model + ".prefab", true);
        loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnModelLoadComplete));
        loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnModelLoadError));
        // The position is taken before the loader is appended: the third model gets 2, which is
        // where the next line puts it.
        modelLoaderIndex_.emplace(data->model, modelLoaderDic.size());
        modelLoaderDic.emplace_back(data->model, std::move(loader));
    }
    for (const auto* ids : {&data->createIds, &data->changeIds, &data->packIds}) {
        if (!*ids) continue;
        for (const std::string& other : **ids) AddModelLoader(nullptr, nullptr, other);
    }
    if (!data->effect.empty()) AddPreLoadResource(PathConst::EFFECT + data->effect);
    if (!data->dragEfc.empty()) AddPreLoadResource(PathConst::EFFECT + data->dragEfc);
    // The compose list is stored in the row itself, and each compose's id3 is followed like any
    // other id.
    if (auto composes = model->GetComposeData(data->id)) {
        data->composeData = std::move(*composes);
        for (const ComposeData& compose : *data->composeData) AddModelLoader(nullptr, nullptr, compose.id3);
    }
}

// The set drops repeats while the list keeps first-seen order, so a path used by many kinds is
// loaded once.
void Scene::AddPreLoadResource(const std::string& path) {
    if (preLoadSet_.insert(path).second) preLoadRess.push_back(path);
}

void Scene::StartLoadResources() {
    // Every load is counted before any starts: a load that completes at once must not end the phase early.
    phase_ = LoadPhase::Models;
    needLoadResNum = static_cast<int>(modelLoaderDic.size());
    if (needLoadResNum == 0) {
        // Nothing to load (a place that names no item): straight on to the effects.
        needLoadItemIds.clear();
        LoadResources();
        return;
    }
    // Copied: a load completing at once runs the next phase, which must not see this loop's list change.
    std::vector<std::shared_ptr<ResourceLoader>> loaders;
    loaders.reserve(modelLoaderDic.size());
    for (const auto& [modelName, loader] : modelLoaderDic) loaders.push_back(loader);
    for (const auto& loader : loaders) loader->Load();
}

void Scene::OnModelLoadComplete(const BaseEvent& evt) {
    // A late completion from an earlier phase or an abandoned place must not lower the present
    // counter.
    if (phase_ != LoadPhase::Models) return;
    // With three models the counter goes 2, 1, 0, and only the third completion moves on.
    if (--needLoadResNum > 0) return;
    needLoadItemIds.clear();
    LoadResources();
}

void Scene::OnModelLoadError(const BaseEvent& evt) {
    // The kinds of this model are not made (the factory logs each); the place still completes.
    auto* loader = dynamic_cast<ResourceLoader*>(evt.Sender());
    host::logError("Scene: model \"" + (loader ? loader->path : std::string("?")) + "\" could not be loaded");
    // A failure counts as finished; otherwise the counter would never reach zero and the place
    // would never open.
    OnModelLoadComplete(evt);
}

void Scene::LoadResources() {
    phase_ = LoadPhase::Effects;
    for (const char* effect : COMMON_EFFECTS) AddPreLoadResource(std::string(PathConst::EFFECT) + effect);
    needLoadResNum = static_cast<int>(preLoadRess.size());
    for (const std::string& path : preLoadRess) {
        // The asset is named after the last part of the path: "a/b/glow" gives "glow.prefab".
        // Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole path is used.
        const std::string asset = path.substr(path.rfind('/') + 1) + ".prefab";
        auto loader = std::make_shared<ResourceLoader>(path, asset, true);
        loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnResLoadComplete));
        loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnResLoadError));
        effectLoaders_.push_back(loader);
    }
    // Copied because the last completion runs CompletePlace, which clears effectLoaders_ and may
    // do so inside this loop.
    std::vector<std::shared_ptr<ResourceLoader>> loaders = effectLoaders_;
    for (const auto& loader : loaders) loader->Load();
}

// Serves successes and failures alike: a failed loader has no template, so it gets no pool but is
// still counted. The pool is set up before the loader is destroyed, since the template is read
// from it.
void Scene::OnResLoadComplete(const BaseEvent& evt) {
    if (phase_ != LoadPhase::Effects) return;
    auto* loader = dynamic_cast<ResourceLoader*>(evt.Sender());
    if (loader) {
        if (auto effect = host::assetAs<host::Template>(loader->resource)) {
            GamePoolManager::Instance().InitPrefabPool(loader->path, effect, 1, 50, 1, 10);
        }
        loader->Destroy();
    }
    if (--needLoadResNum > 0) return;
    CompletePlace();
}

void Scene::OnResLoadError(const BaseEvent& evt) {
    // The effect shows nothing in this place; the place still completes.
    auto* loader = dynamic_cast<ResourceLoader*>(evt.Sender());
    host::logError("Scene: effect \"" + (loader ? loader->path : std::string("?")) +
                   "\" could not be loaded");
    OnResLoadComplete(evt);
}

// Ends the chain. Items are made before the assets are cleared, and the controller is told only
// once they stand; isGameStart is still false during that call. The model loaders stay, because
// InitItem needs their templates for items made later.
void Scene::CompletePlace() {
    phase_ = LoadPhase::None;
    for (auto& loader : effectLoaders_) loader->Destroy();
    effectLoaders_.clear();
    // Replaces the position reset in MapLoadComplete with the one held by the model.
    cameraManager->SetPositionX(model->cameraX);
    InitItems();
    assetManager->ClearAssets(false);
    if (clr) clr->OnSceneInitComplete();
    isGameStart = true;
}

std::shared_ptr<ItemData> Scene::FindRow(const std::string& id) const {
    return model->GetItemRow(id);
}
