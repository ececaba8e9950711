// The vehicles' side of the place scene: riders read from the car's template on a first entry and from
// the saved riders later, riders on their vehicle, and a vehicle that brought the player arriving with
// the camera on it; the transfer flags never outlive a build. The home's estate car is the real one; the
// other vehicles are stand-ins.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/other/vehicles/EstateCarItem.hpp"
#include "tests/scene/SeamItemsFixture.hpp"

namespace scenetest {
namespace {

using VehicleTransferTest = SeamItemsFixture;

bool AnyTransfer() {
    const SceneModel& model = SceneModel::Instance();
    return model.isElevatorTransfer || model.isEstateCarTransfer || model.isCableCarTransfer;
}

std::vector<std::uint32_t> Indexes(const ItemArchiveList& list) {
    std::vector<std::uint32_t> out;
    for (const auto& record : list) out.push_back(record->index);
    return out;
}

TEST_F(VehicleTransferTest, TheEstateCarsFirstRidersComeFromItsTemplateAndLaterOnesFromTheSavedRiders) {
    SceneModel& model = SceneModel::Instance();
    CameraManager& cameras = CameraManager::Instance();

    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    Scene& scene = TheScene();
    EXPECT_TRUE(scene.isEstateCarExist);
    auto* car = dynamic_cast<EstateCarItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::ESTATE_CAR));
    ASSERT_TRUE(car);
    // The template's cabin rides on the car; its bucket and ball sit in the cabin.
    ASSERT_EQ(model.estateCarData->size(), 3u);
    struct Rider {
        const char* id;
        const char* holder;
        float localX;
        float localY;
    };
    const Rider riders[] = {{"estatecarcabin", "estatecar", 0.0f, 0.0f},
                            {"bucket", "estatecarcabin", 0.6f, 1.2f},
                            {"ball", "estatecarcabin", -0.6f, 1.25f}};
    for (const Rider& expected : riders) {
        SCOPED_TRACE(expected.id);
        const auto found = std::ranges::find_if(
            *model.estateCarData, [&](const auto& record) { return record->itemData->id == expected.id; });
        ASSERT_NE(found, model.estateCarData->end());
        const ItemArchiveData& record = **found;
        EXPECT_EQ(record.mapId, GameConst::MAP_ESTATE_CAR);
        EXPECT_EQ(record.layer, 0);
        BaseItem* rider = scene.GetItem(record.index);
        ASSERT_TRUE(rider);
        ASSERT_TRUE(rider->parentItem);
        EXPECT_EQ(rider->parentItem->ConfigId(), expected.holder);
        const host::Vec3 local = rider->object().localPosition();
        EXPECT_NEAR(local.x, expected.localX, 1e-4);
        EXPECT_NEAR(local.y, expected.localY, 1e-4);
    }
    const std::vector<std::uint32_t> firstRiders = Indexes(*model.estateCarData);
    // Left with the camera far from the car, so an arrival shows in where the camera is.
    cameras.SetPositionX(0.0f);
    const float leftAt = cameras.GetPosition().x;
    ASSERT_GT(std::abs(leftAt - cameras.CalculateX(car->GetPosition().x)), 1.0f);

    // The car drives to a place without an estate car: the flag goes with that build.
    car->StartMove(static_cast<int>(SceneType::SCENE_2));
    ASSERT_TRUE(FramesUntil(
        [&] { return scene.GetMapId() == 2 && scene.isGameStart && !Controller()->loadingView; }, 900));
    EXPECT_FALSE(AnyTransfer());
    EXPECT_EQ(Indexes(*model.estateCarData), firstRiders) << "saved as riders";

