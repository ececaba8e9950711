// The registry and the item operations on a built place (the hair salon of the demo content), and a place
// that still completes when a model bundle is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <typeinfo>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "scene/ItemFactory.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {
namespace {

class ItemRegistryTest : public PlaceFixture {
  protected:
    void SetUp() override {
        PlaceFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(Enter(SceneType::SCENE_2));
    }
    // The script-type lookups give, for every type in the registry, its items in registry order.
    static void ExpectTypeLookupsMatchTheRegistry(const Scene& scene) {
        std::map<int, std::vector<BaseItem*>> byType;
        for (const auto& handle : scene.items) byType[handle->ScriptType()].push_back(handle.get());
        std::vector<BaseItem*> found;
        for (const auto& [type, expected] : byType) {
            scene.GetItemsByScriptType(type, found);
            EXPECT_EQ(found, expected) << "script type " << type;
            EXPECT_EQ(scene.GetItemByScriptType(type), expected.front());
        }
    }
    int Registered(const BaseItem* item) const {
        for (std::size_t i = 0; i < TheScene().items.size(); ++i) {
            if (TheScene().items[i].get() == item) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(ItemRegistryTest, LookupsWalkTheItemsInCreationOrder) {
    Scene& scene = TheScene();
    std::vector<BaseItem*> chairs;
    for (const auto& handle : scene.items) {
        if (handle->ConfigId() == "salonchair") chairs.push_back(handle.get());
    }
    ASSERT_GE(chairs.size(), 2u);
    // The items of the place's world reach the scene through their world.
    EXPECT_EQ(&chairs.front()->ItemScene(), static_cast<IItemScene*>(&scene));
    EXPECT_EQ(scene.GetItemById("salonchair"), chairs.front());
    EXPECT_EQ(scene.GetItemById(""), nullptr);
    EXPECT_EQ(scene.GetItem(chairs.back()->Index()), chairs.back());
    EXPECT_EQ(scene.GetItemByScriptType(ItemScriptTypeConst::CHARACTER)->ScriptType(),
              ItemScriptTypeConst::CHARACTER);
    std::vector<BaseItem*> found{nullptr};
    scene.GetItemsByScriptType(9999, found);
    EXPECT_TRUE(found.empty());
    const int chairType = chairs.front()->ScriptType();
    std::vector<BaseItem*> sameType;
    for (const auto& handle : scene.items) {
        if (handle->ScriptType() == chairType) sameType.push_back(handle.get());
    }
    scene.GetItemsByScriptType(chairType, found);
    EXPECT_EQ(found, sameType);
    EXPECT_EQ(scene.GetItemByScriptType(chairType), sameType.front());
    // The first one gone, the next in creation order is the first.
    ASSERT_TRUE(scene.RemoveItem(sameType.front(), true));
    EXPECT_EQ(scene.GetItemByScriptType(chairType), sameType[1]);
    scene.GetItemsByScriptType(chairType, found);
    EXPECT_EQ(found, std::vector<BaseItem*>(sameType.begin() + 1, sameType.end()));
    EXPECT_FALSE(scene.RemoveItemByIndex(999999, true));
    EXPECT_FALSE(scene.RemoveItem(nullptr, true));
}

TEST_F(ItemRegistryTest, CreateAndChangeTakeOnlyPreloadedKinds) {
    Scene& scene = TheScene();
    assettest::FullLog log;
    // The salon preloads its own kinds; the sandcastle of the beach is not among them.
    EXPECT_EQ(scene.CreateItem("sandcastle", {4.0f, -3.2f}, 0), nullptr);
    EXPECT_EQ(log.Count("模型sandcastle未预加载"), 1);
    EXPECT_EQ(scene.CreateItem("no-such-kind", {4.0f, -3.2f}, 0), nullptr);

    BaseItem* comb = scene.CreateItem("comb", {4.0f, -3.0f}, 0);
    ASSERT_TRUE(comb);
    EXPECT_GE(comb->Index(), SceneModel::MIN_INDEX);
    EXPECT_EQ(Registered(comb), static_cast<int>(scene.items.size()) - 1);

    // A change to a kind that was not preloaded changes nothing, not even the record's kind.
    const std::uint32_t index = comb->Index();
    EXPECT_EQ(scene.ChangeItem(comb, "sandcastle"), nullptr);
    EXPECT_EQ(comb->ConfigId(), "comb");
    EXPECT_EQ(comb->archiveData->itemData->id, "comb");
    EXPECT_EQ(scene.GetItem(index), comb);

    // A change to a preloaded kind keeps the record and moves the item to the end of the registry.
    comb->SetPosition(6.0f, -2.5f);
    // The first item that holds nothing: an item with children is not changed.
    BaseItem* first = nullptr;
    for (const auto& handle : scene.items) {
        if (handle && handle->childItems.empty()) {
            first = handle.get();
            break;
        }
    }
    ASSERT_TRUE(first);
    ASSERT_NE(first, comb);
    const std::uint32_t firstIndex = first->Index();
    const std::string firstId = first->ConfigId();
    auto record = first->archiveData;
    BaseItem* changed = scene.ChangeItem(first, "hat");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->archiveData, record);
    EXPECT_EQ(changed->Index(), firstIndex);
    EXPECT_EQ(changed->ConfigId(), "hat");
    EXPECT_EQ(scene.GetItem(firstIndex), changed);
    EXPECT_EQ(Registered(changed), static_cast<int>(scene.items.size()) - 1);
    EXPECT_EQ(log.Count("场景出现了重复的物件"), 0) << "a change is no duplicate";
    // The old item went from the lookups of its own type, the new one joined those of its type.
    ExpectTypeLookupsMatchTheRegistry(scene);
    ASSERT_TRUE(scene.RemoveItem(comb, true));
    ExpectTypeLookupsMatchTheRegistry(scene);
}

TEST_F(ItemRegistryTest, AnItemWithChildrenIsNotChanged) {
    Scene& scene = TheScene();
    BaseItem* hanger = nullptr;
    for (const auto& handle : scene.items) {
        if (handle->ConfigId() == "hanger" && !handle->childItems.empty()) hanger = handle.get();
    }
    ASSERT_TRUE(hanger);
    assettest::FullLog log;
    EXPECT_EQ(scene.ChangeItem(hanger, "hat"), nullptr);
    EXPECT_EQ(log.Count("含有子节点数据，无法改变物件"), 1);
    EXPECT_EQ(hanger->ConfigId(), "hanger");
}

TEST_F(ItemRegistryTest, RemovingAnItemRemovesItsSubtreeAndItsCreatorLinks) {
    Scene& scene = TheScene();
    BaseItem* hanger = nullptr;
    for (const auto& handle : scene.items) {
        if (handle->ConfigId() == "hanger" && !handle->childItems.empty()) hanger = handle.get();
    }
    ASSERT_TRUE(hanger);
    BaseItem* garment = hanger->childItems.front().get();
    const std::uint32_t hangerIndex = hanger->Index();
    const std::uint32_t garmentIndex = garment->Index();

    // A live creator forgets what it made; a made item whose creator is gone keeps nothing pointing at it.
    BaseItem* made = scene.CreateItem("comb", {9.0f, -3.0f}, 0);
    ASSERT_TRUE(made);
    hanger->AddCreateItem(made);
    ASSERT_EQ(made->archiveData->createParentIndex, hangerIndex);

    const std::size_t before = scene.items.size();
    EXPECT_TRUE(scene.RemoveItem(hanger, true));
    EXPECT_EQ(scene.items.size(), before - 2);
    EXPECT_EQ(scene.GetItem(hangerIndex), nullptr);
    EXPECT_EQ(scene.GetItem(garmentIndex), nullptr);
    EXPECT_EQ(scene.GetItem(made->Index()), made) << "what it made stays";
    EXPECT_EQ(made->archiveData->createParentIndex, 0u);

    // Removing the made item strikes it from its creator's list.
    BaseItem* maker = scene.GetItemById("salonchair");
    BaseItem* product = scene.CreateItem("comb", {10.0f, -3.0f}, 0);
    maker->AddCreateItem(product);
    ASSERT_EQ(maker->archiveData->createIndexs.size(), 1u);
    EXPECT_TRUE(scene.RemoveItem(product, true));
    EXPECT_TRUE(maker->archiveData->createIndexs.empty());
}

TEST_F(ItemRegistryTest, ACharacterRemovedFromTheStorageBoxLeavesItsColumn) {
    Scene& scene = TheScene();
    BaseItem* boxed = nullptr;
    for (const auto& handle : scene.items) {
        if (handle->archiveData->layer == 9) boxed = handle.get();
    }
    ASSERT_TRUE(boxed);
    ASSERT_TRUE(scene.storageBox->Contains(boxed));
    const std::size_t held = scene.storageBox->items.size();
    EXPECT_TRUE(scene.RemoveItem(boxed, true));
    EXPECT_FALSE(scene.storageBox->Contains(boxed));
    EXPECT_EQ(scene.storageBox->items.size(), held - 1);
}

TEST_F(ItemRegistryTest, ARecordWithAnIndexAlreadyLiveReplacesThatItem) {
    Scene& scene = TheScene();
    BaseItem* old = scene.GetItemById("comb");
    ASSERT_TRUE(old);
    auto twin = BaseItem::CreateBasicData(SceneModel::Instance().GetItemRow("hat"), 0, 12.0f, -3.0f, false);
    twin->index = old->Index();
    assettest::FullLog log;
    BaseItem* made = scene.InitItem(twin, false, false);
    ASSERT_TRUE(made);
    EXPECT_EQ(log.Count("场景出现了重复的物件" + std::to_string(twin->index) + " hat comb"), 1);
    EXPECT_EQ(scene.GetItem(twin->index), made);
    EXPECT_EQ(Registered(old), -1);
}

TEST_F(ItemRegistryTest, SavingStopsWithTheGameAndAClearedSceneHasNoPlace) {
    Scene& scene = TheScene();
    scene.StopGame();
    const std::size_t placesSaved = SceneModel::Instance().mapsData.Count();
    scene.SaveMapArchive();
    EXPECT_EQ(SceneModel::Instance().mapsData.Count(), placesSaved);
    scene.ClearScene();
    EXPECT_EQ(scene.GetMapId(), 0);
    EXPECT_EQ(scene.GetMapBorder(), 0.0f);
    EXPECT_TRUE(scene.items.empty());
}

TEST_F(ItemRegistryTest, AKindWithoutAClassIsAPlainItemAfterTheFactorysLine) {
    // A script type neither table maps, as a row from a newer table would name.
    int unmapped = 1000;
    while (ItemFactory::ClassOf(unmapped)) ++unmapped;
    Scene& scene = TheScene();
    auto row = std::make_shared<ItemData>(*SceneModel::Instance().GetItemRow("hat"));
    row->id = "unbuilthat";
    row->scriptType = unmapped;
    assettest::FullLog log;
    BaseItem* made = scene.InitItem(BaseItem::CreateBasicData(row, 0, 12.0f, 3.0f, false), false, false);
    ASSERT_TRUE(made);
    EXPECT_EQ(typeid(*made), typeid(BaseItem));
    EXPECT_EQ(log.Count("无法找到的脚本类型：" + std::to_string(unmapped) + " 物件ID：unbuilthat"), 1);
    EXPECT_EQ(scene.GetItemByScriptType(unmapped), made);
}

TEST(ItemFactoryTest, TheTableHoldsEveryMappedScriptTypeOnce) {
    EXPECT_EQ(ItemFactory::Entries().size(), 94u);
    ASSERT_TRUE(ItemFactory::Find(0));
    EXPECT_TRUE(ItemFactory::Find(0)->add);
    EXPECT_STREQ(ItemFactory::Find(40)->className, "WaterItem");
    // The drawing board and the elevator have no entry.
    EXPECT_FALSE(ItemFactory::Find(2));
    EXPECT_FALSE(ItemFactory::Find(73));
}

// A model bundle that does not load: the place completes without that kind.
class MissingModelTest : public PlaceFixture {
  protected:
    std::function<void(const std::string&)> ContentPrepared() const override {
        return [](const std::string& folder) { std::filesystem::remove(folder + "prefabs/model/comb"); };
    }
};

TEST_F(MissingModelTest, APlaceWhoseModelFailsToLoadStillCompletes) {
    assettest::FullLog log;
    ASSERT_TRUE(Enter(SceneType::SCENE_2));
    EXPECT_EQ(TheScene().GetItemById("comb"), nullptr);
    EXPECT_TRUE(TheScene().GetItemById("salonchair"));
    EXPECT_GE(log.Count("不存在该模型 comb comb"), 1);
}

}  // namespace
}  // namespace scenetest
