#pragma once
// One shared loaded bundle: its open request, the bundle, the one asset and the sprites loaded through it,
// and the number of holders.
#include <memory>
#include <vector>

#include "host/bundle/asset.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/render/sprite.hpp"

class AssetBundleData {
  public:
    int quoteNum = 0;
    std::shared_ptr<host::BundleRequest> www;
    std::shared_ptr<host::AssetBundle> assetBundle;
    // Every sprite of the bundle, loaded once for the sprite loaders.
    std::vector<std::shared_ptr<host::Sprite>> sprites;
    bool spritesLoaded = false;
    // The first asset loaded through this record, handed to every later loader of the bundle.
    std::shared_ptr<host::Asset> resource;

    // Unloads the bundle (what was loaded or made from it lives on) and drops every reference.
    void Dispose();
    // The request finished with a bundle.
    bool Opened() const { return www && www->done() && www->bundle; }
};
