#pragma once
// A world and small hand-made item models: an item object with its "Model" child (a box collider and a
// sprite), optional masks, platform areas and markers, initialised from a record of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/ItemData.hpp"
#include "core/model/ItemArchiveData.hpp"
#include "host/core/world.hpp"
#include "host/host.hpp"
#include "host/physics/box_collider.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

namespace items_test {

struct ModelSpec {
    bool front = false;
    bool back = false;
    // Names of "Platform..." children of "Model", each with one surface child "Surface".
    std::vector<std::string> platformAreas;
};

class ItemFixture : public ::testing::Test {
  protected:
    static host::WorldConfig OneStepPerFrame() {
        host::WorldConfig config;
        config.frameDt = 0.02f;
        config.fixedDt = 0.02f;
        return config;
    }

    std::shared_ptr<ItemData> Row(const std::string& id = "1001") {
        auto row = std::make_shared<ItemData>();
        row->id = id;
        row->scale = 1.0f;
        return row;
    }

    std::shared_ptr<ItemArchiveData> Record(std::shared_ptr<ItemData> row, float y = 0.0f) {
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = std::move(row);
        record->y = y;
        record->dirX = 1;
        return record;
    }

    // The item's object and model, without the component.
    host::Object* MakeModel(const std::string& name, const ModelSpec& spec = {},
                            host::Object* parent = nullptr) {
        host::Object* root = world.createObject(name, parent);
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        model->addComponent<host::SpriteRenderer>();
        if (spec.front) world.createObject("Front", model)->addComponent<host::SpriteRenderer>();
        if (spec.back) world.createObject("Back", model)->addComponent<host::SpriteRenderer>();
        for (const std::string& areaName : spec.platformAreas) {
            host::Object* area = world.createObject(areaName, model);
            area->addComponent<host::BoxCollider>()->setTrigger(true);
            world.createObject("Surface", area)->addComponent<host::BoxCollider>();
        }
        return root;
    }

    template <class T = BaseItem>
    T* MakeItem(const std::string& name, std::shared_ptr<ItemArchiveData> record, const ModelSpec& spec = {},
                host::Object* parent = nullptr) {
        host::Object* root = MakeModel(name, spec, parent);
        T* item = root->addComponent<T>();
        item->Init(std::move(record));
        return item;
    }

    BaseItem* MakeItem(const std::string& name, float y = 0.0f, host::Object* parent = nullptr) {
        return MakeItem(name, Record(Row(), y), {}, parent);
    }

    host::World world{OneStepPerFrame()};
    std::uint32_t nextIndex = 1000;
};

}  // namespace items_test
