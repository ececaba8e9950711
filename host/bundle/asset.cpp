#include "host/bundle/asset.hpp"

#include <algorithm>

namespace host {

TextAsset::TextAsset(std::string name, Bytes bytes)
    : Asset(std::move(name), bundle::AssetType::Text), bytes_(std::move(bytes)) {
    assetName_ = std::string(bundle::stemOf(this->name()));
}

namespace assets {
namespace {
// Never destroyed: assets hold textures whose clean-up must not run after the renderer's statics are gone.
std::vector<std::shared_ptr<Asset>>& kept() {
    static auto* list = new std::vector<std::shared_ptr<Asset>>();
    return *list;
}
}  // namespace

void keep(std::shared_ptr<Asset> asset) {
    if (asset) kept().push_back(std::move(asset));
}

std::size_t releaseUnused() {
    auto& list = kept();
    std::size_t before = list.size();
    // Letting go of a template can leave its sprites unreferenced in turn, so repeat until nothing moves.
    for (std::size_t count = list.size() + 1; count != list.size();) {
        count = list.size();
        std::erase_if(list, [](const std::shared_ptr<Asset>& asset) { return asset.use_count() == 1; });
    }
    return before - list.size();
}

std::size_t keptCount() {
    return kept().size();
}

}  // namespace assets
}  // namespace host
