/*
 * Looks up the canvas objects by name, keeps the list of views and answers hit tests. Adding,
 * opening or closing a view leads to CheckIsHideScene, which sets the scene camera's far plane
 * from the whole list. Entries hold raw view pointers, so expired ones are dropped before a
 * pointer is used.
 */
#include "core/ui/UIManager.hpp"

#include <algorithm>

#include "core/camera/CameraManager.hpp"
#include "host/core/world.hpp"
#include "host/ui/rect_transform.hpp"

UIManager::UIManager() : Singleton() {
    name = "UIManager";
    FindUIObjects();
}

// The handles are reset first because FindUIObjects assigns only what it finds; otherwise those of
// the previous world could remain. The cameraManager override is kept.
void UIManager::ClearLaunchState() {
    canvas.reset();
    uiLayer.reset();
    uiCamera.reset();
    evtSystem.reset();
    graphicRaycaster.reset();
    views.clear();
    eventData = {};
    resultList.clear();
    hits_.clear();
    FindUIObjects();
}

void UIManager::FindUIObjects() {
    host::World* world = host::World::current();
    if (!world) return;
    host::Object* canvasObject = world->findRoot(CANVAS);
    if (canvasObject) {
        canvas = canvasObject;
        if (host::ui::RectTransform* rect = host::ui::rectOf(*canvasObject))
            rect->setAnchoredPosition({-20.0f, 5.0f});
        if (host::Object* cameraObject = canvasObject->findChild(UI_CAMERA)) {
            uiCamera = cameraObject->getComponent<host::Camera>();
        }
        uiLayer = canvasObject->findChild(UI_LAYER);
        graphicRaycaster = canvasObject->getComponent<host::ui::GraphicRaycaster>();
    }
    // Looked up apart from the canvas, so it is found even when the canvas is missing.
    if (host::Object* systemObject = world->findRoot(EVENT_SYSTEM)) {
        evtSystem = systemObject->getComponent<host::ui::EventSystem>();
    }
}

void UIManager::DropDestroyedViews() {
    std::erase_if(views, [](const ViewEntry& entry) { return entry.alive.expired(); });
}

void UIManager::AddView(IView* view) {
    if (!view) return;
    // Removing first keeps one entry per view and puts it at the end with a fresh token.
    RemoveView(view);
    views.push_back({view, view->ViewAliveToken()});
    CheckIsHideScene();
}

void UIManager::RemoveView(IView* view) {
    DropDestroyedViews();
    std::erase_if(views, [view](const ViewEntry& entry) { return entry.view == view; });
}

void UIManager::CheckIsHideScene() {
    DropDestroyedViews();
    // A listed hiding view that is closed does not count, nor does an open one that hides nothing;
    // one view must be both.
    const bool hide = std::any_of(views.begin(), views.end(), [](const ViewEntry& entry) {
        return entry.view->IsHideScene() && entry.view->IsOpen();
    });
    CameraManager& cameras = cameraManager ? *cameraManager : CameraManager::Instance();
    cameras.SetCameraFar(hide ? HIDE_SCENE_FAR : CameraManager::CAMERA_FAR);
}

bool UIManager::IsPointerOverUI(host::Vec3 pos) {
    return !GetRaycastObjects(pos).empty();
}

// The result refers to a member that the next call refills, including one made through
// IsPointerOverUI, so copy it to keep it. Without a ray caster the list is empty.
const std::vector<host::Handle<host::Object>>& UIManager::GetRaycastObjects(host::Vec3 pos) {
    eventData = host::ui::PointerEventData();
    eventData.pressPosition = pos.xy();
    eventData.position = pos.xy();
    resultList.clear();
    hits_.clear();
    if (host::ui::GraphicRaycaster* raycaster = graphicRaycaster.get())
        raycaster->raycast(eventData.position, &hits_);
    // The raw pointers serve only this call; callers get handles.
    for (host::Object* hit : hits_) resultList.emplace_back(hit);
    return resultList;
}

host::Vec2 UIManager::SceneToUIPoint(host::Vec3 point) const {
    host::Vec2 local;
    host::Transform* canvasObject = canvas.get();
    if (!canvasObject || !host::ui::screenToLocal(*canvasObject, point.xy(), local)) return {1.0f, 1.0f};
    return local;
}
