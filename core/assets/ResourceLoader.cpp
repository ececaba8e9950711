/*
 * Carries one asset load from the request to its event. Load answers at once or queues the loader,
 * and BeginLoad later starts LoadRoutine. The routine opens the dependencies one after another,
 * then the bundle itself, fires the event, and gives back its holds on the dependencies after a
 * delay. The records come from AssetBundleManager, so loaders of the same bundle share one open
 * request and one asset. A shared_ptr must own the loader before Load is called, because the queue
 * and the routine keep it alive that way.
 */
#include "core/assets/ResourceLoader.hpp"

#include <optional>
#include <vector>

#include "core/assets/AssetBundleManager.hpp"
#include "core/assets/AssetBundleRequestData.hpp"
#include "core/assets/ClientHooks.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/base/Trace.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/bundle/bundle_format.hpp"
#include "host/log.hpp"

namespace {

// Waits until the record's open request is done: a new record on the request itself, a shared one by
// polling at the end of each frame (its request may be dropped meanwhile by a dispose).
host::Routine WaitForOpen(std::shared_ptr<AssetBundleData> record, bool created) {
    if (created && record->www) {
        co_await host::waitFor(record->www);
        co_return;
    }
    while (record->www && !record->www->done()) co_await host::endOfFrame();
}

}  // namespace

ResourceLoader::ResourceLoader(std::string_view loaderPath, std::string_view loaderResourceName,
                               bool keepSprites)
    : EventObject("ResourceLoader"),
      path(host::bundle::toLower(loaderPath)),
      resourceName(host::bundle::toLower(loaderResourceName)),
      dontDestroySprite(keepSprites) {}

void ResourceLoader::Load() {
    if (path.empty()) {
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    if (resource) {
        Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
        return;
    }
    // Locking the weak pointer gives null for a loader no shared_ptr owns, where shared_from_this
    // would throw.
    auto self = weak_from_this().lock();
    if (!self) {
        host::logError("ResourceLoader not made with std::make_shared: " + path);
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    if (!ClientHooks::QueueLoader(std::move(self))) Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

void ResourceLoader::BeginLoad() {
    auto self = weak_from_this().lock();
    if (self) ClientHooks::StartRoutine(LoadRoutine(std::move(self)));
}

void ResourceLoader::Destroy() {
    EventObject::Destroy();
    resource.reset();
}

bool ResourceLoader::IsEditor() {
    return ClientConfig::PLATFORM == PlatformType::Editor;
}

// Static, with the loader passed as a shared_ptr: the coroutine keeps its own copy, so the loader
// survives the waits even if the caller lets go of it.
host::Routine ResourceLoader::LoadRoutine(std::shared_ptr<ResourceLoader> self) {
    AssetBundleManager& manager = AssetBundleManager::Instance();
    AssetBundleManager::InFlight inFlight;

    const std::vector<std::string> dependencies = manager.GetDependencies(self->path);
    // One slot per dependency. A slot stays empty when the dependency is a common bundle or failed
    // to open, so the release loop at the end gives back just the holds really kept.
    std::vector<std::optional<AssetBundleRequestData>> slots(dependencies.size());
    for (std::size_t i = 0; i < dependencies.size(); ++i) {
        const std::string& dependency = dependencies[i];
        if (manager.commonResources.contains(dependency)) continue;
        std::string key = ClientConfig::GetPath(dependency);
        auto [record, created] = manager.TakeRecord(key, dependency);
        co_await WaitForOpen(record, created);
        if (record->Opened()) {
            if (!record->assetBundle) record->assetBundle = record->www->bundle;
            bool keep = self->dontDestroySprite && key.find("assets/sprite/") != std::string::npos;
            slots[i] = AssetBundleRequestData{record->www, key, keep};
        } else {
            // A failed dependency is logged and the load goes on; it does not by itself make the
            // load fail.
            Trace::LogWarning("依赖资源加载失败：" + key);
            manager.DropFailedRecord(key, record);
        }
    }

    const std::string key = ClientConfig::GetPath(self->path);
    auto [record, created] = manager.TakeRecord(key, self->path);
    co_await WaitForOpen(record, created);
    bool failed = true;
    if (record->Opened()) {
        std::shared_ptr<host::AssetBundle> bundle =
            record->assetBundle ? record->assetBundle : record->www->bundle;
        record->assetBundle = bundle;
        if (!record->resource) {
            auto load = bundle->loadAssetAsync(self->resourceName);
            co_await host::waitFor(load);
            // A loader of the same bundle that got here first keeps its asset for every loader.
            if (!record->resource) record->resource = load->asset;
        }
        if (record->resource) {
            failed = false;
            // The asset is set before the event so that handlers can read it, and the bundle is
            // released after the event, so it is not unloaded by this loader while they run.
            self->resource = record->resource;
            self->Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
        } else {
            Trace::Log("资源加载失败：" + key + " " + self->resourceName);
            self->Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        }
        manager.ReleaseRecord(key, record, false);
    } else {
        // The request is null when, for example, ClearAssets disposed the record during the wait.
        if (record->www) {
            Trace::Log("资源加载失败：" + key);
        } else {
            Trace::LogWarning("资源加载失败：" + self->path);
        }
        manager.DropFailedRecord(key, record);
        self->Fire(BaseEvent(LoadEvent::LOAD_ERROR));
    }

    if (IsEditor()) {
        // Released before the long wait, so that a finished load does not count as in flight for
        // another 20 s.
        inFlight.Release();
        co_await host::seconds(20.0);
    } else {
        // The completion handlers' work of this frame is done before the dependencies go.
        co_await host::endOfFrame();
    }
    for (const auto& slot : slots) {
        if (!slot) continue;
        auto found = manager.loadedResources.find(slot->url);
        // The table may have changed during the wait. A different request under the same key means
        // the bundle was opened anew, and this loader has no hold on that record.
        if (found == manager.loadedResources.end() || found->second->www != slot->www) continue;
        manager.ReleaseRecord(slot->url, found->second, slot->dontDestroy);
    }
    // A failed loader loses its handlers here, after its error event. A successful one keeps its
    // asset until its user destroys it.
    if (failed) self->Destroy();
    inFlight.Release();
}
