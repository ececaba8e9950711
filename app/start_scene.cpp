#include "app/start_scene.hpp"

#include <nlohmann/json.hpp>

#include "core/client/Client.hpp"
#include "flow/SceneController.hpp"
#include "host/core/capture.hpp"
#include "host/render/camera.hpp"
#include "scene/Scene.hpp"

namespace app {
namespace {

// The main camera as a scripted run's dump shows it: its world position and half height.
nlohmann::json dumpCamera() {
    const host::Camera* camera = host::Camera::main();
    if (!camera) return nullptr;
    const host::Vec3 at = camera->object().position();
    return {{"x", at.x}, {"y", at.y}, {"z", at.z}, {"orthographicSize", camera->orthographicSize()}};
}

}  // namespace

StartScene buildHostScene(host::Runtime& runtime) {
    host::World& world = runtime.world();
    StartScene scene;
    scene.mainCamera = world.createObject("Main Camera");
    scene.mainCamera->setPosition({0.0f, 0.0f, kCameraZ});
    auto* camera = scene.mainCamera->addComponent<host::Camera>();
    camera->setMain(true);
    camera->setOrthographicSize(kCameraSize);
    scene.ui = host::ui::createUiRoot(world);
    host::capture::setDumpSection("camera", dumpCamera);
    return scene;
}

StartScene buildStartScene(host::Runtime& runtime) {
    StartScene scene = buildHostScene(runtime);
    host::World& world = runtime.world();
    // The system's entry component, after the camera and the canvas it finds; it makes the one controller
    // once the configuration is parsed.
    Client::controllerFactory = [] { return std::make_unique<SceneController>(); };
    SceneController::sceneFactory = [] { return &Scene::Instance(); };
    world.createObject("Client")->addComponent<Client>();
    return scene;
}

}  // namespace app
