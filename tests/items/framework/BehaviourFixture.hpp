#pragma once
// Items of the generic behaviours in a world with physics, the shared sounds and a fresh effect pool, and a
// small stand-in for the place scene: it makes items by configuration id, finds them by index or id and
// removes them as the scene does (creator links first, then the item itself).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "host/bundle/asset.hpp"
#include "host/physics/physics.hpp"
#include "items/framework/TouchEventData.hpp"
#include "tests/items/TestItemScene.hpp"
#include "tests/items/framework/ItemFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace items_test {

class BehaviourFixture : public ItemFixture {
  protected:
    void SetUp() override {
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            auto row = rows.find(id);
            if (row == rows.end()) return nullptr;
            ++made;
            return Add(MakePlain("Made" + std::to_string(made), row->second, at));
        };
    }

    // A plain item of that row at (x, y), not registered.
    template <class T = BaseItem>
    T* MakePlain(const std::string& name, std::shared_ptr<ItemData> row, host::Vec2 at = {}) {
        host::Object* root = MakeModel(name);
        root->setPosition({at.x, at.y, 0.0f});
        T* item = root->addComponent<T>();
        auto record = Record(std::move(row), at.y);
        record->x = at.x;
        item->Init(std::move(record));
        return item;
    }

    // The item class on a model built by the test, initialised from a record of that row.
    template <class T>
    T* Build(host::Object* root, std::shared_ptr<ItemData> row) {
        T* item = root->addComponent<T>();
        auto record = Record(std::move(row), root->position().y);
        record->x = root->position().x;
        item->Init(std::move(record));
        return item;
    }

    static void ForgetSounds() { AudioManager::Instance().playTimes.clear(); }

    template <class T>
    T* Add(T* item) {
        return scene.Add(item);
    }

    // The scene's removal: the creator forgets the item, then it leaves its parent and goes.
    void Remove(BaseItem* item) {
        if (ItemArchiveData* record = item->archiveData.get(); record && record->createParentIndex != 0) {
            if (BaseItem* creator = scene.GetItem(record->createParentIndex)) creator->RemoveCreateItem(item);
        }
        scene.Forget(item);
        item->DestroySelf();
        world.step();
    }

    // A row that the stand-in scene can make by its id.
    std::shared_ptr<ItemData> MakeableRow(const std::string& id) {
        auto row = Row(id);
        rows[id] = row;
        return row;
    }

    // A frame animation of `count` empty frames on that object.
    static FrameAnimation* Frames(host::Object* on, int count) {
        auto* frames = on->addComponent<FrameAnimation>();
        frames->SetAssets(std::make_shared<host::AtlasData>(
            "frames", std::vector<std::shared_ptr<host::Sprite>>(static_cast<std::size_t>(count))));
        return frames;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.step();
    }

    static host::BoxCollider* BoxOf(host::Object* object) {
        return object->getComponent<host::BoxCollider>();
    }

    static host::Object* Child(host::Object* parent, const std::string& name, host::Vec2 at = {}) {
        host::Object* child = host::world().createObject(name, parent);
        child->setLocalPosition({at.x, at.y, 0.0f});
        return child;
    }

    host::PhysicsWorld physics{world};
    SoundsAndPool sounds;
    TouchEventData touch{0};
    TestItemScene scene{world};
    std::map<std::string, std::shared_ptr<ItemData>> rows;
    int made = 0;
};

}  // namespace items_test
