// Turns each kind of bundle payload into its run-time asset.
#include <cmath>
#include <nlohmann/json.hpp>

#include "host/bundle/asset_bundle.hpp"
#include "host/bundle/template.hpp"
#include "host/log.hpp"
#include "host/render/sprite.hpp"
#include "host/render/texture.hpp"

namespace host {
namespace {

using Json = nlohmann::json;
using bundle::AssetType;
using R = Result<std::shared_ptr<Asset>>;

// Parses without exceptions: with the last argument false, broken JSON comes back as a discarded
// value. That value is not an object, so the callers' is_object() checks catch bad syntax and a
// wrong top-level kind alike.
Json parseJson(std::span<const std::uint8_t> payload) {
    return Json::parse(payload.begin(), payload.end(), nullptr, false);
}

// Fills `out` from an array of exactly `count` finite numbers. A missing key is a success that
// leaves `out` alone, so the caller's initial values serve as defaults. On failure some elements
// may already be overwritten, so `out` must not be used then.
bool readFloats(const Json& json, const char* key, float* out, std::size_t count) {
    auto found = json.find(key);
    if (found == json.end()) return true;
    if (!found->is_array() || found->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*found)[i].is_number()) return false;
        out[i] = (*found)[i].get<float>();
        // A JSON number such as 1e39 is too large for a float, so finiteness is tested after the
        // conversion and not before.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

// Tries the type values from 1 up until isKnownType() says stop, so the names are spelled only in
// typeName(). The known values must stay contiguous from 1: a gap would hide the types after it.
// The match is exact, so "sprite" is found and "Sprite" is not.
bool typeFromName(std::string_view name, AssetType& out) {
    for (std::uint8_t t = 1; bundle::isKnownType(t); ++t) {
        if (name == bundle::typeName(static_cast<AssetType>(t))) {
            out = static_cast<AssetType>(t);
            return true;
        }
    }
    return false;
}

// The asset a reference names, in `self` or in another open bundle; null with a warning when it names
// nothing.
std::shared_ptr<Asset> resolve(AssetBundle& self, const bundle::AssetReference& ref,
                               const std::string& user) {
    // Holds a share of the other bundle until this function returns, since `target` is only a raw
    // pointer to it.
    std::shared_ptr<AssetBundle> other;
    AssetBundle* target = &self;
    if (!ref.bundle.empty() && ref.bundle != self.path()) {
        other = AssetBundle::findOpen(ref.bundle);
        target = other.get();
    }
    AssetType type{};
    if (!ref.type.empty() && !typeFromName(ref.type, type)) {
        logWarning(user + ": unknown asset type \"" + ref.type + "\"");
        return nullptr;
    }
    if (!target) {
        logWarning(user + ": bundle \"" + ref.bundle + "\" of asset \"" + ref.name + "\" is not open");
        return nullptr;
    }
    // An empty type in the reference passes no filter. An unknown one was refused above, so `type`
    // holds a real value whenever its address is passed.
    auto asset = target->loadAsset(ref.name, ref.type.empty() ? nullptr : &type);
    if (!asset) {
        logWarning(user + ": " + asset.error());
        return nullptr;
    }
    return asset.value();
}

// Unwraps a resolved reference for an atlas slot. An asset that is not a SpriteAsset gives null,
// which leaves the slot empty instead of failing the atlas.
std::shared_ptr<Sprite> spriteOf(const std::shared_ptr<Asset>& asset) {
    auto sprite = assetAs<SpriteAsset>(asset);
    return sprite ? sprite->sprite() : nullptr;
}

}  // namespace

// Two kinds of trouble are kept apart here. A malformed payload, or a sprite whose texture cannot
// be loaded, fails the whole asset; a reference in an atlas or template that does not resolve is
// only logged by resolve() and becomes null. Sprites, atlases and templates reach other assets
// through loadAsset(), so decoding one asset can ask for others.
Result<std::shared_ptr<Asset>> AssetBundle::decode(const bundle::Entry& entry,
                                                   std::span<const std::uint8_t> payload) {
    const std::string user = "bundle \"" + path_ + "\" asset \"" + entry.name + "\"";
    switch (entry.type) {
        case AssetType::Text:
            // The asset gets its own copy of the bytes, because `payload` is only a view.
            return std::shared_ptr<Asset>(
                std::make_shared<TextAsset>(entry.name, Bytes(payload.begin(), payload.end())));
        case AssetType::Font:
            return std::shared_ptr<Asset>(
                std::make_shared<FontAsset>(entry.name, Bytes(payload.begin(), payload.end())));
        case AssetType::Texture: {
            auto texture = Texture::decodePng(payload, entry.name);
            if (!texture) return R::failure(texture.error());
            return std::shared_ptr<Asset>(
                std::make_shared<TextureAsset>(entry.name, std::move(texture).value()));
        }
        case AssetType::Sprite: {
            Json json = parseJson(payload);
            auto textureName = json.is_object() ? json.find("texture") : json.end();
            if (!json.is_object() || textureName == json.end() || !textureName->is_string()) {
                return R::failure("sprite without a texture name");
            }
            // Defaults for keys the JSON leaves out. The zero rect only fills the array and is not
            // a usable default, which is why `hasRect` records whether the key was there.
            float rect[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f}, ppu = kPixelsPerUnit;
            bool hasRect = json.contains("rect");
            if (!readFloats(json, "rect", rect, 4) || !readFloats(json, "pivot", pivot, 2)) {
                return R::failure("sprite with a bad rect or pivot");
            }
            if (auto p = json.find("pixelsPerUnit"); p != json.end()) {
                // Tested as a float, the form in which it is used: 1e-60 becomes 0 there and is
                // refused like a written 0.
                if (!p->is_number() || !(p->get<float>() > 0.0f) || !std::isfinite(p->get<float>())) {
                    return R::failure("sprite with a bad pixelsPerUnit");
                }
                ppu = p->get<float>();
            }
            // The filter is what lets the result be used as a TextureAsset below without a null
            // check; an asset of another type may share the texture's name.
            const AssetType textureType = AssetType::Texture;
            auto textureAsset = loadAsset(textureName->get<std::string>(), &textureType);
            if (!textureAsset) return R::failure(textureAsset.error());
            auto texture = assetAs<TextureAsset>(textureAsset.value())->texture();
            // Without a rect the sprite covers the whole texture: one of 64 by 32 gives {0, 0, 64,
            // 32}.
            auto sprite =
                hasRect ? Sprite::create(texture, {rect[0], rect[1], rect[2], rect[3]}, {pivot[0], pivot[1]},
                                         ppu, entry.name)
                        : Sprite::create(texture, {0, 0, float(texture->width()), float(texture->height())},
                                         {pivot[0], pivot[1]}, ppu, entry.name);
            if (!sprite) return R::failure(sprite.error());
            return std::shared_ptr<Asset>(
                std::make_shared<SpriteAsset>(entry.name, std::move(sprite).value()));
        }
        case AssetType::Atlas: {
            Json json = parseJson(payload);
            auto list = json.is_object() ? json.find("sprites") : json.end();
            if (!json.is_object() || list == json.end() || !list->is_array())
                return R::failure("atlas without a sprite list");
            std::vector<std::shared_ptr<Sprite>> sprites;
            for (const Json& item : *list) {
                bundle::AssetReference ref;
                // A null entry keeps its place so that later indices do not shift: [a, null, b]
                // gives three slots with b at index 2. A reference that fails to resolve holds its
                // slot in the same way.
                if (item.is_null()) {
                    sprites.push_back(nullptr);
                } else if (bundle::asAssetReference(item, ref)) {
                    sprites.push_back(spriteOf(resolve(*this, ref, user)));
                } else {
                    return R::failure("atlas entry that is neither a sprite reference nor null");
                }
            }
            return std::shared_ptr<Asset>(std::make_shared<AtlasData>(entry.name, std::move(sprites)));
        }
        case AssetType::Template: {
            auto source = bundle::parseTemplate(payload);
            if (!source) return R::failure(source.error());
            std::map<std::string, std::shared_ptr<Asset>> resolved;
            // Must run before `source` is moved into the Template. A reference listed twice ends
            // up under one key, and a failed one is stored as null.
            for (const bundle::AssetReference& ref : source->assets) {
                resolved[Template::referenceKey(ref)] = resolve(*this, ref, user);
            }
            return std::shared_ptr<Asset>(
                std::make_shared<Template>(entry.name, std::move(source).value(), std::move(resolved)));
        }
        case AssetType::Manifest: {
            auto manifest = bundle::Manifest::parse(payload);
            if (!manifest) return R::failure(manifest.error());
            return std::shared_ptr<Asset>(
                std::make_shared<ManifestAsset>(entry.name, std::move(manifest).value()));
        }
    }
    // Reached for a type byte outside the enum. Contents::parse() keeps such entries, so the
    // failure touches this asset and not the whole bundle.
    return R::failure("asset type " + std::to_string(static_cast<int>(entry.type)) +
                      " is not known to this version");
}

}  // namespace host
