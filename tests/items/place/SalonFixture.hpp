#pragma once
// Characters of the small test sheet (hairstyles and face parts 1 and 2 have rows, others do not) next to
// the salon's tools and machines, with a place scene of the test's own, the shared sounds, a fresh effect
// pool and the host log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/constants/PathConst.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/TouchEventData.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/TestItemScene.hpp"
#include "tests/items/characters/CharacterFixture.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace salon_test {

class SalonFixture : public characters_test::CharacterFixture {
  protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        ClientConfig::showLog = true;
        for (const char* effect : {"efc_explode_1", "efc_blink_1"})
            items_test::SoundsAndPool::Register(std::string(PathConst::EFFECT) + effect);
    }
    void TearDown() override {
        ClientConfig::showLog = false;
        CharacterFixture::TearDown();
    }

    // Seconds at 0.02 s a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // A tool or machine of class T on a model built by the caller (or a bare one), from its own row.
    template <class T>
    T* Build(std::shared_ptr<ItemData> row, host::Object* root = nullptr, int state = 0) {
        if (!root) {
            root = world.createObject(row->id);
            world.createObject("Model", root)->addComponent<host::BoxCollider>()->setTrigger(true);
        }
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = std::move(row);
        record->x = root->position().x;
        record->y = root->position().y;
        record->dirX = 1;
        record->state = state;
        T* item = root->addComponent<T>();
        item->Init(std::move(record));
        scene.Add(item);
        return item;
    }

    CharacterItem* Character(host::Vec2 at = {}, int hair = 1) {
        auto record = Record(1, at);
        record->hairId = hair;
        return scene.Add(MakeCharacter(record));
    }

    static ItemComponentTrigger* Zone(CharacterItem* character, const char* path) {
        host::Object* part = character->object().find(path);
        return part ? part->getComponent<ItemComponentTrigger>() : nullptr;
    }
    // The contact of a tool with the character's head zone.
    static ColliderData HeadContact(CharacterItem* character) {
        ItemComponentTrigger* zone = Zone(character, "Model/Body/Head");
        return ColliderData(zone ? zone->object().getComponent<host::BoxCollider>() : nullptr, zone);
    }

    static bool Played(const char* sound) { return items_test::SoundsAndPool::Played(sound); }
    static void ForgetSounds() { AudioManager::Instance().playTimes.clear(); }

    items_test::SoundsAndPool sounds;
    items_test::TestItemScene scene{world};
    coretest::LogCapture log;
    TouchEventData touch{0};
};

}  // namespace salon_test
