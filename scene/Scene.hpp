#pragma once
// The running place: builds a place from its level, the configuration and the archive (SceneBuild.cpp),
// makes every item through the item factory (SceneItems.cpp), and keeps the registry of live items with
// the operations through which the rest of the game creates, changes, finds and removes them
// (SceneRegistry.cpp). One instance serves every place; the controller reaches it through IScene, the items
// of its world through IItemScene.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include "core/config/ItemData.hpp"
#include "core/depth/DepthType.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/Singleton.hpp"
#include "core/model/ChildNodeData.hpp"
#include "core/model/ItemArchiveData.hpp"
#include "core/model/MapData.hpp"

#include "host/core/handle.hpp"
#include "host/core/input.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/device.hpp"
#include "host/physics/physics_hit.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"
#include "scene/IScene.hpp"
#include "scene/LampTable.hpp"
#include "scene/Map.hpp"
#include "scene/StorageBox.hpp"

class AssetBundleManager;
class AudioManager;
class BaseItem;
class CameraManager;
class DepthManager;
class LightManager;
class ISceneController;
class ResourceLoader;
class SceneModel;
class UIManager;

class Scene : public Singleton<Scene>, public IScene, public IItemScene {
  public:
    static constexpr int TOUCH_RECORDS = 12;
    // Effects every place pools, also when no item names them.
    static constexpr std::array<const char*, 4> COMMON_EFFECTS = {"efc_water_wave", "efc_water_fall",
                                                                  "efc_explode_1", "efc_blink_1"};

    std::unique_ptr<Map> map;
    std::unique_ptr<StorageBox> storageBox;
    SceneModel* model = nullptr;
    MapData mapData;
    // The registry, in creation order.
    std::vector<host::Handle<BaseItem>> items;
    std::unordered_set<std::string> needLoadItemIds;
    int needLoadResNum = 0;
    std::vector<std::string> preLoadRess;
    ISceneController* clr = nullptr;
    AudioManager* audioManager = nullptr;
    CameraManager* cameraManager = nullptr;
    UIManager* uiManager = nullptr;
    DepthManager* depthManager = nullptr;
    AssetBundleManager* assetManager = nullptr;
    LightManager* light = nullptr;
    // Model name -> its loader, in the order they were added; kept for the life of the place.
    std::vector<std::pair<std::string, std::shared_ptr<ResourceLoader>>> modelLoaderDic;
    bool canTouch = false;
    bool isGameStart = false;
    bool isElevatorExist = false;
    bool isEstateCarExist = false;
    bool isCableCarExist = false;
    std::array<TouchEventData, TOUCH_RECORDS> touchEvtDatas;

    // --- touch routing and the camera and storage-box motion it starts
    enum class CameraMoveType { Static = 0, Interia = 1, Uniform = 2, Follow = 3 };
    enum class StorageBoxMoveType { Static = 0, Follow = 1, Elastic = 2 };
    enum class StorageBoxCameraMoveType { Static = 0, MoveRight = 1, MoveLeft = 2 };
    // The host touch being routed; the last single and multiple hits under its finger.
    host::Touch touch;
    host::PhysicsHit hit;
    std::vector<host::PhysicsHit> hits;
    // The fingers that own the camera drag and the box's scroll; -1 for none.
    int clrCameraTouchId = -1;
    bool isClrCameraTouchExist = false;
    int clrStorageBoxTouchId = -1;
    bool isClrStorageBoxTouchExist = false;
    bool isSBOpen = false;
    // Screen pixels: an item held left of the first or right of the second scrolls the camera.
    float cameraMoveMinArea = 0.2f * static_cast<float>(host::device::screenWidth());
    float cameraMoveMaxArea = 0.8f * static_cast<float>(host::device::screenWidth());
    CameraMoveType cameraMoveType = CameraMoveType::Static;
    // Signed, world units per second.
    float cameraMoveV = 0.0f;
    float targetCameraX = std::numeric_limits<float>::max();
    StorageBoxMoveType sbMoveType = StorageBoxMoveType::Static;
    float sbMoveV = 0.0f;
    float targetSBY = 0.0f;
    StorageBoxCameraMoveType sbCameraMoveType = StorageBoxCameraMoveType::Static;

