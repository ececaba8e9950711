#include "items/framework/IItemScene.hpp"

#include "items/framework/BaseItem.hpp"
#include "items/framework/DepthSystem.hpp"

namespace {

// No place: nothing is made or found; an item put on a layer leaves the depth subtree it was in, as it
// leaves its parent item.
class NoItemScene final : public IItemScene {
  public:
    void AttachItemToLayer(BaseItem* item, int) override {
        if (item && item->depthSystem) item->depthSystem->RemoveFromParent();
    }
    BaseItem* GetItem(std::uint32_t) const override { return nullptr; }
    int GetMapId() const override { return 0; }
    float GetMapBorder() const override { return 0.0f; }
    BaseItem* ChangeItem(BaseItem*, const std::string&) override { return nullptr; }
    BaseItem* CreateItem(const std::string&, host::Vec2, int) override { return nullptr; }
    BaseItem* GetItemById(const std::string&) const override { return nullptr; }
    BaseItem* GetItemByScriptType(int) const override { return nullptr; }
    void GetItemsByScriptType(int, std::vector<BaseItem*>& out) const override { out.clear(); }
    bool IsRiderOfPresentVehicle(int) const override { return false; }
};

}  // namespace

IItemScene& IItemScene::Of(const host::World& world) {
    static NoItemScene none;
    return world.serviceOr<IItemScene>(none);
}

void IItemScene::Register(host::World& world, IItemScene* scene) {
    world.setService<IItemScene>(scene);
}
