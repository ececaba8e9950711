#pragma once
// Assets loaded from bundles. Each is shared (std::shared_ptr) apart from the bundle it came from, so
// unloading a bundle leaves everything already loaded or made from it alive.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/bundle/bundle_format.hpp"
#include "host/bundle/manifest.hpp"
#include "host/files.hpp"

namespace host {

class Sprite;
class Texture;

class Asset {
  public:
    virtual ~Asset() = default;
    // The entry name in the bundle, lower-case.
    const std::string& name() const { return name_; }
    bundle::AssetType type() const { return type_; }

  protected:
    Asset(std::string name, bundle::AssetType type) : name_(std::move(name)), type_(type) {}

  private:
    std::string name_;
    bundle::AssetType type_;
};

// Raw bytes (configuration tables and other data). Its asset name drops the extension: "item.bytes" is
// "item".
class TextAsset final : public Asset {
  public:
    TextAsset(std::string name, Bytes bytes);
    const std::string& assetName() const { return assetName_; }
    const Bytes& bytes() const { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

  private:
    std::string assetName_;
    Bytes bytes_;
};

class FontAsset final : public Asset {
  public:
    FontAsset(std::string name, Bytes bytes)
        : Asset(std::move(name), bundle::AssetType::Font), bytes_(std::move(bytes)) {}
    // The font file, for the text renderer to open from memory.
    const Bytes& bytes() const { return bytes_; }

  private:
    Bytes bytes_;
};

class TextureAsset final : public Asset {
  public:
    TextureAsset(std::string name, std::shared_ptr<Texture> texture)
        : Asset(std::move(name), bundle::AssetType::Texture), texture_(std::move(texture)) {}
    const std::shared_ptr<Texture>& texture() const { return texture_; }

  private:
    std::shared_ptr<Texture> texture_;
};

class SpriteAsset final : public Asset {
  public:
    SpriteAsset(std::string name, std::shared_ptr<Sprite> sprite)
        : Asset(std::move(name), bundle::AssetType::Sprite), sprite_(std::move(sprite)) {}
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }

  private:
    std::shared_ptr<Sprite> sprite_;
};

// An ordered list of sprites; an entry may be empty.
class AtlasData final : public Asset {
  public:
    AtlasData(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name), bundle::AssetType::Atlas), sprites(std::move(sprites)) {}
    std::vector<std::shared_ptr<Sprite>> sprites;
};

class ManifestAsset final : public Asset {
  public:
    ManifestAsset(std::string name, bundle::Manifest manifest)
        : Asset(std::move(name), bundle::AssetType::Manifest), manifest_(std::move(manifest)) {}
    const bundle::Manifest& manifest() const { return manifest_; }

  private:
    bundle::Manifest manifest_;
};

// The asset as a T, or null when it is none or of another kind.
template <class T>
std::shared_ptr<T> assetAs(const std::shared_ptr<Asset>& asset) {
    return std::dynamic_pointer_cast<T>(asset);
}

namespace assets {

// Every loaded asset is also held here until a release finds that nothing else holds it.
void keep(std::shared_ptr<Asset> asset);
// Lets go of every kept asset that nothing else references (a bundle, an instance, a caller); returns how
// many were let go. Assets still in use stay.
std::size_t releaseUnused();
std::size_t keptCount();

}  // namespace assets
}  // namespace host
