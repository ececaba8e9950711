#pragma once
// What the base item needs of the place scene, which fills these when it is made. Kept apart from the
// scene so the item framework builds and runs without it: an empty hook does the least that keeps the
// item tree and the depth tree consistent.
#include <cstdint>
#include <functional>
#include <string>

#include "host/core/math.hpp"

class BaseItem;

class ItemSceneHooks {
  public:
    ItemSceneHooks() = delete;

    // Scene::AttachItemToLayer: puts the item under the root of that scene layer (object and depth node).
    static inline std::function<void(BaseItem* item, int layer)> attachItemToLayer;
    // Scene::GetItem: the live item of that archive index, or null.
    static inline std::function<BaseItem*(std::uint32_t index)> getItem;
    // Scene::GetMapId: the place now loaded.
    static inline std::function<int()> getMapId;
    // Scene::ChangeItem: re-creates the item, under the same record, as the configured item of that id;
    // null when it cannot.
    static inline std::function<BaseItem*(BaseItem* item, const std::string& id)> changeItem;
    // Scene::CreateItem: a new item of that configuration id at the world point on that scene layer; null
    // for an unknown id.
    static inline std::function<BaseItem*(const std::string& id, host::Vec2 position, int layer)> createItem;
    // Scene::GetItemById: the first live item of that configuration id; null for none or an empty id.
    static inline std::function<BaseItem*(const std::string& id)> getItemById;
    // Scene::IsRiderOfPresentVehicle: the place now loaded has the vehicle (elevator, estate car, cable car)
    // whose riders carry that map id.
    static inline std::function<bool(int mapId)> isRiderOfPresentVehicle;
};
