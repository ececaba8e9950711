/*
 * Loads a bundle's sprites in a coroutine and reports the outcome as an event. Load checks that
 * the loader can run and starts LoadRoutine, which finds or opens the bundle's record, waits for
 * it, loads the sprites once per record and puts the list in `resource`. Records are looked up in
 * the manager's table by the full content path, and a loader joining one raises its count. That
 * hold goes back either at the end of the routine or in Destroy.
 */
#include "core/assets/SpriteLoader.hpp"

#include <tuple>

#include "core/assets/AssetBundleManager.hpp"
#include "core/assets/ClientHooks.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/base/Trace.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/log.hpp"

SpriteLoader::SpriteLoader(std::string_view loaderPath, std::string_view loaderResourceName, bool unloadAB,
                           bool commonRes)
    : EventObject("SpriteLoader"),
      path(loaderPath),
      resourceName(loaderResourceName),
      isUnloadAB(unloadAB),
      isCommonRes(commonRes) {}

void SpriteLoader::Load() {
    // Empty unless a shared_ptr owns this object. The routine needs that shared reference to keep
    // the loader alive across its waits.
    auto self = weak_from_this().lock();
    if (path.empty() || !self) {
        if (!path.empty()) host::logError("SpriteLoader not made with std::make_shared: " + path);
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    if (!ClientHooks::StartRoutine(LoadRoutine(std::move(self)))) Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

std::shared_ptr<host::Sprite> SpriteLoader::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : resource) {
        if (sprite && sprite->name() == spriteName) return sprite;
    }
    return nullptr;
}

void SpriteLoader::Destroy(bool isDestroyAssetBundle) {
    EventObject::Destroy();
    // `assetBundle` is set only by a load that kept its hold, so a loader that released its hold
    // in the routine does not release it again here.
    if ((isDestroyAssetBundle || isUnloadAB) && assetBundle &&
        ClientConfig::PLATFORM != PlatformType::Editor) {
        AssetBundleManager& manager = AssetBundleManager::Instance();
        const std::string url = ClientConfig::GetPath(path);
        auto found = manager.loadedResources.find(url);
        if (found != manager.loadedResources.end()) manager.ReleaseRecord(url, found->second, false);
        assetBundle.reset();
    }
    resource.clear();
}

host::Routine SpriteLoader::LoadRoutine(std::shared_ptr<SpriteLoader> self) {
    AssetBundleManager& manager = AssetBundleManager::Instance();
    const std::string url = ClientConfig::GetPath(self->path);
    std::shared_ptr<AssetBundleData> record;
    auto found = manager.loadedResources.find(url);
    if (self->isCommonRes) {
        // A record found in the table is taken out and reused; without one, a record that never
        // enters the table is opened with a count of 1.
        if (found != manager.loadedResources.end()) {
            record = found->second;
            manager.loadedResources.erase(found);
        } else {
            record = std::make_shared<AssetBundleData>();
            record->quoteNum = 1;
            record->www = host::AssetBundle::openAsync(self->path);
        }
        if (record->www) co_await host::waitFor(record->www);
    } else if (found != manager.loadedResources.end()) {
        record = found->second;
        // Counted before the wait, so the hold already exists while the other loader is still
        // opening the bundle.
        ++record->quoteNum;
        while (record->www && !record->www->done()) co_await host::seconds(0.05);
    } else {
        std::tie(record, std::ignore) = manager.TakeRecord(url, self->path);
        co_await host::waitFor(record->www);
    }

    if (!record->Opened()) {
        Trace::Log("Sprite资源加载失败：" + url);
        // Dropped with its count, so a later load tries the file again.
        if (!self->isCommonRes) manager.DropFailedRecord(url, record);
        self->Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        co_return;
    }
    if (!record->assetBundle) record->assetBundle = record->www->bundle;
    if (!record->spritesLoaded) {
        auto load = record->assetBundle->loadAllSpritesAsync();
        co_await host::waitFor(load);
        // Checked again because another loader of the same record may have stored its sprites
        // during the wait; the stored list then stays.
        if (!record->spritesLoaded) {
            record->sprites = load->sprites;
            record->spritesLoaded = true;
        }
    }
    self->resource = record->sprites;
    if (!self->isUnloadAB) {
        self->assetBundle = record->assetBundle;
    } else if (ClientConfig::PLATFORM != PlatformType::Editor) {
        manager.ReleaseRecord(url, record, false);
    }
    // Fired last, so handlers find `resource` filled.
    self->Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}
