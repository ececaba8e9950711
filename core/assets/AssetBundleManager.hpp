#pragma once
// The shared bundles: the dependency manifest, the common font, the table of loaded bundles with a holder
// count each, the character sprite sheet with its four sprite lists, the sprite shaders, and the release of
// assets no longer in use.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/assets/AssetBundleData.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/Singleton.hpp"
#include "host/bundle/asset.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/core/routine.hpp"
#include "host/render/shader.hpp"
#include "host/render/sprite.hpp"

class ResourceLoader;

class AssetBundleManager : public Singleton<AssetBundleManager> {
  public:
    using SpriteList = std::vector<std::shared_ptr<host::Sprite>>;

    static constexpr const char* CHARACTER_MODEL = "characterresmodel";
    static constexpr const char* FONT_BUNDLE = "assets/font/myfont";

    // Holds one load in `loadingResNum` from construction until Release or destruction, so the count stays
    // equal to the loads really in flight, also for a routine ended early.
    class InFlight {
      public:
        InFlight();
        ~InFlight() { Release(); }
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;
        void Release();

      private:
        bool held_ = true;
    };

    std::shared_ptr<host::AssetBundle> mainAssetBundle;
    // Null when it failed to load.
    std::shared_ptr<host::ManifestAsset> manifest;
    // Bundle path -> bundle kept for the whole run; a path without a bundle yet maps to null.
    std::map<std::string, std::shared_ptr<host::AssetBundle>, std::less<>> commonResources;
    // Full bundle file path -> the shared record.
    std::unordered_map<std::string, std::shared_ptr<AssetBundleData>> loadedResources;
    std::unordered_map<std::string, const host::Shader*> shaders;
    // The instantiated sheet, kept inactive.
    host::Handle<host::Object> characterResModel;
    SpriteList clothingSprites, bodySprites, faceSprites, hairSprites;
    // Never filled.
    SpriteList topsIcons;
    std::shared_ptr<host::FontAsset> font;
    int loadingResNum = 0;
    float lastUnloadTime = 0.0f;
    int needLoadResNum = 0;

    AssetBundleManager();
    // No bundle, manifest, font or character sheet: all load again. The count of loads in flight stays, as
    // the loads still running lower it themselves.
    void ClearLaunchState() override;

    // Loads the manifest and the common font on the routine owner; fires "load.load_complete" when done.
    void Init() override;
    // Fires "load.load_complete" once the sheet is ready (at once when it already is); after a failed load
    // "load.load_error" and then "load.load_complete", with no character sprites.
    void LoadCharacterResources();
    // The four sprite lists of an instantiated character sheet (what a finished sheet load keeps).
    void TakeSheetLists(host::Object& sheet);

    std::shared_ptr<host::Sprite> GetClothingSprite(std::string_view id) const;
    std::shared_ptr<host::Sprite> GetBodySprite(std::string_view id) const;
    std::shared_ptr<host::Sprite> GetFaceSprite(std::string_view id) const;
    std::shared_ptr<host::Sprite> GetHairSprite(std::string_view id) const;
    std::shared_ptr<host::Sprite> GetTopsIcon(int id) const { return nullptr; }
    // Null for a name not kept.
    const host::Shader* GetShader(std::string_view name) const;

    // Releases the assets nothing references, at most once every 5 s of frame time unless forced.
    void UnloadUnusedAssets(bool isForce);
    // Optionally unloads and forgets every shared bundle, then releases the assets nothing references. The
    // count of loads in flight is left as it is: the loads still running lower it themselves.
    void ClearAssets(bool isDisposeResources);

    // Every bundle `path` depends on, direct and indirect, in the manifest's order; none without a manifest.
    std::vector<std::string> GetDependencies(std::string_view path);
    // Takes a hold on the record of `key` (the full path of bundle `path`), opening the file into a new
    // record when there is none; the flag tells whether the record is new.
    std::pair<std::shared_ptr<AssetBundleData>, bool> TakeRecord(const std::string& key,
                                                                 std::string_view path);
    // Lowers the record's count; below 1 (and not `keepLoaded`) it is disposed and leaves the table, but
    // only while the table still holds this very record.
    void ReleaseRecord(const std::string& key, const std::shared_ptr<AssetBundleData>& record,
                       bool keepLoaded);
    // A record whose bundle did not open: its count is released and it leaves the table, so a later load
    // tries the file again.
    void DropFailedRecord(const std::string& key, const std::shared_ptr<AssetBundleData>& record);

  private:
    host::Routine InitRoutine();
    void OnCharacterLoadComplete(const BaseEvent& evt);
    void OnCharacterLoadError(const BaseEvent& evt);
    static std::shared_ptr<host::Sprite> FindSprite(const SpriteList& list, std::string_view id);

    std::shared_ptr<ResourceLoader> characterLoader_;
    bool warnedNoManifest_ = false;
};
