/*
 * Checks the scene's data model: handing out item indices, clearing stale links between saved
 * records, choosing a place's saved list and camera position, and looking up table rows. Records
 * are held by shared pointers, so a change made through the model shows in the lists a test keeps,
 * and several checks rely on that.
 */
#include "core/model/SceneModel.hpp"

#include <gtest/gtest.h>

namespace {

// Builds a record with just an index and its creator links, the fields that CheckRedundantData
// works on.
std::shared_ptr<ItemArchiveData> Record(std::uint32_t index, std::uint32_t createParent = 0,
                                        std::vector<std::uint32_t> created = {}) {
    auto record = std::make_shared<ItemArchiveData>();
    record->index = index;
    record->createParentIndex = createParent;
    record->createIndexs = std::move(created);
    return record;
}

TEST(SceneModel, GenerateItemIndexWrapsToTheLowestIndex) {
    SceneModel model;
    // Each pair is the highest index so far and the one handed out next. Results below 1000 are
    // raised to 1000: 0 gives 1000, and 4294967295 + 1 wraps to 0 and so also gives 1000.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {999, 1000}, {0, 1000}, {1000, 1001}, {16777216, 16777217}, {4294967295u, 1000}};
    for (auto [before, next] : cases) {
        model.maxItemIndex = before;
        EXPECT_EQ(model.GenerateItemIndex(), next) << before;
        EXPECT_EQ(model.maxItemIndex, next);
    }
}

TEST(SceneModel, CheckRedundantDataClearsTheFirstLinkOutsideTheCurrentPlace) {
    SceneModel model;
    auto place1 = std::make_shared<ItemArchiveList>(ItemArchiveList{Record(1001, 1500, {1600, 1700, 1600})});
    auto place2 = std::make_shared<ItemArchiveList>(ItemArchiveList{Record(1001, 1500, {1600})});
    model.mapsData.Set(1, place1);
    model.mapsData.Set(2, place2);
    model.elevatorData->push_back(Record(1002, 1500));

    // Place 1 is the current one: its record is left alone, place 2's is cleared.
    model.CheckRedundantData(1, 1001, RedundantData::DataType::CreateParentIndex, 0, false, false, false);
    EXPECT_EQ((*place1)[0]->createParentIndex, 1500u);
    EXPECT_EQ((*place2)[0]->createParentIndex, 0u);

    // Place 2 is now the current one, so place 1 is searched: {1600, 1700, 1600} loses its first
    // 1600 and keeps the later one.
    model.CheckRedundantData(2, 1001, RedundantData::DataType::CreateIndex, 1600, false, false, false);
    EXPECT_EQ((*place1)[0]->createIndexs, (std::vector<std::uint32_t>{1700, 1600}))
        << "only the first occurrence";

    // The first of the three flags says that the elevator is present. With it set the link 1500
    // survives; the same call without it clears the link to 0.
    model.CheckRedundantData(1, 1002, RedundantData::DataType::CreateParentIndex, 0, true, false, false);
    EXPECT_EQ((*model.elevatorData)[0]->createParentIndex, 1500u)
        << "a present elevator keeps its live records";
    model.CheckRedundantData(1, 1002, RedundantData::DataType::CreateParentIndex, 0, false, false, false);
    EXPECT_EQ((*model.elevatorData)[0]->createParentIndex, 0u);
}

TEST(SceneModel, LoadArchiveDataOfAPlaceSelectsItsListAndCamera) {
    SceneModel model;
    auto saved = std::make_shared<ItemArchiveList>(ItemArchiveList{Record(1001)});
    model.mapsData.Set(2, saved);
    model.mapBasicData.Set(2, 7.5f);
    // One record in the storage box list is enough for the load to report a box archive.
    model.storageboxData->push_back(Record(1002));

    model.LoadArchiveData(2);
    EXPECT_EQ(model.itemArchiveData, saved);
    EXPECT_FALSE(model.isEmptyScene);
    EXPECT_TRUE(model.isSBArchiveExist);
    EXPECT_EQ(model.cameraX, 7.5f);

    // Place 3 has no saved list or camera, so the camera takes that place's own default of 41.04;
    // place 7 below ends up at 0.
    model.LoadArchiveData(3);
    EXPECT_EQ(model.itemArchiveData, saved) << "a place never saved keeps the previous list";
    EXPECT_TRUE(model.isEmptyScene);
    EXPECT_EQ(model.cameraX, 41.04f);

    model.LoadArchiveData(7);
    EXPECT_EQ(model.cameraX, 0.0f);

    // InitData empties the current list in place instead of replacing it, so place 2's saved list,
    // still the same object, loses its record too.
    model.InitData();
    EXPECT_TRUE(saved->empty()) << "the list is shared with the place's saved list";
}

TEST(SceneModel, LookupsKeepTheFirstMatchOfTheTables) {
    SceneModel model;
    auto add = [&](const char* id, int scriptType, int topsId, int pantsId, int shoesId) {
        auto row = std::make_shared<ItemData>();
        row->id = id;
        row->scriptType = scriptType;
        row->topsId = topsId;
        row->pantsId = pantsId;
        row->shoesId = shoesId;
        model.itemConfig.push_back(row);
    };
    // These rows carry id 0 to show that 0 means no match for tops and pants but is a real id for
    // shoes.
    add("shirt0", 14, 0, 0, 0);
    add("shirt", 14, 4, 6, 0);
    add("shoes0", 15, 0, 0, 0);
    add("babyshirt", 163, 4, 0, 0);
    EXPECT_EQ(model.GetClothingDataByTopsId(0), nullptr);
    EXPECT_EQ(model.GetItemDataByPantsId(0), nullptr);
    EXPECT_EQ(model.GetBabyClothingDataByTopsId(0), nullptr);
    EXPECT_EQ(model.GetItemDataByShoesId(0)->id, "shoes0");
    EXPECT_EQ(model.GetClothingDataByTopsId(4)->id, "shirt");
    // Two rows share topsId 4; the script type decides which lookup returns which.
    EXPECT_EQ(model.GetBabyClothingDataByTopsId(4)->id, "babyshirt");

    model.composeConfig = {{"a", "b", "ab"}, {"c", "a", "ca"}, {"d", "e", "de"}};
    // An id matches in either of the first two columns: "a" is first in one recipe and second in
    // another, so two are found. An id in no recipe gives an empty result, not an empty list.
    auto withA = model.GetComposeData("a");
    ASSERT_TRUE(withA);
    EXPECT_EQ(withA->size(), 2u);
    EXPECT_EQ(model.GetComposeData("e")->front().id3, "de");
    EXPECT_FALSE(model.GetComposeData("z"));
}

}  // namespace
