#pragma once
// A loader's record of one dependency it holds.
#include <memory>
#include <string>

#include "host/bundle/asset_bundle.hpp"

struct AssetBundleRequestData {
    std::shared_ptr<host::BundleRequest> www;
    // The full path: the key in the manager's table of shared bundles.
    std::string url;
    // Keep the bundle loaded when its count drops to zero.
    bool dontDestroy = false;
};
