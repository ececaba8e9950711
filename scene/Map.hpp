#pragma once
// The level of one place: loads "prefabs/map/map<id>", instantiates it and finds its layers. Fires
// "load.load_complete" on itself when the level stands, or "load.load_error" when its bundle or template
// could not be had (the level's parts then stay absent).
#include <memory>

#include "core/events/BaseEvent.hpp"
#include "core/events/EventObject.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class ResourceLoader;

class Map : public EventObject {
  public:
    int mapId = 0;
    host::Handle<host::Object> map;
    host::Handle<host::Transform> sceneLayer;
    host::Handle<host::Transform> sceneLayerItem;
    host::Handle<host::Transform> sceneLayerAudio;
    host::Handle<host::Transform> sceneLyaerFront;
    float sceneLayerBorder = 0.0f;
    host::Handle<host::Transform> distLayer;
    host::Handle<host::Transform> distLayerItem;
    host::Handle<host::Transform> groundTrans;

    Map();
    ~Map() override;

    void Init() override;
    // The camera moved; the level's layers do not follow it.
    void UpdateLayerPosition(float scale) {}
    // Destroys the level object and any load still running.
    void ClearMap();

  private:
    void OnResourceLoadComplete(const BaseEvent& evt);
    void OnResourceLoadError(const BaseEvent& evt);
    void DropLoader();

    std::shared_ptr<ResourceLoader> loader_;
};
