/*
 * Builds the object tree the UI hangs from: a canvas with its camera and a full-size layer below
 * it, and a separate event system. The canvas comes first because the camera and layer are created
 * as its children, and the layout is computed last, from the current screen size.
 */
#include "host/ui/ui_root.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/graphic_raycaster.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/ui_dump.hpp"

namespace host::ui {

UiRoot createUiRoot(World& world, const UiRootOptions& options) {
    registerUiDump();
    UiRoot root;
    root.canvas = world.createObject("Canvas");
    root.canvas->setLayer(options.layer);
    root.canvas->addComponent<RectTransform>();
    auto* canvas = root.canvas->addComponent<Canvas>();
    canvas->setReferenceResolution(options.referenceResolution);
    canvas->setMatchWidthOrHeight(options.matchWidthOrHeight);
    root.canvas->addComponent<GraphicRaycaster>();

    root.uiCamera = world.createObject("UICamera", root.canvas);
    root.uiCamera->setLayer(options.layer);
    auto* camera = root.uiCamera->addComponent<Camera>();
    camera->setDepth(options.cameraDepth);
    // Clearing would wipe what cameras of lower depth have already drawn beneath the UI.
    camera->setClear(CameraClear::Nothing);
    // The canvas is drawn by the overlay, not as scene sprites.
    camera->setCullingMask(0);
    canvas->attachCamera(*camera);

    root.uiLayer = world.createObject("UILayer", root.canvas);
    root.uiLayer->setLayer(options.layer);
    auto* layer = root.uiLayer->addComponent<RectTransform>();
    // Anchors on the parent's opposite corners with no extra size make the layer exactly as large
    // as the canvas, so it follows when the canvas changes size.
    layer->setAnchorMin({0.0f, 0.0f});
    layer->setAnchorMax({1.0f, 1.0f});
    layer->setSizeDelta({0.0f, 0.0f});

    root.eventSystem = world.createObject("EventSystem");
    root.eventSystem->addComponent<EventSystem>();
    // Runs after the reference resolution, match value and child layer are set, so the caller
    // receives a tree already laid out for the current screen.
    canvas->updateLayout(device::screenWidth(), device::screenHeight());
    return root;
}

}  // namespace host::ui