    Scene();
    // No place, no item and no finger held, as at the first start; the screen's width is taken anew.
    void ClearLaunchState() override;

    // IScene.
    void SetController(ISceneController* controller) override;
    void InitMap(const MapData& data) override;
    void Update() override;
    void LateUpdate() override;
    void ReleaseAllTouch() override;
    void SaveMapArchive() override;
    void StopGame() override { isGameStart = false; }
    void ClearScene() override;
    void CanTouch(bool val) override { canTouch = val; }
    void OnCameraChange(float value) override;
    void ChangeBrush(const std::string& id) override;
    void OpenLamp(std::uint32_t index, float value) override;
    void CloseLamp(std::uint32_t index) override;
    void ChangeSunLight(float value) override;
    void ChangeSunState(bool isSun) override;
    bool RemoveItemByIndex(std::uint32_t index, bool removeRelationship) override;

    // --- building a place
    void InitData();
    void OnMapLoadComplete(const BaseEvent& evt);
    void OnMapLoadError(const BaseEvent& evt);
    void OnCharacterResLoadComplete(const BaseEvent& evt);
    void OnStorageBoxLoadComplete(const BaseEvent& evt);
    void MapLoadComplete();
    void LoadModel();
    void ClearItem(host::Transform* trans);
    void AddItemModelLoader(host::Transform* trans, int layer);
    // Whose placeholders a child walk reads: a place's own (records in the place or the box) or a vehicle
    // template's (records of riders, kept with the vehicle).
    enum class ChildRecords { Place, Vehicle };
    void AddChildItemModelLoader(const std::shared_ptr<ItemArchiveData>& parentItem,
                                 host::Transform* parentTrans, int layer, int mapId,
                                 ChildRecords owner = ChildRecords::Place);
    static void LogMissingPlaceholder(const std::string& name);
    void AddModelLoader(ItemData* data, const ItemArchiveData* archiveData, const std::string& id);
    void AddPreLoadResource(const std::string& path);
    void StartLoadResources();
    void OnModelLoadComplete(const BaseEvent& evt);
    void OnModelLoadError(const BaseEvent& evt);
    void LoadResources();
    void OnResLoadComplete(const BaseEvent& evt);
    void OnResLoadError(const BaseEvent& evt);

    // --- the item factory
    BaseItem* InitItem(const std::shared_ptr<ItemArchiveData>& archiveData, bool isChange, bool isGameInit);
    void SetItemParent(BaseItem* item);
    void InitItems();
    void AttachChildNode(BaseItem* item, const std::optional<std::vector<ChildNodeData>>& childNodes,
                         DepthType depthType);
    // The preloaded template of a model; null when the place did not load it.
    ResourceLoader* GetModelLoader(const std::string& modelName) const;

    // --- the registry (IItemScene)
    void AddItem(BaseItem* item);
    BaseItem* GetItem(std::uint32_t index) const override;
    BaseItem* GetItemById(const std::string& itemId) const override;
    BaseItem* GetItemByIdAndLayer(const std::string& itemId, int layer) const;
    BaseItem* GetItemByScriptType(int type) const override;
    void GetItemsByScriptType(int type, std::vector<BaseItem*>& out) const override;
    std::vector<BaseItem*> GetItemByType(int type) const;
    BaseItem* CreateItem(const std::string& id, host::Vec2 pos, int layer) override;
    BaseItem* ChangeItem(BaseItem* item, const std::string& id) override;
    bool RemoveItem(BaseItem* item, bool removeRelationship);
    void AttachItemToLayer(BaseItem* item, int layer) override;
    int GetMapId() const override;
    float GetMapBorder() const override;
    bool IsRiderOfPresentVehicle(int recordMapId) const override;
    bool IsGameStart() const { return isGameStart; }
    // The live items for a scripted run's state dump: index, id, object name, layer, place, world position,
    // parent index.
    nlohmann::json DumpItems() const;

