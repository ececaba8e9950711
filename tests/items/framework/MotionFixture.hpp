#pragma once
// Worlds of a chosen fixed frame time with plain items in them, the one-shot sounds the items asked for,
// and an effect pool of the test's own for the pooled effects they show.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/config/ItemData.hpp"
#include "core/model/ItemArchiveData.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/pool/SpawnPool.hpp"
#include "host/anim/anim_components.hpp"
#include "host/bundle/template.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "items/framework/BaseItem.hpp"

namespace items_test {

inline host::WorldConfig FrameTime(float dt) {
    host::WorldConfig config;
    config.frameDt = dt;
    config.fixedDt = dt;
    return config;
}

// An item at world (x, y): its object, a "Model" child with a 1 x 1 box collider, and a record of its own.
template <class T = BaseItem>
T* MakePlainItem(host::World& world, std::shared_ptr<ItemData> row, host::Vec2 at = {},
                 const char* name = "Item") {
    host::Object* root = world.createObject(name);
    root->setPosition({at.x, at.y, 0.0f});
    world.createObject("Model", root)->addComponent<host::BoxCollider>();
    auto record = std::make_shared<ItemArchiveData>();
    static std::uint32_t nextIndex = 5000;
    record->index = nextIndex++;
    record->itemData = std::move(row);
    record->x = at.x;
    record->y = at.y;
    record->dirX = 1;
    T* item = root->addComponent<T>();
    item->Init(std::move(record));
    return item;
}

inline std::shared_ptr<ItemData> PlainRow(const std::string& id = "1001") {
    auto row = std::make_shared<ItemData>();
    row->id = id;
    row->scale = 1.0f;
    return row;
}

// One particle system, as a drag or splash effect template carries.
inline std::shared_ptr<const host::Template> ParticleTemplate(const std::string& name) {
    host::components::registerAnimationComponents();
    host::bundle::TemplateSource source;
    source.root.name = name;
    source.root.components.push_back(host::bundle::ComponentSource{.type = "ParticleSystem"});
    return std::make_shared<host::Template>(name, source,
                                            std::map<std::string, std::shared_ptr<host::Asset>>{});
}

// The shared audio and pool managers pointed at the current world: no sound remembered, a fresh pool.
class SoundsAndPool {
  public:
    SoundsAndPool() {
        AudioManager& audio = AudioManager::Instance();
        audio.playTimes.clear();
        audio.clips.clear();
        audio.audioSources.clear();
        GamePoolManager& pools = GamePoolManager::Instance();
        host::Object* root = host::world().createObject(GamePoolManager::POOL_ROOT);
        pools.poolRoot = root;
        pools.pool = root->addComponent<SpawnPool>(GamePoolManager::POOL_NAME);
    }

    static bool Played(const std::string& name) {
        return AudioManager::Instance().playTimes.count(name) != 0;
    }
    // Frame time of the last accepted request of that sound; negative when there was none.
    static double PlayedAt(const std::string& name) {
        const auto& times = AudioManager::Instance().playTimes;
        auto it = times.find(name);
        return it == times.end() ? -1.0 : it->second;
    }
    static void Register(const std::string& path) {
        GamePoolManager::Instance().InitPrefabPool(path, ParticleTemplate(path), 1, 50, 1, 10);
    }
    static std::size_t Spawned() { return GamePoolManager::Instance().pool->SpawnedInstances().size(); }
};

}  // namespace items_test
