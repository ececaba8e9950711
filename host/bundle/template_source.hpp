#pragma once
// The readable source form of an object template, as the content builder writes it and bundles carry it.
// The format is described in host/bundle/README.md.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "host/result.hpp"

namespace host::bundle {

inline constexpr int kTemplateVersion = 1;
inline constexpr int kMaxTemplateDepth = 64;
inline constexpr std::size_t kMaxTemplateNodes = 100000;

struct ComponentSource {
    std::string type;
    bool enabled = true;
    // A JSON object from field name to value; references are objects with an "object" or "asset" key.
    nlohmann::json fields = nlohmann::json::object();
};

struct NodeSource {
    std::string name;
    int layer = 0;
    bool active = true;
    std::array<float, 3> position{0.0f, 0.0f, 0.0f};
    // Degrees about z.
    float rotation = 0.0f;
    std::array<float, 3> scale{1.0f, 1.0f, 1.0f};
    std::vector<ComponentSource> components;
    std::vector<NodeSource> children;
};

// An asset named by a field: in the template's own bundle when `bundle` is empty.
struct AssetReference {
    std::string bundle;
    std::string name;  // lower-case
    std::string type;  // "" (first asset of the name) or a type name: "sprite", "atlas", "texture", ...
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

struct TemplateSource {
    NodeSource root;
    // Every asset reference of every field, once each: a node's before its children's, fields by name.
    std::vector<AssetReference> assets;
};

// Checks the whole tree: unknown keys, wrong value types, bad references, depth and size limits.
Result<TemplateSource> parseTemplate(std::span<const std::uint8_t> json);
Result<TemplateSource> parseTemplate(std::string_view json);

// Reads a field value as an asset reference; false when it is not one.
bool asAssetReference(const nlohmann::json& value, AssetReference& out);

}  // namespace host::bundle
