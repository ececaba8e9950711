/*
 * Parses the JSON text of a template into a tree of nodes and checks it on the way, stopping at
 * the first error with a message that says where it occurred. One Parser serves a whole template:
 * its node method recurses through the children, while fieldValue recurses through each
 * component's fields to check references and collect the asset ones. The fields themselves are
 * kept as raw JSON. Once the tree is done, the collected references move into the result beside
 * it.
 */
#include "host/bundle/template_source.hpp"

#include <cmath>

#include "host/bundle/bundle_format.hpp"

namespace host::bundle {
namespace {

using Json = nlohmann::json;

class Parser {
  public:
    // The root has depth 0 and an empty path. On failure the output may be half filled, so callers
    // must drop it.
    Status node(const Json& json, NodeSource& out, int depth, const std::string& path);
    // Kept in order of first appearance, without duplicates, across all nodes.
    std::vector<AssetReference> assets;

  private:
    Status fieldValue(const Json& value, const std::string& where, int depth);
    // Counts nodes over the whole tree, not per level, so wide trees are limited as well as deep
    // ones.
    std::size_t nodes_ = 0;
};

Status fail(const std::string& where, const std::string& what) {
    return Status::failure(where + ": " + what);
}

bool readFloat(const Json& value, float& out) {
    if (!value.is_number()) return false;
    double d = value.get<double>();
    // The bound lies just under the largest float, about 3.4e38, because converting a double
    // beyond the float range is undefined behaviour.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
    out = static_cast<float>(d);
    return true;
}

// [x, y] or [x, y, z]; a missing z keeps the default.
bool readVector(const Json& value, std::array<float, 3>& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    // With [2, 2], a position becomes (2, 2, 0) but a scale becomes (2, 2, 1), as each starts from
    // its own default.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!readFloat(value[i], out[i])) return false;
    }
    return true;
}

// Plain numbers, texts, booleans and nulls pass unchecked; only their nesting inside lists and
// records matters here. List items keep the label of the list, while record members extend it with
// a dot and their key.
Status Parser::fieldValue(const Json& value, const std::string& where, int depth) {
    if (depth > kMaxTemplateDepth) return fail(where, "nested too deeply");
    if (value.is_array()) {
        for (const Json& item : value) {
            Status status = fieldValue(item, where, depth + 1);
            if (!status) return status;
        }
        return {};
    }
    if (!value.is_object()) return {};
    // Tested before "object", and at every level including the fields object itself: a record
    // holding this key is read as a reference, so any extra key other than "bundle" or "type" is
    // an error.
    if (value.contains("asset")) {
        AssetReference ref;
        if (!asAssetReference(value, ref))
            return fail(where,
                        "bad asset reference " + value.dump(-1, ' ', false, Json::error_handler_t::replace));
        // Compared after the name was lower-cased, so "Cup" and "cup" with equal bundle and type
        // count as one reference.
        bool seen = false;
        for (const AssetReference& known : assets) seen = seen || known == ref;
        if (!seen) assets.push_back(std::move(ref));
        return {};
    }
    if (value.contains("object")) {
        const Json& path = value["object"];
        // Accepts the path alone or the path with a text "component"; a second key of another name
        // fails the next test. Whether the path leads to an object is not checked here.
        bool good = path.is_string() && value.size() <= 2;
        if (good && value.size() == 2) good = value.contains("component") && value["component"].is_string();
        return good ? Status{} : fail(where, "bad object reference");
    }
    for (const auto& [key, item] : value.items()) {
        Status status = fieldValue(item, where + "." + key, depth + 1);
        if (!status) return status;
    }
    return {};
}

Status Parser::node(const Json& json, NodeSource& out, int depth, const std::string& path) {
    if (depth > kMaxTemplateDepth) return fail(path, "tree nested too deeply");
    // Exactly kMaxTemplateNodes nodes are accepted; the next one fails.
    if (++nodes_ > kMaxTemplateNodes) return fail(path, "too many objects");
    if (!json.is_object()) return fail(path, "an object must be a JSON object");
    auto name = json.find("name");
    if (name == json.end() || !name->is_string()) return fail(path, "object without a name");
    out.name = name->get<std::string>();
    // Unlike the paths used at instantiation, this label includes the root's name, for example
    // "Cup01/Shadow".
    const std::string here = path.empty() ? out.name : path + "/" + out.name;
    // Points into the JSON being parsed, which stays unchanged during the call; null when the node
    // has no children key.
    const Json* children = nullptr;
    for (const auto& [key, value] : json.items()) {
        if (key == "name") continue;
        bool good = true;
        if (key == "layer") {
            // Checked as a wide integer before narrowing to int, so a huge number cannot wrap into
            // the range 0 to 31.
            good = value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 31;
            if (good) out.layer = value.get<int>();
        } else if (key == "active") {
            good = value.is_boolean();
            if (good) out.active = value.get<bool>();
        } else if (key == "position") {
            good = readVector(value, out.position);
        } else if (key == "scale") {
            good = readVector(value, out.scale);
        } else if (key == "rotation") {
            good = readFloat(value, out.rotation);
        } else if (key == "components") {
            good = value.is_array();
            // A value that is not an array skips the loop and is reported by the shared check
            // below.
            for (std::size_t i = 0; good && i < value.size(); ++i) {
                const Json& item = value[i];
                std::string where = here + " component " + std::to_string(i);
                if (!item.is_object() || !item.contains("type") || !item["type"].is_string() ||
                    item["type"].get<std::string>().empty()) {
                    return fail(where, "component without a type");
                }
                ComponentSource component;
                component.type = item["type"].get<std::string>();
                for (const auto& [ckey, cvalue] : item.items()) {
                    if (ckey == "type") continue;
                    // A known key with a value of the wrong kind falls through to the same error
                    // as an unknown key.
                    if (ckey == "enabled" && cvalue.is_boolean()) {
                        component.enabled = cvalue.get<bool>();
                    } else if (ckey == "fields" && cvalue.is_object()) {
                        // Checked before the copy below, so a component never stores fields with a
                        // malformed reference.
                        Status status = fieldValue(cvalue, where + " (" + component.type + ")", 0);
                        if (!status) return status;
                        component.fields = cvalue;
                    } else {
                        return fail(where, "bad key \"" + ckey + "\"");
                    }
                }
                out.components.push_back(std::move(component));
            }
        } else if (key == "children") {
            good = value.is_array();
            children = &value;
        } else {
            return fail(here, "unknown key \"" + key + "\"");
        }
        if (!good) return fail(here, "bad value of \"" + key + "\"");
    }
    // After the components, so references are listed parent first whatever the key order.
    for (std::size_t i = 0; children && i < children->size(); ++i) {
        NodeSource child;
        Status status = node((*children)[i], child, depth + 1, here);
        if (!status) return status;
        out.children.push_back(std::move(child));
    }
    return {};
}

}  // namespace

