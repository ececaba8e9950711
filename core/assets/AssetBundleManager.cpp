/*
 * Keeps the bundle state that loaders share and counts the holders of each loaded bundle. Init
 * works across frames: the manifest first, then the font, then the completion event. The character
 * sheet goes through a ResourceLoader whose events come back here, and its instance supplies the
 * four sprite lists. A loader asks for its dependencies, takes a hold on a record for each bundle
 * it opens, and ends that hold with ReleaseRecord, or with DropFailedRecord when the bundle did
 * not open. A record may leave the table while loaders still hold it, so both of those compare the
 * record itself, not just its key.
 */
#include "core/assets/AssetBundleManager.hpp"

#include "core/anim/AnimComponentTypes.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "core/assets/ClientHooks.hpp"
#include "core/assets/ResourceLoader.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/PathConst.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/bundle/manifest.hpp"
#include "host/bundle/template.hpp"
#include "host/core/world.hpp"

AssetBundleManager::InFlight::InFlight() {
    ++AssetBundleManager::Instance().loadingResNum;
}

// The flag makes a second call harmless: the editor path of a load releases early, then the end of
// the routine and the destructor call this again, yet the count drops by one.
void AssetBundleManager::InFlight::Release() {
    if (!held_) return;
    held_ = false;
    --AssetBundleManager::Instance().loadingResNum;
}

AssetBundleManager::AssetBundleManager() : Singleton() {
    name = "AssetBundleManager";
    for (const char* shader :
         {"Sprites/Lit", "Sprites/FillLit", "Sprites/WaterLit", "Sprites/WaterFillLit"}) {
        shaders[shader] = host::Shader::find(shader);
    }
    // The null entry matters before the font is open: InitRoutine takes the paths to open from
    // these keys, and a load skips a dependency whose path is a key here, so the font never gets a
    // counted record.
    commonResources[FONT_BUNDLE] = nullptr;
    // The character sheet and the models carry these components; they must be known before any template
    // loads.
    AnimComponentTypes::Register();
}

void AssetBundleManager::ClearLaunchState() {
    mainAssetBundle.reset();
    manifest.reset();
    commonResources.clear();
    commonResources[FONT_BUNDLE] = nullptr;
    // Routines still running keep their own pointers to these records. When they release later,
    // the lookup no longer matches and the release does nothing.
    loadedResources.clear();
    if (host::Object* sheet = characterResModel.get()) sheet->destroy();
    characterResModel.reset();
    clothingSprites.clear();
    bodySprites.clear();
    faceSprites.clear();
    hairSprites.clear();
    font.reset();
    lastUnloadTime = 0.0f;
    // A sheet load that the last launch left unfinished would hold back every later one.
    needLoadResNum = 0;
    characterLoader_.reset();
    warnedNoManifest_ = false;
}

void AssetBundleManager::Init() {
    ClientHooks::StartRoutine(InitRoutine());
}

