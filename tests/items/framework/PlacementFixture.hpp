#pragma once
// Items in a world with physics and the effect pool: platform items whose areas and surfaces have a size
// and a place, ground pieces, and the pooled water line.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/pool/SpawnPool.hpp"
#include "host/bundle/template.hpp"
#include "host/physics/physics.hpp"
#include "tests/items/TestItemScene.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {

// One platform of a platform item: its area under "Model" and the surface inside it (local to the area).
struct PlatformSpec {
    host::Vec2 areaSize{4.0f, 2.0f};
    host::Vec2 surfacePos{0.0f, 0.0f};
    host::Vec2 surfaceSize{4.0f, 0.2f};
    // A "Point" child of the area at this place, for point platforms.
    bool point = false;
    host::Vec2 pointPos{0.0f, 0.0f};
};

class PlacementFixture : public ItemFixture {
  protected:
    static constexpr const char* WATER_LINE = "assets/effect/efc_water_wave";

    void SetUp() override {
        host::Object* root = world.createObject(GamePoolManager::POOL_ROOT);
        pool = root->addComponent<SpawnPool>(GamePoolManager::POOL_NAME);
        host::bundle::TemplateSource source;
        source.root.name = "efc_water_wave";
        pool->CreatePrefabPool(
            WATER_LINE,
            std::make_shared<host::Template>("efc_water_wave", source,
                                             std::map<std::string, std::shared_ptr<host::Asset>>{}),
            PrefabPoolSettings{});
        // The items reach the pool through the pool manager; each test's world has a pool of its own.
        GamePoolManager::Instance().pool = pool;
    }

    void TearDown() override { GamePoolManager::Instance().pool.reset(); }

    // A row that platforms take anything on (6666), with items on surfaces or on the place point.
    std::shared_ptr<ItemData> PlatformRow(int placeAttachType = 0) {
        auto row = Row("2001");
        row->canPlaceTypes = std::vector<std::int32_t>{6666};
        row->placeAttachType = placeAttachType;
        return row;
    }

    // A movable item of place type 1 with a collider of that size at its model.
    template <class T = BaseItem>
    T* Movable(const std::string& name, host::Vec2 at, host::Vec2 size = {1.0f, 1.0f},
               std::shared_ptr<ItemData> row = nullptr) {
        if (!row) row = Row("1001");
        row->placeType = 1;
        host::Object* root = MakeModel(name);
        root->setPosition({at.x, at.y, 0.0f});
        root->findChild("Model")->getComponent<host::BoxCollider>()->setSize(size);
        T* item = root->addComponent<T>();
        item->Init(Record(std::move(row), at.y));
        item->archiveData->x = at.x;
        scene.Add(item);
        return item;
    }

    // A platform item at `at` with one area "Platform" holding the surface "Surface" (and "Point").
    template <class T = BaseItem>
    T* PlatformItem(const std::string& name, host::Vec2 at, std::shared_ptr<ItemData> row,
                    const PlatformSpec& spec = {}) {
        host::Object* root = MakeModel(name);
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* modelObject = root->findChild("Model");
        host::Object* area = world.createObject("Platform", modelObject);
        area->addComponent<host::BoxCollider>()->setSize(spec.areaSize);
        area->getComponent<host::BoxCollider>()->setTrigger(true);
        host::Object* surface = world.createObject("Surface", area);
        surface->setLocalPosition({spec.surfacePos.x, spec.surfacePos.y, 0.0f});
        surface->addComponent<host::BoxCollider>()->setSize(spec.surfaceSize);
        if (spec.point)
            world.createObject("Point", area)->setLocalPosition({spec.pointPos.x, spec.pointPos.y, 0.0f});
        // The model's own collider stays out of the way of the probes.
        modelObject->getComponent<host::BoxCollider>()->setSize({0.1f, 0.1f});
        T* item = root->addComponent<T>();
        item->Init(Record(std::move(row), at.y));
        scene.Add(item);
        return item;
    }

    host::BoxCollider* AreaOf(BaseItem* platform) {
        return platform->model->findChild("Platform")->getComponent<host::BoxCollider>();
    }

    std::vector<ColliderData> ContactsWith(std::initializer_list<BaseItem*> platformItems) {
        std::vector<ColliderData> contacts;
        for (BaseItem* platform : platformItems) contacts.emplace_back(AreaOf(platform), platform);
        return contacts;
    }

    // A piece of the level's ground (layer 8) centred at x with its top at y = 0.
    host::Object* Ground(const std::string& name, float centreX, float width) {
        host::Object* piece = world.createObject(name);
        piece->setLayer(LayerConst::GROUND);
        piece->setPosition({centreX, -0.5f, 0.0f});
        piece->addComponent<host::BoxCollider>()->setSize({width, 1.0f});
        return piece;
    }

    const PrefabPool& WaterLines() { return *pool->GetPrefabPool(WATER_LINE); }

    host::PhysicsWorld physics{world};
    SpawnPool* pool = nullptr;
    TestItemScene scene{world};
};

}  // namespace items_test
