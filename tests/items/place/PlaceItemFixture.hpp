#pragma once
// The place items' stand-in scene: the behaviours' fixture plus the scene's item change (refused for an
// item with children or an unknown id; the new item of the row's class takes the old record, the old one
// leaves its parent and goes), the looping sounds the items play on their own voices, models made of
// named parts, and the drinkers vessels are held to.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

class PlaceItemFixture : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        for (const char* clip :
             {"sound_drinking", "sound_fruit_machine", "sound_grilling", "sound_gas_stove"})
            content.writeClip(clip, 0.5);
        AudioManager::Instance().camera = coretest::makeMainCamera(world);
        scene.change = [this](BaseItem* item, const std::string& id) -> BaseItem* {
            auto row = rows.find(id);
            if (!item || row == rows.end() || !item->childItems.empty()) return nullptr;
            std::shared_ptr<ItemArchiveData> record = item->archiveData;
            const host::Vec3 at = item->GetPosition();
            record->x = at.x;
            record->y = at.y;
            record->itemData = row->second;
            host::Object* root = MakeModel("Changed" + id);
            root->setPosition(at);
            BaseItem* made = classes.count(id) ? classes[id](*root) : root->addComponent<BaseItem>();
            made->Init(record);
            ++changes;
            // Gone at the end of the frame, as the scene's removal does (the change may run inside one).
            scene.Forget(item);
            item->DestroySelf();
            return Add(made);
        };
    }

    // A row the stand-in scene can change items into, made as class T.
    template <class T>
    std::shared_ptr<ItemData> ChangeableRow(const std::string& id) {
        classes[id] = [](host::Object& root) -> BaseItem* { return root.addComponent<T>(); };
        return MakeableRow(id);
    }

    // The clip looping on the item's own voice; empty when its voice is silent or released.
    static std::string Loop(const BaseItem* item) {
        if (!item->audioPlayer) return "";
        const host::AudioSource* voice = item->audioPlayer->source.get();
        if (!voice || !voice->clip() || !voice->loop() || !voice->isPlaying()) return "";
        return voice->clip()->name();
    }

    // A child with a sprite (and a box when sized) at a local point.
    static host::Object* Part(host::Object* parent, const std::string& name, host::Vec2 at = {},
                              host::Vec2 box = {}) {
        host::Object* part = Child(parent, name, at);
        part->addComponent<host::SpriteRenderer>();
        if (box.x > 0.0f) part->addComponent<host::BoxCollider>()->setSize(box);
        return part;
    }

    // A drinker: a pet that can grow (into "bigpet"), with only its mouth.
    AnimalBItem* Pet(const std::string& id = "pet") {
        auto row = Row(id);
        row->scriptType = ItemScriptTypeConst::ANIMAL_B;
        row->changeIds = std::vector<std::string>{"bigpet"};
        host::Object* root = MakeModel("Pet");
        host::Object* mouth = Part(root->findChild("Model"), "Mouth", {}, {0.2f, 0.2f});
        Part(mouth, "Open")->setActive(false);
        return Add(Build<AnimalBItem>(root, row));
    }

    // A drinker: a character with only its face, whose mouth is a zone.
    CharacterItem* Character() {
        auto row = Row("character1");
        row->scriptType = ItemScriptTypeConst::CHARACTER;
        host::Object* root = MakeModel("Character");
        host::Object* face = Child(Child(Child(root->findChild("Model"), "Body"), "Head"), "Face");
        Part(face, "Mouth", {}, {0.2f, 0.2f});
        return Add(Build<CharacterItem>(root, row));
    }

    // The contact of a vessel held to that drinker's mouth.
    static ColliderData Mouth(AnimalBItem* pet) {
        return ColliderData(pet->mouthColl.get(), pet->mouth->getComponent<ItemComponentTrigger>());
    }
    static ColliderData Mouth(CharacterItem* character) {
        host::Transform* mouth = character->face->mouth.get();
        return ColliderData(mouth->getComponent<host::BoxCollider>(),
                            mouth->getComponent<ItemComponentTrigger>());
    }

    static bool Shown(host::Transform* trans) { return trans && trans->activeSelf(); }

    coretest::ScratchContent content{"place-items"};
    std::map<std::string, std::function<BaseItem*(host::Object&)>> classes;
    int changes = 0;
};

}  // namespace items_test
