/*
 * Turns a table of direct bundle dependencies into an ordered full list for each bundle, and moves
 * the result to and from JSON. Building checks the whole table first, then walks the graph once
 * per bundle with fresh working sets. Reading takes both lists as the JSON gives them, without
 * walking the graph again. Lookups hand back references into the stored lists.
 */
#include "host/bundle/manifest.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace host::bundle {
namespace {

using Json = nlohmann::json;
using DirectTable = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> sortedUnique(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Post-order walk; `onPath` catches cycles, `seen` keeps each bundle once.
Status collect(const DirectTable& direct, const std::string& bundle, std::set<std::string>& onPath,
               std::set<std::string>& seen, std::vector<std::string>& out) {
    onPath.insert(bundle);
    // With a needing [c, b] and b needing [c], the walk from a takes b first, which emits c and
    // then b; c is already seen when its own turn comes, so the result is [c, b].
    for (const std::string& dep : sortedUnique(direct.at(bundle))) {
        if (onPath.count(dep)) return Status::failure("dependency cycle through \"" + dep + "\"");
        if (seen.count(dep)) continue;
        Status status = collect(direct, dep, onPath, seen, out);
        if (!status) return status;
        // Recorded only after the recursive call, when everything dep needs is already in the
        // output. The bundle the walk started from is never added to its own list.
        seen.insert(dep);
        out.push_back(dep);
    }
    // Leaving the path lets two branches share a dependency: if b and c both need d, d would
    // otherwise look like a cycle on the second visit. An error return skips this, but the caller
    // then drops the sets.
    onPath.erase(bundle);
    return {};
}

// An empty list is valid; an absent key and a value that is not an array give the same error.
Result<std::vector<std::string>> stringList(const Json& object, const char* key) {
    using R = Result<std::vector<std::string>>;
    auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return R::failure(std::string("missing list \"") + key + "\"");
    std::vector<std::string> names;
    for (const Json& item : *found) {
        if (!item.is_string()) return R::failure(std::string("non-text entry in \"") + key + "\"");
        names.push_back(item.get<std::string>());
    }
    return names;
}

// Static, so a lookup can return a reference even for an unknown bundle.
const std::vector<std::string>& emptyList() {
    static const std::vector<std::string> empty;
    return empty;
}

}  // namespace

Result<Manifest> Manifest::build(const DirectTable& direct) {
    using R = Result<Manifest>;
    // Has to finish before any walk, because collect uses at(), which throws on a name that is not
    // a key.
    for (const auto& [bundle, deps] : direct) {
        for (const std::string& dep : deps) {
            if (dep == bundle) return R::failure("bundle \"" + bundle + "\" depends on itself");
            if (!direct.count(dep))
                return R::failure("bundle \"" + bundle + "\" depends on unknown \"" + dep + "\"");
        }
    }
    Manifest manifest;
    for (const auto& [bundle, deps] : direct) {
        std::set<std::string> onPath, seen;
        Deps entry{sortedUnique(deps), {}};
        Status status = collect(direct, bundle, onPath, seen, entry.all);
        if (!status) return R::failure("bundle \"" + bundle + "\": " + status.error());
        manifest.bundles_.emplace(bundle, std::move(entry));
    }
    return manifest;
}

Result<Manifest> Manifest::parse(std::span<const std::uint8_t> json) {
    using R = Result<Manifest>;
    // The last argument turns exceptions off, so malformed text yields a discarded value.
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return R::failure("manifest is not a JSON object");
    auto version = root.find("version");
    // The number must be written as an integer: 1 passes, 1.0 does not.
    if (version == root.end() || !version->is_number_integer() || version->get<long long>() != 1) {
        return R::failure("manifest has no supported version");
    }
    auto list = root.find("bundles");
    if (list == root.end() || !list->is_array()) return R::failure("manifest has no bundle list");
    Manifest manifest;
    for (const Json& item : *list) {
        auto name = item.is_object() ? item.find("name") : item.end();
        if (!item.is_object() || name == item.end() || !name->is_string()) {
            return R::failure("manifest entry without a name");
        }
        auto direct = stringList(item, "direct");
        auto all = stringList(item, "all");
        if (!direct) return R::failure(name->get<std::string>() + ": " + direct.error());
        if (!all) return R::failure(name->get<std::string>() + ": " + all.error());
        // A name that occurs twice keeps its last entry.
        manifest.bundles_[name->get<std::string>()] = Deps{std::move(direct).value(), std::move(all).value()};
    }
    return manifest;
}

std::string Manifest::toJson() const {
    Json list = Json::array();
    for (const auto& [bundle, deps] : bundles_) {
        list.push_back(Json{{"name", bundle}, {"direct", deps.direct}, {"all", deps.all}});
    }
    // Invalid UTF-8 in a name is replaced; the default handler would make dump throw.
    return Json{{"version", 1}, {"bundles", list}}.dump(1, ' ', false, Json::error_handler_t::replace);
}

// The reference points into this manifest, so it must not outlive it.
const std::vector<std::string>& Manifest::allDependencies(std::string_view bundle) const {
    auto found = bundles_.find(bundle);
    return found == bundles_.end() ? emptyList() : found->second.all;
}

const std::vector<std::string>& Manifest::directDependencies(std::string_view bundle) const {
    auto found = bundles_.find(bundle);
    return found == bundles_.end() ? emptyList() : found->second.direct;
}

std::vector<std::string> Manifest::bundles() const {
    std::vector<std::string> names;
    for (const auto& [bundle, deps] : bundles_) names.push_back(bundle);
    return names;
}

}  // namespace host::bundle
