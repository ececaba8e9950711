#pragma once
// A running place with hand-made stand-ins for the items that the place scene reaches through its seams:
// lamps, vehicles, brushes, a drawing board, a sun and a star field. Each fires the bus events its real
// kind fires and remembers what the scene asked of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/camera/CameraManager.hpp"
#include "core/constants/GameConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/light/LightManager.hpp"
#include "host/bundle/template.hpp"
#include "host/render/camera.hpp"
#include "items/framework/PlaceItemSeams.hpp"
#include "scene/ItemFactory.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {

class TestLamp : public BaseItem {
  public:
    void Switch(bool on, float val = 0.0f) {
        std::vector<EventValue> payload{Index(), on};
        if (on) payload.emplace_back(val);
        GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, payload));
    }
};

class TestVehicle : public BaseItem, public IVehicleItem {
  public:
    int arrivals = 0;
    void PlayArrival() override { ++arrivals; }
};

class TestBrush : public BaseItem, public IBrushItem {
  public:
    Color32 color;
    bool isUp = false;
    void SetBrushUp(bool val) override { isUp = val; }
    Color32 PaintColor() const override { return color; }
    void Pick() { GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_BRUSH, ConfigId())); }
};

class TestBoard : public BaseItem, public IPaintBoardItem {
  public:
    Color32 paintColor{1, 2, 3, 4};
    void SetPaintColor(Color32 val) override { paintColor = val; }
};

class TestSun : public BaseItem, public ISunItem {
  public:
    bool isMoon = false;
    float width = 0.0f;
    bool IsMoon() const override { return isMoon; }
    void InitWidth(float val) override { width = val; }
    void Move(float light) { GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_LIGHT, light)); }
    void Turn(bool toSun) {
        isMoon = !toSun;
        GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_STATE, toSun));
    }
};

class TestStar : public BaseItem, public IStarItem {
  public:
    int scatters = 0;
    bool visible = false;
    float width = 0.0f;
    void InitWidth(float val) override { width = val; }
    void InitStars() override { ++scatters; }
    void SetStarVisible(bool val) override { visible = val; }
};

class SeamItemsFixture : public PlaceFixture {
  protected:
    void SetUp() override {
        PlaceFixture::SetUp();
        if (IsSkipped()) return;
        // The camera manager outlives the worlds of earlier tests: it takes this one's camera.
        CameraManager& cameras = CameraManager::Instance();
        cameras.camera = host::Camera::main();
        ASSERT_TRUE(cameras.camera);
        cameras.cameraTrans = cameras.camera->object().handle();
        cameras.camera->setOrthographicSize(CameraManager::CAMERA_SIZE);
    }
    float Level() const { return LightManager::Instance().sceneLightVal; }

    // An item of class T made from the model of kind `id`, with that kind's row under `scriptType`, at
    // (x, y) in the place (or with the rider place id `mapId`), registered like a factory-made item.
    template <class T>
    T* Make(const std::string& id, int scriptType, float x, float y, int mapId = 0) {
        Scene& scene = TheScene();
        SceneModel& model = SceneModel::Instance();
        auto row = std::make_shared<ItemData>(*model.GetItemRow(id));
        row->scriptType = scriptType;
        auto record = BaseItem::CreateBasicData(row, 0, x, y, false);
        record->index = model.GenerateItemIndex();
        record->mapId = mapId ? mapId : scene.GetMapId();
        ResourceLoader* loader = scene.GetModelLoader(row->model);
        EXPECT_TRUE(loader) << id << " is not a kind of this place";
        if (!loader) return nullptr;
        host::Object* object = host::assetAs<host::Template>(loader->resource)->instantiate();
        T* item = object->addComponent<T>();
        item->Init(record);
        scene.SetItemParent(item);
        item->SetPosition(x, y);
        scene.AddItem(item);
        return item;
    }
};

}  // namespace scenetest
