#pragma once
// An object template loaded from a bundle: instantiating it makes the whole tree with its components.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/bundle/asset.hpp"
#include "host/bundle/template_source.hpp"

namespace host {

class Object;
class World;

class Template final : public Asset {
  public:
    // `resolved` holds the asset behind each of the source's asset references (null when it named nothing).
    Template(std::string name, bundle::TemplateSource source,
             std::map<std::string, std::shared_ptr<Asset>> resolved);

    // Makes the tree under `parent` (a root object when null) in the current world, local transforms as
    // the template gives them, and returns its root. Unknown component types and references that name
    // nothing are logged as warnings and skipped. Null when there is no world.
    Object* instantiate(Object* parent = nullptr) const;
    Object* instantiate(World& world, Object* parent = nullptr) const;

    const bundle::NodeSource& root() const { return source_.root; }
    // The asset behind a reference of this template's fields, or null.
    std::shared_ptr<Asset> resolve(const bundle::AssetReference& reference) const;
    static std::string referenceKey(const bundle::AssetReference& reference);

  private:
    void warnUnused(const std::string& where, const std::vector<std::string>& unused) const;

    bundle::TemplateSource source_;
    std::map<std::string, std::shared_ptr<Asset>> resolved_;
    mutable std::set<std::string> warnedUnused_;
};

}  // namespace host
