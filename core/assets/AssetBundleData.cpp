/*
 * Empties a shared bundle record without touching its count of holders.
 */
#include "core/assets/AssetBundleData.hpp"

void AssetBundleData::Dispose() {
    if (assetBundle) assetBundle->unload();
    assetBundle.reset();
    www.reset();
    resource.reset();
    sprites.clear();
    spritesLoaded = false;
}
