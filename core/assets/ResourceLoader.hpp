#pragma once
// Loads one named asset of one bundle, with the bundles it depends on, as a routine spread over frames.
// Fires "load.load_complete" (then `resource` holds the asset) or "load.load_error" on itself.
//
//   auto loader = std::make_shared<ResourceLoader>("prefabs/model/cup01", "cup01.prefab", true);
//   loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Me::OnLoaded));
//   loader->Load();
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/EventObject.hpp"
#include "host/bundle/asset.hpp"
#include "host/core/routine.hpp"

class ResourceLoader : public EventObject, public std::enable_shared_from_this<ResourceLoader> {
  public:
    // Both names are lower-cased. Make loaders with std::make_shared: the queue and the routine share them.
    ResourceLoader(std::string_view path, std::string_view resourceName, bool dontDestroySprite = false);

    std::string path;
    std::string resourceName;
    std::shared_ptr<host::Asset> resource;
    // The caller's own context for its completion handler.
    std::any parameters;
    // Keep the dependencies under "assets/sprite/" loaded after this load.
    bool dontDestroySprite = false;

    // Fires at once when there is no path (error) or the resource is already there (complete); otherwise
    // queues the loader with Client.
    void Load();
    // Starts the load routine on Client; called by Client's per-frame step within the budget.
    void BeginLoad();
    // Drops every handler and the resource.
    void Destroy() override;

  private:
    static host::Routine LoadRoutine(std::shared_ptr<ResourceLoader> self);
    // The release of the dependencies waits for the end of the frame, or 20 s in the editor.
    static bool IsEditor();
};
