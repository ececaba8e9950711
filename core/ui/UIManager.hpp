#pragma once
// The UI objects of the start scene, found by name: the canvas (parent of the pool root), the UI layer
// (parent of every view), the UI camera, the ray caster and the event system; the open views with the rule
// that hides the place behind a full-screen view; the test whether a screen point is over the UI.
#include <memory>
#include <vector>

#include "core/events/Singleton.hpp"
#include "core/ui/IView.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/graphic_raycaster.hpp"
#include "host/ui/pointer_event.hpp"

class CameraManager;

class UIManager : public Singleton<UIManager> {
  public:
    static constexpr const char* CANVAS = "Canvas";
    static constexpr const char* UI_CAMERA = "UICamera";
    static constexpr const char* UI_LAYER = "UILayer";
    static constexpr const char* EVENT_SYSTEM = "EventSystem";
    // The scene camera's far plane while a hiding view is open.
    static constexpr float HIDE_SCENE_FAR = 0.1f;

    host::Handle<host::Transform> canvas;
    host::Handle<host::Transform> uiLayer;
    host::Handle<host::Camera> uiCamera;
    host::Handle<host::ui::EventSystem> evtSystem;
    host::Handle<host::ui::GraphicRaycaster> graphicRaycaster;
    // A listed view; it counts only while alive.
    struct ViewEntry {
        IView* view;
        std::weak_ptr<const void> alive;
    };
    // Latest last.
    std::vector<ViewEntry> views;
    // The pointer record and the hits of the last hit test.
    host::ui::PointerEventData eventData;
    std::vector<host::Handle<host::Object>> resultList;
    // The camera manager whose far plane hides the place; CameraManager::Instance when null (it is created
    // after this manager, so it is reached only when a view opens or closes).
    CameraManager* cameraManager = nullptr;

    // Finds the UI objects of the current world by name.
    UIManager();
    // No views and no hits; the UI objects are found again in the current world.
    void ClearLaunchState() override;

    // Appends the view (moving it to the end when it is already listed) and runs the hiding check.
    void AddView(IView* view);
    void RemoveView(IView* view);
    void OpenView(IView* view) { CheckIsHideScene(); }
    void CloseView(IView* view) { CheckIsHideScene(); }
    // The place is hidden while any listed view that hides it is open.
    void CheckIsHideScene();
    // `pos` in screen pixels.
    bool IsPointerOverUI(host::Vec3 pos);
    // The UI objects under the screen point, top-most first.
    const std::vector<host::Handle<host::Object>>& GetRaycastObjects(host::Vec3 pos);
    // The screen point in the canvas rectangle's coordinates; (1, 1) when it cannot be converted.
    host::Vec2 SceneToUIPoint(host::Vec3 point) const;

  private:
    void FindUIObjects();
    // Views destroyed without being removed leave the list.
    void DropDestroyedViews();

    std::vector<host::Object*> hits_;
};
