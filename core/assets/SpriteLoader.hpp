#pragma once
// Loads every sprite of one bundle, sharing the manager's bundle records and their holder counts. Not
// queued: it starts at once and polls every 0.05 s for a bundle another loader is still opening. Fires
// "load.load_complete" or "load.load_error" on itself.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventObject.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/core/routine.hpp"
#include "host/render/sprite.hpp"

class SpriteLoader : public EventObject, public std::enable_shared_from_this<SpriteLoader> {
  public:
    // Make sprite loaders with std::make_shared: the routine shares them.
    SpriteLoader(std::string_view path, std::string_view resourceName, bool isUnloadAB, bool isCommonRes);

    // Bundle path in the shipped content.
    std::string path;
    std::string resourceName;
    std::vector<std::shared_ptr<host::Sprite>> resource;
    // Held only while `isUnloadAB` is false.
    std::shared_ptr<host::AssetBundle> assetBundle;
    std::any parameters;
    // Release the hold on the bundle as soon as the sprites are loaded.
    bool isUnloadAB = false;
    // Load the bundle outside the shared table.
    bool isCommonRes = false;

    // Without a path fires "load.load_error" at once; otherwise starts loading on Client.
    void Load();
    // The first sprite of that name, else null.
    std::shared_ptr<host::Sprite> GetSprite(std::string_view spriteName) const;
    // Drops every handler; releases the hold on the bundle when asked (or when `isUnloadAB`), outside the
    // editor; forgets the sprites.
    void Destroy(bool isDestroyAssetBundle);
    void Destroy() override { Destroy(false); }

  private:
    static host::Routine LoadRoutine(std::shared_ptr<SpriteLoader> self);
};
