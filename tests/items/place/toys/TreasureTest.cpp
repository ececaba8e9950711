// The treasure chest: three lit keys open it, lift its stand in two seconds and lock the keys; a tap on the
// open chest puts them out and lowers the stand; the container's contents are touchable only while open;
// a chest saved open comes back open with lit, tappable keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/place/toys/TreasureBContainerItem.hpp"
#include "items/place/toys/TreasureBItem.hpp"
#include "items/place/toys/TreasureKeyItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;
using AttachType = BaseItem::AttachType;

class Treasure : public BehaviourFixture {
  protected:
    // The container, the stand at y 2 with the chest on it, and three keys, as a place builds them.
    void Build(int savedState = 0, int savedKeys = 0) {
        auto containerRow = Row("vault");
        containerRow->scriptType = S::TREASURE_B_CONTAINER;
        container = Add(MakePlain<TreasureBContainerItem>("Vault", containerRow, {5.0f, 0.0f}));
        gem = Add(MakePlain("Gem", Row("gem")));
        ASSERT_TRUE(container->AttachItem(gem, DepthType::Front, AttachType::Place, true));
        stand = Add(MakePlain("Stand", Row("stand"), {0.0f, 2.0f}));
        auto chestRow = Row("chest");
        chestRow->scriptType = S::TREASURE_B;
        chestRow->scriptParams = "vault";
        host::Object* root = MakeModel("Chest");
        chest = root->addComponent<TreasureBItem>();
        auto record = Record(chestRow, 2.0f);
        record->state = savedState;
        chest->Init(record);
        Add(chest);
        ASSERT_TRUE(stand->AttachItem(chest, DepthType::Front, AttachType::Place, true));
        auto keyRow = Row("key");
        keyRow->scriptType = S::TREASURE_KEY;
        for (int i = 0; i < 3; ++i) {
            host::Object* keyRoot = MakeModel("Key" + std::to_string(i));
            Child(keyRoot->findChild("Model"), "Light")->setActive(false);
            auto* key = keyRoot->addComponent<TreasureKeyItem>();
            auto keyRecord = Record(keyRow);
            keyRecord->state = i < savedKeys ? 1 : 0;
            key->Init(keyRecord);
            keys.push_back(Add(key));
        }
        for (const host::Handle<BaseItem>& item : scene.items) item.get()->ResetState();
    }

    float StandY() const { return stand->GetPosition().y; }
    bool GemTouchable() const { return gem->coll->enabled(); }

    TreasureBContainerItem* container = nullptr;
    BaseItem* gem = nullptr;
    BaseItem* stand = nullptr;
    TreasureBItem* chest = nullptr;
    std::vector<TreasureKeyItem*> keys;
};

TEST_F(Treasure, ThreeLitKeysOpenTheChestAndATapClosesItAgain) {
    Build();
    EXPECT_FALSE(GemTouchable());
    keys[0]->QuicklyTouch(touch);
    keys[1]->QuicklyTouch(touch);
    EXPECT_EQ(chest->state, TreasureBItem::State::Close);
    EXPECT_TRUE(keys[1]->model.get()->findChild("Light")->activeSelf());

    keys[2]->QuicklyTouch(touch);
    EXPECT_EQ(chest->state, TreasureBItem::State::Open);
    EXPECT_TRUE(GemTouchable());
    // The keys are locked and taps on the rising chest do nothing.
    keys[0]->QuicklyTouch(touch);
    EXPECT_EQ(keys[0]->state, TreasureKeyItem::State::Open);
    chest->QuicklyTouch(touch);
    EXPECT_EQ(chest->state, TreasureBItem::State::Open);
    Frames(50);
    // Halfway after one second.
    EXPECT_NEAR(StandY(), 3.5f, 0.05f);
    Frames(60);
    EXPECT_FLOAT_EQ(StandY(), 5.0f);

    chest->QuicklyTouch(touch);
    EXPECT_EQ(chest->state, TreasureBItem::State::Close);
    EXPECT_FALSE(GemTouchable());
    for (TreasureKeyItem* key : keys) {
        EXPECT_EQ(key->state, TreasureKeyItem::State::Close);
        EXPECT_TRUE(key->canClick);
    }
    EXPECT_TRUE(chest->keys.empty());
    Frames(110);
    EXPECT_FLOAT_EQ(StandY(), 2.0f);
}

TEST_F(Treasure, AChestSavedOpenComesBackRaisedWithTappableKeys) {
    Build(1, 3);
    EXPECT_EQ(chest->state, TreasureBItem::State::Open);
    EXPECT_FLOAT_EQ(StandY(), 2.0f);
    EXPECT_FLOAT_EQ(chest->originalY, -1.0f);
    EXPECT_TRUE(GemTouchable());
    EXPECT_EQ(chest->keys.size(), 3u);
    keys[0]->QuicklyTouch(touch);
    EXPECT_EQ(keys[0]->state, TreasureKeyItem::State::Close);
    EXPECT_EQ(chest->state, TreasureBItem::State::Open);
}

TEST_F(Treasure, KeysWithoutAChestDoNotReact) {
    auto keyRow = Row("key");
    keyRow->scriptType = S::TREASURE_KEY;
    auto* key = Add(MakePlain<TreasureKeyItem>("Key", keyRow));
    key->QuicklyTouch(touch);
    EXPECT_EQ(key->state, TreasureKeyItem::State::Close);
}

}  // namespace
}  // namespace items_test
