#pragma once
// The UI objects of the start scene, which the system finds by name: "Canvas" with its children
// "UICamera" and "UILayer", and "EventSystem".
#include "host/core/math.hpp"

namespace host {
class Object;
class World;
}  // namespace host

namespace host::ui {

struct UiRootOptions {
    Vec2 referenceResolution{2048.0f, 1536.0f};
    float matchWidthOrHeight = 1.0f;
    // The object layer of the UI objects.
    int layer = 5;
    // The UI camera draws after every camera of lower depth.
    float cameraDepth = 100.0f;
};

struct UiRoot {
    Object* canvas = nullptr;       // Canvas, GraphicRaycaster, RectTransform
    Object* uiCamera = nullptr;     // Camera that clears nothing, draws no scene layer and then the canvas
    Object* uiLayer = nullptr;      // RectTransform stretched over the canvas: the parent of the views
    Object* eventSystem = nullptr;  // EventSystem
};

// Creates the four objects in `world`.
UiRoot createUiRoot(World& world, const UiRootOptions& options = {});

}  // namespace host::ui
