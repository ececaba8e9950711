/*
 * Loads a level prefab by mapId, instantiates it and looks up its layers. Init starts the load, so
 * mapId must be set before it; the result arrives in one of the two load handlers, which drop the
 * loader and then fire the outcome to the map's own listeners.
 */
#include "scene/Map.hpp"

#include <string>

#include "core/assets/ResourceLoader.hpp"
#include "core/constants/ZAxisConst.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/bundle/template.hpp"
#include "host/log.hpp"

Map::Map() {
    name = "Map";
}

Map::~Map() {
    ClearMap();
}

void Map::Init() {
    // A second Init gives up the load still running, so its late report cannot be taken for the
    // new level's.
    DropLoader();
    const std::string id = std::to_string(mapId);
    loader_ = std::make_shared<ResourceLoader>("prefabs/map/map" + id, "Map" + id + ".prefab", false);
    loader_->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Map::OnResourceLoadComplete));
    loader_->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Map::OnResourceLoadError));
    loader_->Load();
}

void Map::OnResourceLoadComplete(const BaseEvent& evt) {
    auto level = loader_ ? host::assetAs<host::Template>(loader_->resource) : nullptr;
    // Copied now because the loader is gone by the time the error message needs it.
    const std::string path = loader_ ? loader_->path : std::string();
    DropLoader();
    host::Object* instance = level ? level->instantiate() : nullptr;
    if (!instance) {
        host::logError("Map: no level template in \"" + path + "\"");
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    instance->setName("Map");
    instance->setLocalPosition({0.0f, 0.0f, 0.0f});
    map = instance;
    host::Object* layer = instance->findChild("SceneLayer");
    if (layer) {
        layer->setPosition({0.0f, 0.0f, ZAxisConst::SCENE_LAYER_Z});
        sceneLayerItem = layer->findChild("Item");
        sceneLayerAudio = layer->findChild("Audio");
        if (host::Object* texture = layer->findChild("Texture")) {
            texture->setPosition({0.0f, 0.0f, ZAxisConst::SCENE_LAYER_TEXTURE_Z});
        }
        if (host::Object* front = layer->find("Texture/Front")) {
            front->setPosition({0.0f, 0.0f, 0.0f});
            sceneLyaerFront = front;
        }
        if (host::Object* border = layer->findChild("Border")) sceneLayerBorder = border->position().x;
    }
    sceneLayer = layer;
    host::Object* dist = instance->findChild("DistLayer");
    distLayer = dist;
    if (dist) distLayerItem = dist->findChild("Item");
    groundTrans = instance->findChild("Ground");
    // Only logged: a level without this layer still reports LOAD_COMPLETE, so listeners must
    // expect an absent sceneLayerItem.
    if (!sceneLayerItem) host::logError("Map: level " + std::to_string(mapId) + " has no SceneLayer/Item");
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void Map::OnResourceLoadError(const BaseEvent& evt) {
    host::logError("Map: level " + std::to_string(mapId) + " could not be loaded");
    DropLoader();
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

void Map::DropLoader() {
    if (!loader_) return;
    // The member is emptied before Destroy, so a call that comes back here meanwhile finds no
    // loader and returns; the local keeps the loader alive until Destroy is done.
    std::shared_ptr<ResourceLoader> loader = std::move(loader_);
    loader->Destroy();
}

void Map::ClearMap() {
    DropLoader();
    if (host::Object* level = map.get()) level->destroy();
    map.reset();
}
