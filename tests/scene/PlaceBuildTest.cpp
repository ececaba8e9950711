// Every demo place built through the controller from its level, the configuration and the archive; the
// archive brings each item back where it was left, also after the model is read again from the file.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/depth/DepthManager.hpp"
#include "host/bundle/component_registry.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {
namespace {

using PlaceBuildTest = PlaceFixture;

struct Where {
    std::string id;
    float x;
    float y;
    std::uint32_t parent;
    int layer;
};

std::map<std::uint32_t, Where> Snapshot(const std::map<std::uint32_t, BaseItem*>& items) {
    std::map<std::uint32_t, Where> out;
    for (const auto& [index, item] : items) {
        const host::Vec3 at = item->GetPosition();
        const BaseItem* parent = item->parentItem.get();
        out[index] = {item->ConfigId(), at.x, at.y, parent ? parent->Index() : 0, item->archiveData->layer};
    }
    return out;
}

void ExpectSame(const std::map<std::uint32_t, Where>& before, const std::map<std::uint32_t, Where>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [index, was] : before) {
        auto found = after.find(index);
        ASSERT_NE(found, after.end()) << "item " << index << " (" << was.id << ") is gone";
        const Where& now = found->second;
        EXPECT_EQ(now.id, was.id) << index;
        EXPECT_EQ(now.layer, was.layer) << was.id;
        // The storage box lays out its own column.
        if (was.layer == 9) continue;
        EXPECT_NEAR(now.x, was.x, 1e-3) << was.id;
        EXPECT_NEAR(now.y, was.y, 1e-3) << was.id;
        EXPECT_EQ(now.parent, was.parent) << was.id;
    }
}

TEST_F(PlaceBuildTest, EveryPlaceIsBuiltWithItsItemsAndItsCharacters) {
    const SceneType places[] = {SceneType::SCENE_1, SceneType::SCENE_2, SceneType::SCENE_3,
                                SceneType::SCENE_4, SceneType::SCENE_5, SceneType::SCENE_6};
    std::set<std::uint32_t> charactersSeen;
    for (SceneType place : places) {
        SCOPED_TRACE(static_cast<int>(place));
        ASSERT_TRUE(Enter(place));
        const int placeId = static_cast<int>(place);
        EXPECT_EQ(TheScene().GetMapId(), placeId);
        EXPECT_GT(TheScene().GetMapBorder(), 0.0f);
        int placeItems = 0;
        int charactersHere = 0;
        for (const auto& [index, item] : ItemsByIndex()) {
            const ItemArchiveData& record = *item->archiveData;
            const bool character = item->ScriptType() == ItemScriptTypeConst::CHARACTER;
            if (record.layer == 0) {
                // A vehicle's riders carry its place id.
                if (!TheScene().IsRiderOfPresentVehicle(record.mapId))
                    EXPECT_EQ(record.mapId, placeId) << item->ConfigId();
                placeItems += !character;
                charactersHere += character;
                if (character) charactersSeen.insert(index);
            } else {
                EXPECT_EQ(record.layer, 9) << item->ConfigId() << " waits in the storage box";
                EXPECT_TRUE(character);
                EXPECT_NE(record.mapId, placeId);
            }
            EXPECT_EQ(item->object().name(),
                      std::to_string(index) + "." + item->ConfigId() + "." + item->itemData()->model);
        }
        EXPECT_GT(placeItems, 0);
        EXPECT_GT(charactersHere, 0);
        EXPECT_TRUE(DepthManager::Instance().sceneLayer);
    }
    // The eight characters of a new town, each found standing in its own place.
    EXPECT_EQ(charactersSeen.size(), 8u);
    // Item models name their trigger zones as components of their own.
    EXPECT_TRUE(host::components::find("ItemComponentTrigger"));
}

TEST_F(PlaceBuildTest, LeavingAndEnteringAgainRestoresEveryItemWhereItWasLeft) {
    ASSERT_TRUE(Enter(SceneType::SCENE_2));
    std::map<std::uint32_t, BaseItem*> items = ItemsByIndex();
    // The comb moved and a garment taken off its hanger before the place is left.
    BaseItem* moved = TheScene().GetItemById("comb");
    BaseItem* hung = nullptr;
    for (const auto& [index, item] : items) {
        if (!hung && item->ConfigId().starts_with("tops") && item->parentItem) hung = item;
    }
    ASSERT_TRUE(moved && hung);
    moved->SetPosition(5.5f, -2.0f);
    moved->SetArchiveDataPosition(5.5f, -2.0f);
    hung->parentItem->ReleaseAttachItem(hung);
    hung->SetPosition(20.0f, -3.0f);
    hung->SetArchiveDataPosition(20.0f, -3.0f);
    const auto before = Snapshot(ItemsByIndex());

    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    ASSERT_TRUE(Enter(SceneType::SCENE_2));
    ExpectSame(before, Snapshot(ItemsByIndex()));

    // A second launch: the model is read again from the archive file alone.
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    SceneModel& model = SceneModel::Instance();
    model.mapsData.Clear();
    model.storageboxData->clear();
    model.LoadArchiveData(true);
    ASSERT_TRUE(Enter(SceneType::SCENE_2));
    ExpectSame(before, Snapshot(ItemsByIndex()));
}

TEST_F(PlaceBuildTest, APlaceLeftBeforeItWasBuiltKeepsItsSavedRecords) {
    ASSERT_TRUE(Enter(SceneType::SCENE_3));
    const auto before = Snapshot(ItemsByIndex());
    ASSERT_TRUE(Enter(SceneType::SCENE_4));
    // Place 3 is entered and left again once its saved records are chosen but before it runs: the switch
    // archives nothing and clears the scene, and the records stay as they were saved.
    Controller()->ChangeScene(SceneType::SCENE_3);
    ASSERT_TRUE(
        FramesUntil([&] { return TheScene().GetMapId() == 3 && TheScene().needLoadResNum > 0; }, 900));
    ASSERT_FALSE(TheScene().isGameStart);
    TheScene().SaveMapArchive();
    TheScene().StopGame();
    TheScene().ClearScene();
    const SceneModel::List* saved = SceneModel::Instance().mapsData.Find(3);
    ASSERT_TRUE(saved);
    EXPECT_FALSE((*saved)->empty());
    TheScene().InitMap(SceneModel::Instance().mapConfig[2]);
    ASSERT_TRUE(FramesUntil([&] { return TheScene().isGameStart && !Controller()->loadingView; }, 900));
    ExpectSame(before, Snapshot(ItemsByIndex()));
}

}  // namespace
}  // namespace scenetest