    // An ordinary entry plays no arrival: the camera is where the player left it.
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    EXPECT_NEAR(cameras.GetPosition().x, leftAt, 1e-3);
    EXPECT_EQ(Indexes(*model.estateCarData), firstRiders) << "the saved riders, not the template's again";
    car = dynamic_cast<EstateCarItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::ESTATE_CAR));
    ASSERT_TRUE(car);
    EXPECT_NEAR(car->GetPosition().x, 90.0f, 1e-3) << "back where it was parked";
    BaseItem* cabin = scene.GetItem(firstRiders[0]);
    ASSERT_TRUE(cabin);
    EXPECT_TRUE(car->ContainsChild(cabin));
    ASSERT_TRUE(Enter(SceneType::SCENE_2));

    // Brought by the car: the camera is on it (in the home it is already parked).
    GlobalEventSystem::Fire(
        BaseEvent(GameEvent::CHANGE_SCENE_BY_ESTATE_CAR, static_cast<int>(SceneType::SCENE_1)));
    ASSERT_TRUE(FramesUntil(
        [&] { return scene.GetMapId() == 1 && scene.isGameStart && !Controller()->loadingView; }, 900));
    car = dynamic_cast<EstateCarItem*>(scene.GetItemByScriptType(ItemScriptTypeConst::ESTATE_CAR));
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->isPlayAnim);
    EXPECT_NEAR(cameras.GetPosition().x, cameras.CalculateX(car->GetPosition().x), 1e-3);
    EXPECT_FALSE(AnyTransfer());
    EXPECT_EQ(Indexes(*model.estateCarData), firstRiders);
}

TEST_F(VehicleTransferTest,
       ACarTemplateTakesABoxedCharacterAlongLendsOtherCharactersTheirIndexAndSkipsUnknownKinds) {
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    Scene& scene = TheScene();
    SceneModel& model = SceneModel::Instance();
    // The salon's character, as if it were waiting in the box.
    std::shared_ptr<ItemArchiveData> boxed = model.GetItemArchiveData("character2");
    std::shared_ptr<ItemArchiveData> atHome = model.GetItemArchiveData("character1");
    ASSERT_TRUE(boxed && atHome);
    boxed->mapId = 0;
    const int atHomeMap = atHome->mapId;
    const std::size_t before = model.cableCarData->size();

    host::Object* cabin = world_.createObject("cablecar");
    cabin->setPosition({10.0f, 2.0f, 0.0f});
    host::Object* ball = world_.createObject("ball", cabin);
    ball->setLocalPosition({0.5f, 0.25f, 0.0f});
    world_.createObject("Ccharacter2,behind,1", ball)->setLocalPosition({0.1f, 0.2f, 0.0f});
    world_.createObject("Ccharacter1,front,1", ball);
    world_.createObject("cup,front,1", ball)->setLocalPosition({-0.1f, 0.3f, 0.0f});
    world_.createObject("nosuchkind", cabin);
    assettest::FullLog log;
    scene.AddVehicleItemModelLoader(cabin, GameConst::LAYER_CABLE_CAR);

    EXPECT_EQ(log.Count("ID为nosuchkind的物件不存在"), 1);
    EXPECT_EQ(cabin->childCount(), 0u) << "every placeholder is used up";
    ASSERT_EQ(model.cableCarData->size(), before + 2);
    const ItemArchiveData& ballRecord = *(*model.cableCarData)[before];
    const ItemArchiveData& cupRecord = *(*model.cableCarData)[before + 1];
    EXPECT_EQ(ballRecord.itemData->id, "ball");
    EXPECT_EQ(cupRecord.itemData->id, "cup");
    for (const ItemArchiveData* record : {&ballRecord, &cupRecord}) {
        EXPECT_EQ(record->mapId, GameConst::MAP_CABLE_CAR) << record->itemData->id;
        EXPECT_EQ(record->layer, 0) << record->itemData->id;
    }
    EXPECT_NEAR(ballRecord.x, 10.5f, 1e-4);
    EXPECT_NEAR(ballRecord.localX, 0.5f, 1e-4);
    EXPECT_NEAR(ballRecord.localY, 0.25f, 1e-4);
    EXPECT_NEAR(cupRecord.localX, -0.1f, 1e-4);
    EXPECT_NEAR(cupRecord.localY, 0.3f, 1e-4);

    EXPECT_EQ(boxed->mapId, GameConst::MAP_CABLE_CAR) << "the boxed character rides along";
    EXPECT_EQ(boxed->layer, 0);
    EXPECT_NEAR(boxed->localX, 0.1f, 1e-4);
    EXPECT_NEAR(boxed->localY, 0.2f, 1e-4);
    EXPECT_EQ(atHome->mapId, atHomeMap) << "a character in a place stays there";
    ASSERT_TRUE(ballRecord.behindNodes && ballRecord.frontNodes);
    EXPECT_EQ(ballRecord.behindNodes->front().index, 2u);
    ASSERT_EQ(ballRecord.frontNodes->size(), 2u);
    EXPECT_EQ((*ballRecord.frontNodes)[0].index, 1u);
    EXPECT_EQ((*ballRecord.frontNodes)[1].index, cupRecord.index);
    cabin->destroyNow();
}

