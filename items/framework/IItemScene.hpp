#pragma once
// What item kinds need of the place scene: putting an item on a scene layer, the registry's lookups,
// making and changing items, the place now loaded. The place scene implements it and registers itself
// with its world; items reach it with IItemScene::Of. A world without a place scene gives a stand-in that
// makes and finds nothing and does the least that keeps the item tree and the depth tree consistent.
#include <cstdint>
#include <string>
#include <vector>

#include "host/core/math.hpp"
#include "host/core/world.hpp"

class BaseItem;

class IItemScene {
  public:
    virtual ~IItemScene() = default;

    // The scene registered with that world, else the stand-in.
    static IItemScene& Of(const host::World& world);
    // Serves the items of that world from now on; null takes the scene away.
    static void Register(host::World& world, IItemScene* scene);

    // Puts the item under the root of that scene layer (object and depth node); layer 9 is the storage box.
    virtual void AttachItemToLayer(BaseItem* item, int layer) = 0;
    // The live item of that archive index, or null.
    virtual BaseItem* GetItem(std::uint32_t index) const = 0;
    // The id (1 to 6) of the place now loaded; 0 when none is.
    virtual int GetMapId() const = 0;
    // The world x of the place's right border; 0 when no place is loaded.
    virtual float GetMapBorder() const = 0;
    // Re-creates the item, under the same record, as the configured item of that id; null when it cannot.
    virtual BaseItem* ChangeItem(BaseItem* item, const std::string& id) = 0;
    // A new item of that configuration id at the world point on that scene layer; null for an unknown id.
    virtual BaseItem* CreateItem(const std::string& id, host::Vec2 position, int layer) = 0;
    // The first live item of that configuration id; null for none or an empty id.
    virtual BaseItem* GetItemById(const std::string& id) const = 0;
    // The first registered item of that script type, in creation order; null for none.
    virtual BaseItem* GetItemByScriptType(int type) const = 0;
    // Every registered item of that script type, in creation order, into out (cleared first). A caller
    // that keeps out between calls allocates nothing once it is large enough; the pointers hold until
    // the registry next changes.
    virtual void GetItemsByScriptType(int type, std::vector<BaseItem*>& out) const = 0;
    // The place now loaded has the vehicle (elevator, estate car, cable car) whose riders carry that map id.
    virtual bool IsRiderOfPresentVehicle(int mapId) const = 0;
};
