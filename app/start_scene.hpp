#pragma once
// The start scene: the objects that exist before the first frame, which the system finds by name.
#include "host/core/object.hpp"
#include "host/runtime/runtime.hpp"
#include "host/ui/ui_root.hpp"

namespace app {

struct StartScene {
    // "Main Camera": the main, orthographic scene camera.
    host::Object* mainCamera = nullptr;
    // "Canvas" (with "UICamera" and "UILayer") and "EventSystem".
    host::ui::UiRoot ui;
};

// Half the camera's visible height in world units, and its place in front of the scene.
inline constexpr float kCameraSize = 5.12f;
inline constexpr float kCameraZ = -6.0f;

// Builds the scene in the runtime's world. The system starts from here: its entry component joins the
// scene at the one marked place in buildStartScene.
StartScene buildStartScene(host::Runtime& runtime);

}  // namespace app
