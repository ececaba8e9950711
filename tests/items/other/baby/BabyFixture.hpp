/*
 * Builds the babies, the baby garments and the character sheet that the baby tests work on. SetUp
 * adds the rows of garments 1 and 4 to the scene model and points the scene's create hook at
 * MakeBabyGarment, so a garment made by the code under test has the same structure as one made by
 * a test and is also listed in `created`. MakeBaby and MakeBabyGarment fill in the record first,
 * then run Init, then add the item to the scene. Sheet() is a separate step, and a test that wants
 * a dressed baby calls it before MakeBaby.
 */
#pragma once
// Babies on the character rig, a character sheet with baby garments, baby garments of their own rows (made
// by the scene hook too) and a baby bed.
#include <memory>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/other/baby/BabyBedItem.hpp"
#include "items/other/baby/BabyClothingItem.hpp"
#include "items/other/baby/BabyItem.hpp"
#include "tests/items/characters/DressingFixture.hpp"

namespace baby_test {

class BabyFixture : public characters_test::DressingFixture {
  protected:
    using S = ItemScriptTypeConst;

    void SetUp() override {
        DressingFixture::SetUp();
        // The audio manager is a singleton, so sounds from an earlier test would still be listed
        // here.
        AudioManager::Instance().playTimes.clear();
        // These are the same ids that Sheet() draws, so both rows have a sprite once the sheet is
        // there.
        for (int id : {1, 4}) {
            auto row = Row("babyclothes" + std::to_string(id));
            row->scriptType = S::BABY_CLOTHING;
            row->topsId = id;
            row->canDrag = true;
            SceneModel::Instance().itemConfig.push_back(row);
        }
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            std::shared_ptr<ItemData> row = RowOf(id);
            // An id without a row gives null and leaves `created` untouched, which lets a test see
            // that nothing was dropped.
            if (!row) return nullptr;
            BaseItem* made = MakeBabyGarment(row, at);
            created.push_back(made);
            return made;
        };
    }
    void TearDown() override {
        // The singleton outlives the test, while the sheet is an object of this fixture's world,
        // so the reference is dropped before the base fixture tears down.
        AssetBundleManager::Instance().characterResModel.reset();
        DressingFixture::TearDown();
    }

    BabyItem* MakeBaby(host::Vec2 at = {}, int topsId = 0) {
        auto record = Record(1, at);
        record->itemData->id = "baby";
        record->itemData->scriptType = S::BABY;
        // The tops id goes into the record before Init, which dresses the baby from it; 0 leaves
        // the baby bare.
        record->topsId = topsId;
        BabyItem* baby = MakeRig("Baby", at)->addComponent<BabyItem>();
        baby->Init(std::move(record));
        return scene.Add(baby);
    }

    // A sheet holding baby garments 1 and 4, each at local (0.1 x id, 0.2).
    void Sheet() {
        host::Object* sheet = world.createObject("CharacterRes");
        host::Object* garments = sheet;
        // Each turn hangs the new node under the last one, giving
        // CharacterRes/Model/Body/BabyClothing with the numbered garments below it.
        for (const char* step : {"Model", "Body", "BabyClothing"})
            garments = world.createObject(step, garments);
        for (int id : {1, 4}) {
            host::Object* node = world.createObject(std::to_string(id), garments);
            // The offset depends on the id, so a test can tell whose position was copied: x is 0.1
            // for garment 1 and 0.4 for garment 4.
            node->setLocalPosition({0.1f * static_cast<float>(id), 0.2f, 0.3f});
            // The sheet's names carry a "baby_" prefix and the folded icons do not, so the name of
            // a shown sprite tells which of the two sources it came from.
            const std::string name = "baby_" + std::to_string(id);
            auto sprite = host::Sprite::create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, name).value();
            node->addComponent<host::SpriteRenderer>()->setSprite(sprite);
        }
        AssetBundleManager::Instance().characterResModel = sheet;
    }

    // A baby garment with its folded icons (named "1" and "4", 20 px = 0.2 units high) and its unfolded
    // "Body/Sprite".
    BabyClothingItem* MakeBabyGarment(std::shared_ptr<ItemData> row, host::Vec2 at = {}) {
        host::Object* root = world.createObject(row->id);
        root->setPosition({at.x, at.y, 0.0f});
        std::vector<std::shared_ptr<host::Sprite>> icons;
        for (const char* id : {"1", "4"})
            icons.push_back(host::Sprite::create(texture, {0, 0, 20, 20}, {0.5f, 0.5f}, 100.0f, id).value());
        // The icons must be on the root before Init, as the garment already shows its icon when
        // this method returns.
        root->addComponent<SpriteAssets>()->data =
            std::make_shared<host::AtlasData>("icons", std::move(icons));
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        world.createObject("Icon", model)->addComponent<host::SpriteRenderer>();
        Node(model, "Body")->setActive(false);
        auto* garment = root->addComponent<BabyClothingItem>();
        garment->Init(ItemRecord(std::move(row), at));
        return scene.Add(garment);
    }
    BabyClothingItem* MakeBabyGarment(const std::string& id, host::Vec2 at = {}) {
        // The id needs a row, because the other overload reads row->id at once.
        return MakeBabyGarment(RowOf(id), at);
    }
};

}  // namespace baby_test
