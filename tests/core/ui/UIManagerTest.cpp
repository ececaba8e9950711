/*
 * Checks UIManager and UIEventSystem against a live host world: hit tests, point conversion, the
 * list of views and component listeners. The fixture builds the screen, world, camera and UI root
 * before the UIManager, whose constructor is expected to find the scene objects without a further
 * call; SetUp then hands it the CameraManager. Views are plain fakes whose flags a test flips
 * before calling the manager, and the outcome is read from the scene camera's far clip, 15 when
 * the scene shows and 0.1 when a view hides it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/camera/CameraManager.hpp"
#include "core/events/EventTarget.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "core/ui/UIManager.hpp"
#include "host/device.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/ui_root.hpp"
#include "tests/core/client/CoreTestKit.hpp"

namespace {

struct FakeView : IView, EventTarget {
    bool open = true;
    bool hides = false;
    bool IsOpen() const override { return open; }
    bool IsHideScene() const override { return hides; }
    // A weak token lets the holder of a raw view pointer find out that the view is gone without
    // touching it.
    std::weak_ptr<const void> ViewAliveToken() const override { return AliveToken(); }
};

struct ScreenSize {
    ScreenSize() { host::device::setScreenSize(1024, 768); }
};

// A 1024 x 768 screen: the 2048 x 1536 canvas is drawn at half size, its centre at screen (512, 384).
struct UIManagerTest : ::testing::Test {
    // Members are initialised in declaration order, so the screen has its size before the world,
    // camera and canvas are made.
    ScreenSize screen;
    host::World world;
    host::Camera* sceneCamera = coretest::makeMainCamera(world);
    host::ui::UiRoot root = host::ui::createUiRoot(world);
    CameraManager cameras;
    // Declared after the scene objects, which have to exist when the constructor looks for them.
    UIManager ui;

    void SetUp() override { ui.cameraManager = &cameras; }

    // A 200 x 200 button at the canvas centre.
    host::Object* Button() {
        host::Object* button = world.createObject("button", root.uiLayer);
        button->addComponent<host::ui::RectTransform>()->setSizeDelta({200.0f, 200.0f});
        button->addComponent<host::ui::Image>();
        world.step();
        return button;
    }
};

TEST_F(UIManagerTest, FindsTheStartSceneObjectsByName) {
    EXPECT_EQ(ui.canvas.get(), root.canvas);
    EXPECT_EQ(ui.uiLayer.get(), root.uiLayer);
    EXPECT_EQ(ui.uiCamera.get(), root.uiCamera->getComponent<host::Camera>());
    EXPECT_TRUE(ui.graphicRaycaster);
    EXPECT_TRUE(ui.evtSystem);
}

TEST_F(UIManagerTest, PointerOverAButtonIsOverTheUI) {
    host::Object* button = Button();
    EXPECT_TRUE(ui.IsPointerOverUI({512.0f, 384.0f, 0.0f}));
    // The list holds the hits of the latest query alone: one here, none after the miss below.
    ASSERT_EQ(ui.resultList.size(), 1u);
    EXPECT_EQ(ui.resultList[0].get(), button);
    EXPECT_EQ(ui.eventData.position, (host::Vec2{512.0f, 384.0f}));
    EXPECT_FALSE(ui.IsPointerOverUI({20.0f, 20.0f, 0.0f}));
    EXPECT_TRUE(ui.resultList.empty());
}

TEST_F(UIManagerTest, SceneToUIPointGivesCanvasCoordinates) {
    const host::Vec2 centre = ui.SceneToUIPoint({512.0f, 384.0f, 0.0f});
    const host::Vec2 corner = ui.SceneToUIPoint({0.0f, 0.0f, 0.0f});
    // Comparing a difference leaves the origin open. 512 screen pixels at half size are 1024
    // canvas units, and 384 are 768.
    EXPECT_NEAR(centre.x - corner.x, 1024.0f, 1e-3f);
    EXPECT_NEAR(centre.y - corner.y, 768.0f, 1e-3f);
}

TEST_F(UIManagerTest, ViewsListAndTheHidingRule) {
    FakeView title, gate;
    ui.AddView(&title);
    ui.AddView(&gate);
    // Adding a listed view again moves it to the end: title, gate becomes gate, title, still two
    // entries.
    ui.AddView(&title);
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views.back().view, &title);
    EXPECT_FLOAT_EQ(sceneCamera->farClip(), 15.0f);

    gate.hides = true;
    ui.OpenView(&gate);
    EXPECT_FLOAT_EQ(sceneCamera->farClip(), 0.1f);
    // The view still reports hides, so the far clip going back to 15 shows that a closed view
    // doesn't count.
    gate.open = false;
    ui.CloseView(&gate);
    EXPECT_FLOAT_EQ(sceneCamera->farClip(), 15.0f);

    ui.RemoveView(&gate);
    // A null view is ignored, which leaves title as the one entry.
    ui.AddView(nullptr);
    EXPECT_EQ(ui.views.size(), 1u);
}

TEST_F(UIManagerTest, DestroyedViewsLeaveTheList) {
    auto view = std::make_unique<FakeView>();
    view->hides = true;
    ui.AddView(view.get());
    EXPECT_FLOAT_EQ(sceneCamera->farClip(), 0.1f);
    // The list now holds a dangling pointer. The check has to drop that entry by its token before
    // asking the view anything, and with no view left the scene shows again.
    view.reset();
    ui.CheckIsHideScene();
    EXPECT_TRUE(ui.views.empty());
    EXPECT_FLOAT_EQ(sceneCamera->farClip(), 15.0f);
}

TEST_F(UIManagerTest, EventSystemComponentIsAddedOnceAndCallsEveryListener) {
    host::Object* button = Button();
    UIEventSystem* events = UIEventSystem::Get(button);
    // The first call adds the component and later calls return the same one; a null object gives
    // null.
    EXPECT_EQ(UIEventSystem::Get(button), events);
    EXPECT_EQ(UIEventSystem::Get(nullptr), nullptr);
    int clicks = 0;
    events->AddEventListener(host::ui::PointerEventKind::Down,
                             [&](host::ui::PointerEventData&) { ++clicks; });
    events->AddEventListener(host::ui::PointerEventKind::Down,
                             [&](host::ui::PointerEventData&) { ++clicks; });
    ASSERT_TRUE(ui.evtSystem);
    ui.evtSystem->press(0, {512.0f, 384.0f});
    EXPECT_EQ(clicks, 2);
    // Released first, so the next press is a new one and the unchanged count can be put down to
    // ClearEvents.
    ui.evtSystem->release(0, {512.0f, 384.0f});
    UIEventSystem::ClearEvents(button);
    ui.evtSystem->press(0, {512.0f, 384.0f});
    EXPECT_EQ(clicks, 2);
}

TEST(UIManagerEmptyScene, WorksWithoutItsObjects) {
    host::World world;
    host::Camera* camera = coretest::makeMainCamera(world);
    CameraManager cameras;
    UIManager ui;
    ui.cameraManager = &cameras;
    EXPECT_FALSE(ui.IsPointerOverUI({1.0f, 1.0f, 0.0f}));
    // The input differs from (1, 1), so the fallback can't be mistaken for the point passed
    // straight through.
    EXPECT_EQ(ui.SceneToUIPoint({3.0f, 3.0f, 0.0f}), (host::Vec2{1.0f, 1.0f}));
    ui.CheckIsHideScene();
    EXPECT_FLOAT_EQ(camera->farClip(), 15.0f);
}

}  // namespace
