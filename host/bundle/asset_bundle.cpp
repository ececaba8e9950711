/*
 * Opens bundles by path, shares the ones already open through a table of weak pointers, and
 * decodes their assets on first use. Opening parses the bytes into a table of entries; loading
 * finds an entry by name and goes through loadEntry, which fills the cache. The asynchronous calls
 * wrap the synchronous ones in a request that a routine of the current world completes in a later
 * frame. Unloading drops the entries, the cache and the bytes and leaves loaded_ false, which
 * lookups and loads check.
 */
#include "host/bundle/asset_bundle.hpp"

#include <functional>

#include "host/core/world.hpp"
#include "host/log.hpp"

namespace host {
namespace {

// Never destroyed, so bundles that outlive static destruction can still leave the table.
std::unordered_map<std::string, std::weak_ptr<AssetBundle>>& openTable() {
    static auto* table = new std::unordered_map<std::string, std::weak_ptr<AssetBundle>>();
    return *table;
}

// The owner of the routines that finish requests; it lives for the whole run (never destroyed, as its
// slot lives in a table of its own with no set order of destruction).
Tracked& requestOwner() {
    static auto* owner = new Tracked();
    return *owner;
}

// The parameters are taken by value because a coroutine keeps its own copies across the wait,
// where references could dangle. The work comes before finish(), so a waiter that sees the request
// done also sees its result.
Routine finishLater(std::shared_ptr<Request> request, std::function<void()> work) {
    co_await nextFrame();
    work();
    request->finish();
}

// Requests never finish in the frame that made them, so every caller sees the same order of events.
void completeLater(std::shared_ptr<Request> request, std::function<void()> work) {
    if (World* world = World::current()) {
        world->startRoutine(requestOwner(), finishLater(std::move(request), std::move(work)));
        return;
    }
    // With no world there is no frame to wait for, so the request is already finished when the
    // caller gets it.
    work();
    request->finish();
}

}  // namespace

AssetBundle::AssetBundle(std::string path, Bytes bytes, bundle::Contents contents)
    : path_(std::move(path)), bytes_(std::move(bytes)), contents_(std::move(contents)) {
    cache_.resize(contents_.entries().size());
    decoding_.resize(contents_.entries().size());
}

AssetBundle::~AssetBundle() {
    forget();
}

// Each bundle is made here and owned by a shared_ptr from the start, which the asynchronous loads
// need for shared_from_this(). The entry table is parsed before the bytes are moved in.
Result<std::shared_ptr<AssetBundle>> AssetBundle::fromBytes(std::string path, Bytes bytes) {
    using R = Result<std::shared_ptr<AssetBundle>>;
    auto contents = bundle::Contents::parse(bytes);
    if (!contents) return R::failure("bundle \"" + path + "\": " + contents.error());
    // Moving the vector keeps its buffer, so the parsed table still points into it.
    return std::shared_ptr<AssetBundle>(
        new AssetBundle(std::move(path), std::move(bytes), std::move(contents).value()));
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::open(std::string_view path) {
    using R = Result<std::shared_ptr<AssetBundle>>;
    if (!bundle::isSafeBundlePath(path))
        return R::failure("bundle path \"" + std::string(path) + "\" is not allowed");
    if (auto already = findOpen(path)) return already;
    auto bytes = files::read(files::contentFolder() + std::string(path));
    if (!bytes) return R::failure("bundle \"" + std::string(path) + "\" cannot be read: " + bytes.error());
    auto made = fromBytes(std::string(path), std::move(bytes).value());
    if (!made) return made;
    // Set only when the bundle enters the table, so that forget() knows there may be an entry to
    // remove. The table holds it weakly: the bundle goes away when its last user lets go.
    made.value()->listed_ = true;
    openTable()[std::string(path)] = made.value();
    return made;
}

std::shared_ptr<BundleRequest> AssetBundle::openAsync(std::string_view path) {
    auto request = std::make_shared<BundleRequest>();
    completeLater(request, [request, path = std::string(path)] {
        auto opened = open(path);
        if (opened) {
            request->bundle = std::move(opened).value();
        } else {
            request->setError(opened.error());
        }
    });
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::findOpen(std::string_view path) {
    auto& table = openTable();
    auto found = table.find(std::string(path));
    if (found == table.end()) return nullptr;
    auto bundle = found->second.lock();
    // An entry whose bundle has died or been unloaded counts as not open, so open() reads the file
    // again and replaces it.
    if (!bundle || !bundle->loaded_) return nullptr;
    return bundle;
}

const std::vector<bundle::Entry>& AssetBundle::entries() const {
    static const std::vector<bundle::Entry> none;
    return loaded_ ? contents_.entries() : none;
}

bool AssetBundle::contains(std::string_view name) const {
    return loaded_ && contents_.find(name) >= 0;
}

Result<std::shared_ptr<Asset>> AssetBundle::loadAsset(std::string_view name, const bundle::AssetType* type) {
    using R = Result<std::shared_ptr<Asset>>;
    if (!loaded_) return R::failure("bundle \"" + path_ + "\" is unloaded");
    int index = contents_.find(name, type);
    if (index < 0)
        return R::failure("bundle \"" + path_ + "\" has no asset \"" + bundle::toLower(name) + "\"");
    return loadEntry(static_cast<std::size_t>(index));
}

// Decodes an entry once and then answers from the cache. Failures are not cached, so a later call
// tries again.
Result<std::shared_ptr<Asset>> AssetBundle::loadEntry(std::size_t index) {
    using R = Result<std::shared_ptr<Asset>>;
    if (cache_[index]) return cache_[index];
    const bundle::Entry& entry = contents_.entries()[index];
    if (decoding_[index]) return R::failure("asset \"" + entry.name + "\" refers to itself");
    auto payload = contents_.payload(index);
    if (!payload) return R::failure("bundle \"" + path_ + "\": " + payload.error());
    // Raised only during decode(), so a load that comes back to the same entry, as when A needs B
    // and B needs A, fails instead of recursing without end.
    decoding_[index] = true;
    auto asset = decode(entry, payload.value());
    decoding_[index] = false;
    if (!asset) return R::failure("bundle \"" + path_ + "\" asset \"" + entry.name + "\": " + asset.error());
    cache_[index] = asset.value();
    // The cache and the kept list each hold a reference, so the count is at least 2 and
    // releaseUnused() leaves the asset alone until the bundle unloads or dies.
    assets::keep(asset.value());
    return asset;
}

std::shared_ptr<AssetRequest> AssetBundle::loadAssetAsync(std::string_view name) {
    auto request = std::make_shared<AssetRequest>();
    // The captured self keeps the bundle alive until the request is done. An unload in between
    // still makes the load fail.
    completeLater(request, [request, self = shared_from_this(), name = std::string(name)] {
        auto asset = self->loadAsset(name);
        if (asset) {
            request->asset = std::move(asset).value();
        } else {
            request->setError(asset.error());
        }
    });
    return request;
}

namespace {
// Loads every entry of one type in bundle order, collecting the failures.
template <class Out, class Pick>
std::vector<Out> loadAllOf(AssetBundle& bundle, bundle::AssetType type, std::string* errors, Pick pick) {
    std::vector<Out> out;
    for (const bundle::Entry& entry : bundle.entries()) {
        if (entry.type != type) continue;
        // The type is passed on because an entry of another type may share the name and come
        // first.
        auto asset = bundle.loadAsset(entry.name, &type);
        Out item = asset ? pick(asset.value()) : nullptr;
        if (item) {
            out.push_back(std::move(item));
        } else if (errors) {
            *errors += (errors->empty() ? "" : "; ") +
                       (asset ? "asset \"" + entry.name + "\" is unusable" : asset.error());
        }
    }
    return out;
}
}  // namespace

std::vector<std::shared_ptr<TextAsset>> AssetBundle::loadAllText(std::string* errors) {
    return loadAllOf<std::shared_ptr<TextAsset>>(
        *this, bundle::AssetType::Text, errors,
        [](const std::shared_ptr<Asset>& a) { return assetAs<TextAsset>(a); });
}

std::vector<std::shared_ptr<Sprite>> AssetBundle::loadAllSprites(std::string* errors) {
    return loadAllOf<std::shared_ptr<Sprite>>(*this, bundle::AssetType::Sprite, errors,
                                              [](const std::shared_ptr<Asset>& a) -> std::shared_ptr<Sprite> {
                                                  auto sprite = assetAs<SpriteAsset>(a);
                                                  return sprite ? sprite->sprite() : nullptr;
                                              });
}

std::shared_ptr<TextAssetsRequest> AssetBundle::loadAllTextAsync() {
    auto request = std::make_shared<TextAssetsRequest>();
    completeLater(request, [request, self = shared_from_this()] {
        std::string errors;
        request->assets = self->loadAllText(&errors);
        // An empty string means that nothing failed; otherwise the good assets are still delivered
        // beside the errors.
        request->setError(std::move(errors));
    });
    return request;
}

std::shared_ptr<SpritesRequest> AssetBundle::loadAllSpritesAsync() {
    auto request = std::make_shared<SpritesRequest>();
    completeLater(request, [request, self = shared_from_this()] {
        std::string errors;
        request->sprites = self->loadAllSprites(&errors);
        request->setError(std::move(errors));
    });
    return request;
}

void AssetBundle::unload() {
    if (!loaded_) return;
    forget();
    loaded_ = false;
    // The entries point into bytes_, so they go before the buffer does.
    contents_ = bundle::Contents();
    cache_.clear();
    decoding_.clear();
    Bytes().swap(bytes_);
}

void AssetBundle::forget() {
    // A bundle made by fromBytes() alone is never listed, so it cannot remove another bundle's
    // entry for the same path. After unload() the destructor's call stops here too.
    if (!listed_) return;
    listed_ = false;
    auto& table = openTable();
    // In the destructor the weak pointer has already expired and can no longer be compared with
    // this, hence the separate test for expired entries.
    auto found = table.find(path_);
    // Only this bundle's own entry: a newer open of the same path may have replaced it.
    if (found != table.end() && (found->second.expired() || found->second.lock().get() == this))
        table.erase(found);
}

}  // namespace host
