#pragma once
// A running place (the hair salon of the demo content) with physics, the camera manager on this test's
// camera, and hand-made items above the salon's own that count what the touch routing gives them.
// Fingers are driven through the host's input, one frame per step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/camera/CameraManager.hpp"
#include "core/config/ItemData.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/model/ItemArchiveData.hpp"
#include "host/physics/box_collider.hpp"
#include "host/physics/physics_world.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {

class CountingItem : public BaseItem {
  public:
    int downs = 0;
    int moves = 0;
    int ups = 0;
    int sameItemUps = 0;
    void TouchDown(TouchEventData& t) override {
        BaseItem::TouchDown(t);
        ++downs;
    }
    void TouchMove(TouchEventData& t) override {
        BaseItem::TouchMove(t);
        ++moves;
    }
    void TouchUp(TouchEventData& t) override {
        BaseItem::TouchUp(t);
        ++ups;
    }
    void TouchUpOnSameItem(TouchEventData& t) override { ++sameItemUps; }
    // Where it lands is the drop's business.
    void CheckColls() override {}
};

class TouchFixture : public PlaceFixture {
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
        ASSERT_TRUE(Enter(SceneType::SCENE_2));
        ASSERT_TRUE(TheScene().canTouch);
        // Into the middle of the salon, so the camera can go either way.
        cameras.SetPositionX(16.0f);
        Frame();
    }

    // A draggable item unless the row is changed; a 1 x 1 model centred on `at`, in front of the salon.
    CountingItem* MakeItem(host::Vec2 at, const std::function<void(ItemData&)>& row = nullptr,
                           int layer = GameConst::LAYER_SCENE) {
        auto data = std::make_shared<ItemData>();
        data->id = "touchtest";
        data->scale = 1.0f;
        data->canDrag = true;
        if (row) row(*data);
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex_++;
        record->itemData = std::move(data);
        record->layer = layer;
        record->x = at.x;
        record->y = at.y;
        record->dirX = 1;
        host::Object* root = world_.createObject("TouchTestItem");
        root->setPosition({at.x, at.y, -2.0f - 0.01f * static_cast<float>(nextIndex_ % 100)});
        host::Object* model = world_.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setSize({1.0f, 1.0f});
        model->addComponent<host::SpriteRenderer>();
        auto* item = root->addComponent<CountingItem>();
        item->Init(std::move(record));
        return item;
    }

    // World x of the camera now, and a world point at that offset from the view's centre, at height y.
    static float CameraX() { return CameraManager::Instance().GetPosition().x; }
    static host::Vec2 Screen(host::Vec2 world) {
        return CameraManager::Instance().camera->worldToScreenPoint({world.x, world.y, 0.0f}).xy();
    }
    static float ScreenWidth() { return static_cast<float>(host::device::screenWidth()); }
    static float ScreenHeight() { return static_cast<float>(host::device::screenHeight()); }

    // Each queues one event and runs one frame (a finger changes phase at most once per frame).
    void Press(int finger, host::Vec2 screen) {
        host::input().press(finger, screen);
        Frame();
    }
    void Move(int finger, host::Vec2 screen) {
        host::input().move(finger, screen);
        Frame();
    }
    void Release(int finger, host::Vec2 screen) {
        host::input().release(finger, screen);
        Frame();
    }
    TouchEventData& Record(int finger) { return TheScene().touchEvtDatas[static_cast<std::size_t>(finger)]; }

    // The physics of this test's world; declared after the world, so it is made after it and goes before it.
    host::PhysicsWorld physics_{world_};
    std::uint32_t nextIndex_ = 900000;
};

}  // namespace scenetest
