/*
 * Serves assets from tables and turns a miss into a download, announcing both outcomes with the
 * same event. A Load method looks for its path in a table first; on a miss DownloadRoutine fetches
 * the bytes, opens them as a bundle, stores the content according to the kind and fires the path.
 * A failed download logs a warning and fires nothing. Listeners share one event for the whole
 * cache, so a handler has to check the path it carries.
 */
#include "core/assets/ResourceManager.hpp"

#include <algorithm>

#include "core/assets/ClientHooks.hpp"
#include "core/base/Trace.hpp"
#include "core/events/GameEvent.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/net/download.hpp"

ResourceManager::ResourceManager() : Singleton() {
    name = "ResourceManager";
}

void ResourceManager::FireLoaded(const std::string& path) {
    Fire(BaseEvent(GameEvent::RESOURCE_LOADED, path));
}

// On a hit the event fires before the Load method returns, so a handler must be bound before the
// call to hear it.
bool ResourceManager::FireIfCached(const std::unordered_map<std::string, std::shared_ptr<host::Asset>>& table,
                                   const std::string& path) {
    if (!table.contains(path)) return false;
    FireLoaded(path);
    return true;
}

void ResourceManager::StartDownload(const std::string& path, Kind kind) {
    if (std::find(loaders.begin(), loaders.end(), path) != loaders.end()) return;
    ClientHooks::StartRoutine(DownloadRoutine(path, kind));
}

void ResourceManager::LoadCommonResource(const std::string& path) {
    if (!FireIfCached(commonResources, path)) StartDownload(path, Kind::Common);
}

void ResourceManager::LoadResource(const std::string& path) {
    if (!FireIfCached(resources, path)) StartDownload(path, Kind::Resource);
}

void ResourceManager::LoadSprite(const std::string& path) {
    if (!FireIfCached(resources, path)) StartDownload(path, Kind::Sprite);
}

void ResourceManager::LoadAudio(const std::string& path) {
    if (!FireIfCached(resources, path)) StartDownload(path, Kind::Audio);
}

void ResourceManager::LoadAndPushPool(const std::string& path, int preloadAmount, int limitAmount,
                                      int cullAbove, int cullMaxPerPass) {
    if (!FireIfCached(resources, path)) StartDownload(path, Kind::Pool);
}

// The path is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
host::Routine ResourceManager::DownloadRoutine(std::string path, Kind kind) {
    auto download = host::net::Download::start(GetPath(path));
    co_await host::waitFor(download);
    // Removed before the result is looked at, so a failed download does not leave its path behind
    // and block a later try.
    std::erase(loaders, path);
    // Downloaded bytes are outside data: the bundle reader checks them before anything is used.
    auto bundle = download->succeeded()
                      ? host::AssetBundle::fromBytes(path, download->bytes())
                      : host::Result<std::shared_ptr<host::AssetBundle>>::failure(download->error());
    // A bundle with no entries counts as a failure, since the code below takes the first entry as
    // the main asset and front() needs one to exist.
    if (!bundle || bundle.value()->entries().empty()) {
        Trace::LogWarning("资源下载失败：" + path);
        co_return;
    }
    host::AssetBundle& opened = *bundle.value();
    if (kind == Kind::Sprite) {
        for (const auto& sprite : opened.loadAllSprites()) {
            // The first sprite stored under a name stays: a later bundle with a sprite of the same
            // name does not replace it. The asset tables below do the opposite and overwrite the
            // entry of a path.
            if (sprite) sprites.try_emplace(sprite->name(), sprite);
        }
    } else {
        auto mainAsset = opened.loadAsset(opened.entries().front().name);
        if (!mainAsset) {
            Trace::LogWarning("资源下载失败：" + path);
            co_return;
        }
        // Bundles carry no audio clips, and the pool registers templates of the shipped bundles.
        if (kind == Kind::Common) {
            commonResources[path] = mainAsset.value();
        } else if (kind != Kind::Audio) {
            resources[path] = mainAsset.value();
        }
    }
    // A common resource's bundle stays open for the run.
    if (kind == Kind::Common) {
        commonBundles_.push_back(bundle.value());
    } else {
        // Unloading closes the bundle but leaves the sprites and assets stored above usable.
        opened.unload();
    }
    // Fired after the tables are filled, so a handler can fetch the asset straight away.
    FireLoaded(path);
}

std::shared_ptr<host::Asset> ResourceManager::GetResource(const std::string& path) const {
    auto found = resources.find(path);
    return found == resources.end() ? nullptr : found->second;
}

// Looks up by the sprite's own name, not by the path of the bundle it came from; null when no such
// sprite is stored.
std::shared_ptr<host::Sprite> ResourceManager::GetSprite(const std::string& spriteName) const {
    auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : found->second;
}

std::shared_ptr<host::AudioClip> ResourceManager::GetAudio(const std::string& clipName) const {
    auto found = audios.find(clipName);
    return found == audios.end() ? nullptr : found->second;
}

void ResourceManager::AddCallBack(const EventObjectHandler& handler) {
    Bind(GameEvent::RESOURCE_LOADED, handler);
}

void ResourceManager::RemoveCallBack(const EventObjectHandler& handler) {
    UnBind(GameEvent::RESOURCE_LOADED, handler);
}