// The output is written only on success, so a caller's value survives a false return. Bundle and
// type keep their case; only the name is lowered.
bool asAssetReference(const Json& value, AssetReference& out) {
    if (!value.is_object()) return false;
    auto name = value.find("asset");
    if (name == value.end() || !name->is_string() || name->get<std::string>().empty()) return false;
    AssetReference ref;
    ref.name = toLower(name->get<std::string>());
    for (const auto& [key, item] : value.items()) {
        if (key == "asset") continue;
        if (!item.is_string()) return false;
        if (key == "bundle") {
            ref.bundle = item.get<std::string>();
        } else if (key == "type") {
            ref.type = item.get<std::string>();
        } else {
            return false;
        }
    }
    out = std::move(ref);
    return true;
}

Result<TemplateSource> parseTemplate(std::span<const std::uint8_t> bytes) {
    using R = Result<TemplateSource>;
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return R::failure("template is not a JSON object");
    auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() ||
        version->get<long long>() != kTemplateVersion) {
        return R::failure("template has no supported version");
    }
    auto root = json.find("root");
    // With "version" and "root" both present, a size of 2 rules out any further key.
    if (root == json.end() || json.size() != 2)
        return R::failure("template needs exactly \"version\" and \"root\"");
    Parser parser;
    TemplateSource source;
    Status status = parser.node(*root, source.root, 0, "");
    if (!status) return R::failure("template " + status.error());
    source.assets = std::move(parser.assets);
    return source;
}

Result<TemplateSource> parseTemplate(std::string_view json) {
    return parseTemplate(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
}

}  // namespace host::bundle
