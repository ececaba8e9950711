#pragma once
// Open bundles and the asynchronous requests the system's routines wait on.
//
//   auto open = host::AssetBundle::openAsync("prefabs/model/cup01");
//   co_await host::waitFor(open);                 // always a later frame
//   if (!open->bundle()) { ... open->error() ... }
//   auto load = open->bundle()->loadAssetAsync("cup01.prefab");
//   co_await host::waitFor(load);
//   auto cup = host::assetAs<host::Template>(load->asset());
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/bundle/asset.hpp"
#include "host/bundle/bundle_format.hpp"
#include "host/core/routine.hpp"

namespace host {

class AssetBundle;

// A request that may fail; error() says why once done().
class BundleServiceRequest : public Request {
  public:
    const std::string& error() const { return error_; }
    void setError(std::string error) { error_ = std::move(error); }

  private:
    std::string error_;
};

class BundleRequest final : public BundleServiceRequest {
  public:
    // Null when the file is missing or damaged.
    std::shared_ptr<AssetBundle> bundle;
};

class AssetRequest final : public BundleServiceRequest {
  public:
    // Null when the bundle has no such asset or it is damaged.
    std::shared_ptr<Asset> asset;
};

class TextAssetsRequest final : public BundleServiceRequest {
  public:
    // In bundle order; damaged ones are left out (and named in error()).
    std::vector<std::shared_ptr<TextAsset>> assets;
};

class SpritesRequest final : public BundleServiceRequest {
  public:
    // In bundle order, each named by its entry; damaged ones are left out (and named in error()).
    std::vector<std::shared_ptr<Sprite>> sprites;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
  public:
    // Opens `<content folder>/<path>`. A path that leaves the content folder ("..", absolute) is refused.
    // A bundle already open is shared: the same object is returned.
    static Result<std::shared_ptr<AssetBundle>> open(std::string_view path);
    // The same, done in a later frame of the current world (at once when there is no world).
    static std::shared_ptr<BundleRequest> openAsync(std::string_view path);
    // From bytes already in memory (tests, tools); not entered in the table of open bundles.
    static Result<std::shared_ptr<AssetBundle>> fromBytes(std::string path, Bytes bytes);
    // The open bundle of that path, or null.
    static std::shared_ptr<AssetBundle> findOpen(std::string_view path);

    ~AssetBundle();
    const std::string& path() const { return path_; }
    bool loaded() const { return loaded_; }
    // Empty once unloaded.
    const std::vector<bundle::Entry>& entries() const;
    bool contains(std::string_view name) const;

    // The first asset of that name (any type unless `type` is given); the same object on every call while
    // the bundle stays open.
    Result<std::shared_ptr<Asset>> loadAsset(std::string_view name, const bundle::AssetType* type = nullptr);
    std::shared_ptr<AssetRequest> loadAssetAsync(std::string_view name);
    std::shared_ptr<TextAssetsRequest> loadAllTextAsync();
    std::shared_ptr<SpritesRequest> loadAllSpritesAsync();
    // The synchronous forms of the two above, with the names of damaged assets in `errors`.
    std::vector<std::shared_ptr<TextAsset>> loadAllText(std::string* errors = nullptr);
    std::vector<std::shared_ptr<Sprite>> loadAllSprites(std::string* errors = nullptr);

    // Drops the file and the bundle's own hold on its assets; assets and instances made from it live on.
    void unload();

  private:
    AssetBundle(std::string path, Bytes bytes, bundle::Contents contents);
    Result<std::shared_ptr<Asset>> loadEntry(std::size_t index);
    Result<std::shared_ptr<Asset>> decode(const bundle::Entry& entry, std::span<const std::uint8_t> payload);
    void forget();

    std::string path_;
    Bytes bytes_;
    bundle::Contents contents_;
    std::vector<std::shared_ptr<Asset>> cache_;
    // Entries being decoded, to refuse assets that reference themselves.
    std::vector<bool> decoding_;
    bool loaded_ = true;
    bool listed_ = false;
};

}  // namespace host
