#pragma once
// Shared set-up of the content tests: the built content folder and the bundles of its manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/bundle/asset.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/bundle/manifest.hpp"
#include "host/files.hpp"

namespace content_test {

inline std::string contentDir() {
    return std::string(PEBBLE_TEST_CONTENT_DIR) + "/";
}

// Points the host at the built content folder for the life of the object.
class BuiltContent {
  public:
    BuiltContent() : previous_(host::files::contentFolder()) { host::files::setContentFolder(contentDir()); }
    ~BuiltContent() { host::files::setContentFolder(previous_); }

    // The manifest of "StreamingAssets"; fails the test when it does not load.
    host::bundle::Manifest manifest() const {
        auto bundle = host::AssetBundle::open(host::bundle::kManifestBundle);
        EXPECT_TRUE(bundle) << bundle.error();
        if (!bundle) return {};
        auto asset = bundle.value()->loadAsset(host::bundle::kManifestAsset);
        EXPECT_TRUE(asset) << asset.error();
        auto manifest = asset ? host::assetAs<host::ManifestAsset>(asset.value()) : nullptr;
        EXPECT_TRUE(manifest);
        return manifest ? manifest->manifest() : host::bundle::Manifest{};
    }

  private:
    std::string previous_;
};

}  // namespace content_test