TEST_F(VehicleTransferTest, RidersGetOnTheirVehicleAndOnlyTheVehicleThatBroughtThePlayerArrives) {
    ASSERT_TRUE(Enter(SceneType::SCENE_1));
    Scene& scene = TheScene();
    // The home's own estate car leaves: the stand-ins are the place's only vehicles.
    BaseItem* homeCar = scene.GetItemByScriptType(ItemScriptTypeConst::ESTATE_CAR);
    ASSERT_TRUE(homeCar);
    scene.RemoveItem(homeCar, true);
    SceneModel& model = SceneModel::Instance();
    CameraManager& cameras = CameraManager::Instance();
    struct Kind {
        int scriptType;
        int riderMapId;
        bool SceneModel::*transfer;
        float x;
    };
    const Kind kinds[] = {
        {ItemScriptTypeConst::ELEVATOR, GameConst::MAP_ELEVATOR, &SceneModel::isElevatorTransfer, 12.0f},
        {ItemScriptTypeConst::ESTATE_CAR, GameConst::MAP_ESTATE_CAR, &SceneModel::isEstateCarTransfer, 16.0f},
        {ItemScriptTypeConst::CABLE_CAR, GameConst::MAP_CABLE_CAR, &SceneModel::isCableCarTransfer, 20.0f},
    };
    TestVehicle* vehicles[3];
    BaseItem* riders[3];
    for (int i = 0; i < 3; ++i) {
        vehicles[i] = Make<TestVehicle>("sofa", kinds[i].scriptType, kinds[i].x, 1.92f);
        riders[i] = Make<BaseItem>("apple", 0, 2.0f, 5.0f, kinds[i].riderMapId);
        ASSERT_TRUE(vehicles[i] && riders[i]);
        riders[i]->archiveData->localX = 0.25f * static_cast<float>(i + 1);
        riders[i]->archiveData->localY = 0.5f;
    }
    for (int brought = 0; brought < 3; ++brought) {
        SCOPED_TRACE(brought);
        for (int i = 0; i < 3; ++i) vehicles[i]->arrivals = 0;
        cameras.SetPositionX(0.0f);
        model.*kinds[brought].transfer = true;
        scene.InitVehicles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(vehicles[i]->arrivals, i == brought ? 1 : 0) << i;
            EXPECT_EQ(riders[i]->parentItem.get(), vehicles[i]) << i;
            const host::Vec3 local = riders[i]->object().localPosition();
            EXPECT_NEAR(local.x, 0.25f * static_cast<float>(i + 1), 1e-4) << i;
            EXPECT_NEAR(local.y, 0.5f, 1e-4) << i;
            // The vehicle and its riders are saved where they now stand.
            EXPECT_NEAR(riders[i]->archiveData->x, riders[i]->GetPosition().x, 1e-4) << i;
        }
        EXPECT_NEAR(cameras.GetPosition().x, cameras.CalculateX(kinds[brought].x), 1e-3);
        EXPECT_FALSE(AnyTransfer());
    }
}

}  // namespace
}  // namespace scenetest