host::Routine AssetBundleManager::InitRoutine() {
    warnedNoManifest_ = false;
    auto open = host::AssetBundle::openAsync(host::bundle::kManifestBundle);
    co_await host::waitFor(open);
    if (open->bundle) {
        mainAssetBundle = open->bundle;
        auto load = mainAssetBundle->loadAssetAsync(host::bundle::kManifestAsset);
        co_await host::waitFor(load);
        manifest = host::assetAs<host::ManifestAsset>(load->asset);
        // The manifest stays usable after this, since assets already loaded from a bundle outlive
        // its unloading.
        mainAssetBundle->unload();
        mainAssetBundle.reset();
    }
    // A missing manifest does not stop the launch. The font is still tried and LOAD_COMPLETE still
    // fires at the end, so a listener bound to both events gets both.
    if (!manifest) Fire(BaseEvent(LoadEvent::LOAD_ERROR));

    loadedResources.clear();
    // The keys are copied first because the loop below suspends and writes to the map.
    // ClearLaunchState may clear the map during a wait, which would invalidate an iterator held
    // across it.
    std::vector<std::string> paths;
    for (const auto& [path, bundle] : commonResources) paths.push_back(path);
    for (const std::string& path : paths) {
        if (!path.starts_with("assets/font")) continue;
        auto fontOpen = host::AssetBundle::openAsync(path);
        co_await host::waitFor(fontOpen);
        if (!fontOpen->bundle) {
            Trace::Log("字体资源加载失败");
            // The path keeps its null entry, so loads go on skipping it as a dependency.
            continue;
        }
        auto fontLoad = fontOpen->bundle->loadAssetAsync("myfont.ttf");
        co_await host::waitFor(fontLoad);
        font = host::assetAs<host::FontAsset>(fontLoad->asset);
        commonResources[path] = fontOpen->bundle;
    }
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void AssetBundleManager::LoadCharacterResources() {
    if (characterResModel) {
        Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
        return;
    }
    // A sheet load already under way fires for every caller when it ends.
    if (needLoadResNum > 0) return;
    // The count can be below zero here: if ClearLaunchState sets it to 0 while a sheet load runs
    // and that load then fails, the handler leaves -1. Without this line the increment below would
    // give 0 and the guard above would let a second load start.
    needLoadResNum = 0;
    std::string model = CHARACTER_MODEL;
    characterLoader_ = std::make_shared<ResourceLoader>(PathConst::MODEL + model, model + ".prefab", false);
    characterLoader_->Bind(LoadEvent::LOAD_COMPLETE,
                           EventObjectHandler(this, &AssetBundleManager::OnCharacterLoadComplete));
    characterLoader_->Bind(LoadEvent::LOAD_ERROR,
                           EventObjectHandler(this, &AssetBundleManager::OnCharacterLoadError));
    // Counted before Load, because Load can fire its error before it returns when no queue is set.
    // The handler then takes the count from 1 back to 0.
    ++needLoadResNum;
    characterLoader_->Load();
}

// Turns the loaded template into the one inactive sheet instance. If it cannot be instantiated,
// the failure is logged and LOAD_COMPLETE still fires, so those waiting go on; characterResModel
// stays empty and the next call loads again.
void AssetBundleManager::OnCharacterLoadComplete(const BaseEvent& evt) {
    --needLoadResNum;
    auto* loader = dynamic_cast<ResourceLoader*>(evt.Sender());
    if (loader && loader->resourceName.find(CHARACTER_MODEL) != std::string::npos && !characterResModel) {
        auto sheet = host::assetAs<host::Template>(loader->resource);
        host::Object* instance = sheet ? sheet->instantiate() : nullptr;
        if (instance) {
            characterResModel = instance->handle();
            instance->setActive(false);
            TakeSheetLists(*instance);
        } else {
            Trace::LogError(std::string("角色资源实例化失败：") + loader->path);
        }
    }
    // Drops the loader's handlers and its hold on the asset. The loader object itself lives on for
    // now, as the routine that fired this event shares it.
    if (loader) loader->Destroy();
    // After ClearLaunchState a newer loader may be stored here, and an older one that finishes
    // late must not drop it.
    if (characterLoader_.get() == loader) characterLoader_.reset();
    if (needLoadResNum <= 0) Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void AssetBundleManager::OnCharacterLoadError(const BaseEvent& evt) {
    --needLoadResNum;
    characterLoader_.reset();
    Trace::LogError(std::string("角色资源加载失败：") + PathConst::MODEL + CHARACTER_MODEL);
    // Those waiting for the sheet go on without character sprites; the next call tries the sheet again.
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
    if (needLoadResNum <= 0) Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void AssetBundleManager::TakeSheetLists(host::Object& sheet) {
    const std::pair<const char*, SpriteList*> lists[] = {{"Clothing", &clothingSprites},
                                                         {"Body", &bodySprites},
                                                         {"Face", &faceSprites},
                                                         {"Hair", &hairSprites}};
    for (const auto& [childName, list] : lists) {
        host::Object* child = sheet.findChild(childName);
        SpriteAssets* assets = child ? child->getComponent<SpriteAssets>() : nullptr;
        if (assets && assets->data) {
            *list = assets->data->sprites;
        } else {
            // A list is replaced or emptied, never left as it was, so sprites of an earlier sheet
            // cannot mix with those of this one.
            list->clear();
            Trace::LogWarning(std::string("角色资源缺少精灵列表：") + childName);
        }
    }
}

// Linear search that skips null entries. With duplicate names the first in list order wins.
std::shared_ptr<host::Sprite> AssetBundleManager::FindSprite(const SpriteList& list, std::string_view id) {
    for (const auto& sprite : list) {
        if (sprite && sprite->name() == id) return sprite;
    }
    return nullptr;
}

std::shared_ptr<host::Sprite> AssetBundleManager::GetClothingSprite(std::string_view id) const {
    return id.empty() ? nullptr : FindSprite(clothingSprites, id);
}

std::shared_ptr<host::Sprite> AssetBundleManager::GetBodySprite(std::string_view id) const {
    return FindSprite(bodySprites, id);
}

std::shared_ptr<host::Sprite> AssetBundleManager::GetFaceSprite(std::string_view id) const {
    return FindSprite(faceSprites, id);
}

std::shared_ptr<host::Sprite> AssetBundleManager::GetHairSprite(std::string_view id) const {
    return FindSprite(hairSprites, id);
}

const host::Shader* AssetBundleManager::GetShader(std::string_view shaderName) const {
    // The map has no lookup by string_view, hence the temporary string.
    auto found = shaders.find(std::string(shaderName));
    return found == shaders.end() ? nullptr : found->second;
}

namespace {

// Frame time of the current world; 0 before any world exists.
float Now() {
    host::World* world = host::World::current();
    return world ? static_cast<float>(world->time().time) : 0.0f;
}

}  // namespace

// With a last release at 10.0, a call at 15.0 does nothing because the gap of exactly 5 still
// counts as too soon, while one at 15.1 releases. A forced call also restarts the interval.
void AssetBundleManager::UnloadUnusedAssets(bool isForce) {
    float now = Now();
    if (!isForce && now - lastUnloadTime <= 5.0f) return;
    lastUnloadTime = now;
    host::assets::releaseUnused();
}

void AssetBundleManager::ClearAssets(bool isDisposeResources) {
    if (isDisposeResources) {
        // Loaders waiting on one of these records notice the dispose: its request is now null, so
        // their wait ends and Opened() is false. Disposing comes before the release below, so that
        // assets held just by these records count as unreferenced.
        for (auto& [key, record] : loadedResources) record->Dispose();
        loadedResources.clear();
    }
    lastUnloadTime = Now();
    host::assets::releaseUnused();
}

// The warning appears once until Init or ClearLaunchState resets the flag, as this runs for each
// load.
std::vector<std::string> AssetBundleManager::GetDependencies(std::string_view path) {
    if (!manifest) {
        if (!warnedNoManifest_) {
            warnedNoManifest_ = true;
            Trace::LogWarning("未加载依赖清单，资源按无依赖加载");
        }
        return {};
    }
    return manifest->manifest().allDependencies(path);
}

// The first loader of a bundle gets a new record with count 1 and true; a second one gets the same
// record with count 2 and false. The record enters the table before its file has opened, so loads
// that overlap share one open request.
std::pair<std::shared_ptr<AssetBundleData>, bool> AssetBundleManager::TakeRecord(const std::string& key,
                                                                                 std::string_view path) {
    auto found = loadedResources.find(key);
    if (found != loadedResources.end()) {
        ++found->second->quoteNum;
        return {found->second, false};
    }
    auto record = std::make_shared<AssetBundleData>();
    record->quoteNum = 1;
    record->www = host::AssetBundle::openAsync(path);
    loadedResources[key] = record;
    return {record, true};
}

void AssetBundleManager::ReleaseRecord(const std::string& key, const std::shared_ptr<AssetBundleData>& record,
                                       bool keepLoaded) {
    auto found = loadedResources.find(key);
    // ClearAssets may have removed the record, and a later load may have put a new one under the
    // same key. The old hold must not lower the new record's count.
    if (found == loadedResources.end() || found->second != record) return;
    --record->quoteNum;
    // A count going from 2 to 1 leaves the bundle for the other holder. From 1 to 0 it is
    // unloaded, unless keepLoaded is set: then the record stays in the table at 0 and the next
    // TakeRecord raises it to 1 without opening the file again.
    if (keepLoaded || record->quoteNum >= 1) return;
    record->Dispose();
    loadedResources.erase(found);
}

// Several loaders may have waited on the same failed record. The first to get here removes it from
// the table; the others just lower the count, leaving alone a newer record opened for the key in
// the meantime.
void AssetBundleManager::DropFailedRecord(const std::string& key,
                                          const std::shared_ptr<AssetBundleData>& record) {
    --record->quoteNum;
    auto found = loadedResources.find(key);
    if (found != loadedResources.end() && found->second == record) loadedResources.erase(found);
}
