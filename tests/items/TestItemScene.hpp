#pragma once
// A small place scene for item tests: registered with the test's world while it lives, it keeps the items
// a test adds (in creation order) and answers the registry's lookups from them. Making, changing and
// putting items on layers do what the test sets (by default nothing is made, and a layer change only
// unlinks the item's depth node, as without a scene).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/core/handle.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/IItemScene.hpp"

namespace items_test {

class TestItemScene : public IItemScene {
  public:
    explicit TestItemScene(host::World& world) : world_(world) { IItemScene::Register(world_, this); }
    ~TestItemScene() override {
        if (world_.service<IItemScene>() == this) IItemScene::Register(world_, nullptr);
    }
    TestItemScene(const TestItemScene&) = delete;
    TestItemScene& operator=(const TestItemScene&) = delete;

    // The registry, in creation order.
    std::vector<host::Handle<BaseItem>> items;
    int mapId = 0;
    float mapBorder = 0.0f;
    // The riders' map ids of the vehicles standing in the place.
    std::set<int> presentRiderMapIds;
    std::function<BaseItem*(const std::string& id, host::Vec2 at, int layer)> create;
    std::function<BaseItem*(BaseItem* item, const std::string& id)> change;
    std::function<void(BaseItem* item, int layer)> attachToLayer;

    template <class T>
    T* Add(T* item) {
        items.emplace_back(item);
        return item;
    }
    void Forget(BaseItem* item) { std::erase(items, host::Handle<BaseItem>(item)); }

    void AttachItemToLayer(BaseItem* item, int layer) override {
        if (attachToLayer) {
            attachToLayer(item, layer);
        } else if (item && item->depthSystem) {
            item->depthSystem->RemoveFromParent();
        }
    }
    BaseItem* GetItem(std::uint32_t index) const override {
        return First([&](const BaseItem& item) { return item.Index() == index; });
    }
    int GetMapId() const override { return mapId; }
    float GetMapBorder() const override { return mapBorder; }
    BaseItem* ChangeItem(BaseItem* item, const std::string& id) override {
        return change ? change(item, id) : nullptr;
    }
    BaseItem* CreateItem(const std::string& id, host::Vec2 position, int layer) override {
        return create ? create(id, position, layer) : nullptr;
    }
    BaseItem* GetItemById(const std::string& id) const override {
        if (id.empty()) return nullptr;
        return First([&](const BaseItem& item) { return item.ConfigId() == id; });
    }
    BaseItem* GetItemByScriptType(int type) const override {
        return First([&](const BaseItem& item) { return item.ScriptType() == type; });
    }
    void GetItemsByScriptType(int type, std::vector<BaseItem*>& out) const override {
        out.clear();
        for (const host::Handle<BaseItem>& handle : items) {
            if (BaseItem* item = handle.get(); item && item->ScriptType() == type) out.push_back(item);
        }
    }
    bool IsRiderOfPresentVehicle(int riderMapId) const override {
        return presentRiderMapIds.contains(riderMapId);
    }

  private:
    template <class Match>
    BaseItem* First(Match match) const {
        for (const host::Handle<BaseItem>& handle : items) {
            if (BaseItem* item = handle.get(); item && match(*item)) return item;
        }
        return nullptr;
    }

    host::World& world_;
};

}  // namespace items_test
