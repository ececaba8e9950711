#pragma once
// A download-based cache of common resources, resources, sprites and audio clips. Nothing in the game
// creates or calls it, and its address mapping is empty, so none of its downloads can succeed.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/events/EventObjectHandler.hpp"
#include "core/events/Singleton.hpp"
#include "host/audio/audio_clip.hpp"
#include "host/bundle/asset.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/core/routine.hpp"
#include "host/render/sprite.hpp"

class ResourceManager : public Singleton<ResourceManager> {
  public:
    std::unordered_map<std::string, std::shared_ptr<host::Asset>> commonResources;
    std::unordered_map<std::string, std::shared_ptr<host::Asset>> resources;
    std::unordered_map<std::string, std::shared_ptr<host::Sprite>> sprites;
    std::unordered_map<std::string, std::shared_ptr<host::AudioClip>> audios;
    // Paths being loaded; nothing adds to it, loads only remove their path.
    std::vector<std::string> loaders;

    ResourceManager();

    // Each fires "game.resource_loaded" with the path at once when it is cached, else downloads it.
    void LoadCommonResource(const std::string& path);
    void LoadResource(const std::string& path);
    void LoadSprite(const std::string& path);
    void LoadAudio(const std::string& path);
    // Downloads an effect template for the pool unless `resources` has it.
    void LoadAndPushPool(const std::string& path, int preloadAmount, int limitAmount, int cullAbove,
                         int cullMaxPerPass);

    std::shared_ptr<host::Asset> GetResource(const std::string& path) const;
    std::shared_ptr<host::Sprite> GetSprite(const std::string& spriteName) const;
    std::shared_ptr<host::AudioClip> GetAudio(const std::string& clipName) const;
    int GetSpritesCount() const { return static_cast<int>(sprites.size()); }
    int GetAudiosCount() const { return static_cast<int>(audios.size()); }
    // The download address of a path: always empty.
    std::string GetPath(std::string_view path) const { return {}; }
    void UnloadResource(const std::string& path) { resources.erase(path); }
    void AddCallBack(const EventObjectHandler& handler);
    void RemoveCallBack(const EventObjectHandler& handler);

  private:
    enum class Kind { Common, Resource, Sprite, Audio, Pool };
    // Fires at once and returns true when the path is cached in `table`.
    bool FireIfCached(const std::unordered_map<std::string, std::shared_ptr<host::Asset>>& table,
                      const std::string& path);
    void StartDownload(const std::string& path, Kind kind);
    host::Routine DownloadRoutine(std::string path, Kind kind);
    void FireLoaded(const std::string& path);

    std::vector<std::shared_ptr<host::AssetBundle>> commonBundles_;
};
