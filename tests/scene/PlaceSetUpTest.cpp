// What building a place pulls in and puts together: the model closure over created, changed, packed and
// composed kinds; saved children re-attached only within their own layer and place.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/assets/ResourceLoader.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {
namespace {

class PlaceSetUpTest : public PlaceFixture {
  protected:
    void SetUp() override {
        PlaceFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(Enter(SceneType::SCENE_2));
    }
    int Loaders(const std::string& modelName) const {
        return static_cast<int>(std::ranges::count_if(
            TheScene().modelLoaderDic, [&](const auto& entry) { return entry.first == modelName; }));
    }
};

TEST_F(PlaceSetUpTest, AKindPullsInTheModelsOfEveryKindItCanBecome) {
    Scene& scene = TheScene();
    SceneModel& model = SceneModel::Instance();
    ASSERT_EQ(Loaders("gumballmachine"), 0) << "the salon does not hold it";
    // A gift box creates hats, balls and gumballs; each model once, the hat's already loaded one kept.
    scene.AddModelLoader(nullptr, nullptr, "giftbox");
    for (const char* modelName : {"giftbox", "ball", "gumball", "hat"})
        EXPECT_EQ(Loaders(modelName), 1) << modelName;
    const std::size_t loaders = scene.modelLoaderDic.size();
    scene.AddModelLoader(nullptr, nullptr, "giftbox");
    EXPECT_EQ(scene.modelLoaderDic.size(), loaders) << "each kind once";

    // Bread composes into a sandwich: the product's model comes too, and the row keeps its compose rows.
    scene.AddModelLoader(nullptr, nullptr, "bread");
    EXPECT_EQ(Loaders(model.GetItemData("sandwich")->model), 1);
    ASSERT_TRUE(model.GetItemData("bread")->composeData);
    EXPECT_EQ(model.GetItemData("bread")->composeData->front().id3, "sandwich");

    // A creator set to make something loads that kind as well.
    auto basket = BaseItem::CreateBasicData(model.GetItemRow("basket"), 0, 0.0f, 0.0f, false);
    basket->stringParam = "banana";
    scene.AddModelLoader(basket->itemData.get(), basket.get(), "");
    EXPECT_EQ(Loaders(model.GetItemData("banana")->model), 1);

    // An unknown id is logged and skipped.
    assettest::FullLog log;
    scene.AddModelLoader(nullptr, nullptr, "no-such-kind");
    EXPECT_EQ(log.Count("物件ID为no-such-kind的物件不存在"), 1);
}

TEST_F(PlaceSetUpTest, SavedChildrenAreReattachedOnlyInTheirOwnLayerAndPlace) {
    Scene& scene = TheScene();
    BaseItem* chair = scene.GetItemById("salonchair");
    ASSERT_TRUE(chair);
    struct Case {
        int layer;
        int mapId;
        bool attached;
    };
    const Case cases[] = {{9, 0, false}, {0, 5, false}, {0, 2, true}};
    for (const Case& c : cases) {
        BaseItem* comb = scene.CreateItem("comb", {30.0f, -3.0f}, 0);
        ASSERT_TRUE(comb);
        comb->archiveData->layer = c.layer;
        comb->archiveData->mapId = c.mapId;
        scene.AttachChildNode(chair, std::vector<ChildNodeData>{{comb->Index(), 1}}, DepthType::Ahead);
        EXPECT_EQ(comb->parentItem.get() == chair, c.attached) << c.layer << " " << c.mapId;
    }
    assettest::FullLog log;
    scene.AttachChildNode(chair, std::vector<ChildNodeData>{{424242, 1}}, DepthType::Ahead);
    EXPECT_EQ(log.Count("salonchair物件的子节点丢失：424242"), 1);
    // A damaged record naming a hundred thousand missing children makes one line.
    std::vector<ChildNodeData> many;
    for (std::uint32_t i = 0; i < 100000; ++i) many.push_back({500000 + i, 1});
    log.lines.clear();
    scene.AttachChildNode(chair, many, DepthType::Ahead);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("salonchair物件的子节点丢失：500000 (and 99999 more)"), std::string::npos);
}

TEST_F(PlaceSetUpTest, APlaceThatNamesNoItemStillCompletes) {
    Scene& scene = TheScene();
    scene.StopGame();
    // The place's lists emptied: no model to load, only the effects every place pools.
    scene.InitData();
    SceneModel::Instance().storageboxData->clear();
    scene.StartLoadResources();
    EXPECT_EQ(scene.preLoadRess.size(), Scene::COMMON_EFFECTS.size());
    ASSERT_TRUE(FramesUntil([&] { return scene.isGameStart; }, 300));
    EXPECT_EQ(scene.needLoadResNum, 0);
}

}  // namespace
}  // namespace scenetest