    // --- touch routing (SceneTouch.cpp)
    // No owner fingers, both camera motions at rest, the box shut: at every place start.
    void InitTouchData();
    // The editor's mouse as finger 0: type 0 press, 1 move, 2 release.
    void SimulateTouch(int type, host::Vec2 pos);
    static host::Touch NewTouch(host::TouchPhase phase, host::Vec2 pos);
    void TouchDown(const host::Touch& t);
    void TouchMove(const host::Touch& t);
    void TouchUp(const host::Touch& t);
    // True when the box's button took the press.
    bool TouchDownStorageBoxCheck(const host::Touch& t, TouchEventData& data);
    void TouchDownItemCheck(const host::Touch& t, TouchEventData& data);
    void CheckTouchClrCamera(TouchEventData& data);
    bool CheckTouchCanClrCamera(const TouchEventData& data) const;
    void TouchMoveStorageBoxCheck(const host::Touch& t, TouchEventData& data);
    void TouchMoveItemCheck(const host::Touch& t, TouchEventData& data);
    void TouchUpItemCheck(const host::Touch& t, TouchEventData& data);
    void ReleaseClrStorageBoxTouch(int fingerId);

    // --- camera and storage-box motion, after every frame (SceneMotion.cpp)
    void LateUpdateStorageBoxMove();
    void LateUpdateStorageBoxCameraMove();
    void LateUpdateCameraMove();

    // --- the place light (SceneLight.cpp)
    // The lamps that are on, by archive index, and the sum of their light.
    LampTable openLamps;
    float lampLight = 0.0f;
    // The sun's share of the place's sun light.
    float sunPercent = 0.0f;
    // The place's first sun and star field, found as its items are made.
    host::Handle<BaseItem> sun;
    host::Handle<BaseItem> star;
    // Finds them and gives them the place's width.
    void FindSky();
    void UpdateLight();
    void ResetLight();
    void SetSunMoonEnviroment(bool isSun);
    // The last light of a build: by the sun's state, full daylight without a sun; the sky found first.
    void InitSunLight();

    // --- vehicles and their riders (SceneVehicles.cpp)
    // The riders' loaders in the build chain, after the storage box; the chain goes on in StartLoadResources.
    void AddVehicleModelLoaders();
    void AddEstateCarModelLoader();
    void OnEstateCarLoadComplete(const BaseEvent& evt);
    void AddCableCarModelLoader();
    void OnCableCarLoadComplete(const BaseEvent& evt);
    // A vehicle template's placeholders (layer 10 or 11) become the riders' first records.
    void AddVehicleItemModelLoader(host::Transform* trans, int layer);
    // A character named in a vehicle template rides along when it waits in the box.
    void RideAlong(const std::string& id, const host::Transform& placeholder, int mapId);
    void KeepRider(const std::shared_ptr<ItemArchiveData>& record, const host::Transform& placeholder,
                   int layer);
    // After the items are made: the riders get on their vehicles and a vehicle that brought the player
    // arrives.
    void InitVehicles();

  private:
    // The last step of a build: the camera, the items, the curtain lifts.
    void CompletePlace();
    void DropLoaders();
    std::shared_ptr<ItemData> FindRow(const std::string& id) const;
    // The items of the current world find the scene (a test or a relaunch makes a new world).
    void ServeCurrentWorld();
    void ClearRegistry();

    struct Registered {
        host::Handle<BaseItem> item;
        // As registered: a change of form gives the old item's record its new row before the old item goes.
        int scriptType = 0;
    };
    // Archive index -> registered item: at most one item per index.
    std::unordered_map<std::uint32_t, Registered> itemsByIndex_;
    // Script type -> its registered items, in creation order.
    std::unordered_map<int, std::vector<host::Handle<BaseItem>>> itemsByScriptType_;
    std::unordered_map<std::string, std::size_t> modelLoaderIndex_;
    std::unordered_set<std::string> preLoadSet_;
    std::vector<std::shared_ptr<ResourceLoader>> effectLoaders_;
    // The vehicle template being loaded, if any.
    std::shared_ptr<ResourceLoader> vehicleLoader_;
    // The estate car's (layer 10) or the cable car's (layer 11) template, for its first riders.
    void LoadCarTemplate(int layer);
    // Reads the template that `evt` reports loaded into the riders' records; false for a stray report.
    bool ReadCarTemplate(const BaseEvent& evt, int layer);
    // Which load phase the outstanding count belongs to; a stray report of another phase is ignored.
    enum class LoadPhase { None, Models, Effects } phase_ = LoadPhase::None;
};
