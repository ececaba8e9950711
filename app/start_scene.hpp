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

// The host's part of the start scene in the runtime's world: the camera and the UI objects, no system (the
// host's own demo and tests stand on this).
StartScene buildHostScene(host::Runtime& runtime);
// The whole start scene: the host's part, then the system's entry component (the Client), which starts the
// game from there.
StartScene buildStartScene(host::Runtime& runtime);

}  // namespace app
