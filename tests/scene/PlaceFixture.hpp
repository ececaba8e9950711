#pragma once
// The game on the demo content with the real place scene: Client makes the controller, the controller
// builds places through Scene.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/client/Client.hpp"
#include "core/model/SceneModel.hpp"
#include "core/ui/UIManager.hpp"
#include "flow/SceneController.hpp"
#include "host/files.hpp"
#include "host/render/camera.hpp"
#include "host/ui/ui_root.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/Scene.hpp"
#include "tests/core/assets/AssetFixture.hpp"

namespace scenetest {

class PlaceFixture : public assettest::AssetFixture {
  protected:
    void SetUp() override {
        AssetFixture::SetUp();
        const std::string content = PEBBLE_TEST_CONTENT_DIR;
        if (!std::filesystem::exists(content + "/StreamingAssets")) GTEST_SKIP() << "demo content not built";
        if (ContentPrepared()) {
            // A copy of the content that the test may break.
            std::filesystem::copy(content + "/prefabs", content_.folder() + "prefabs",
                                  std::filesystem::copy_options::recursive);
            std::filesystem::copy(content + "/assets", content_.folder() + "assets",
                                  std::filesystem::copy_options::recursive);
            std::filesystem::copy(content + "/StreamingAssets", content_.folder() + "StreamingAssets");
            ContentPrepared()(content_.folder());
            host::files::setContentFolder(content_.folder());
        } else {
            host::files::setContentFolder(content + "/");
        }
        SceneModel::Instance().ResetArchiveData();
        host::Object* camera = world_.createObject("Main Camera");
        camera->addComponent<host::Camera>()->setMain(true);
        const host::ui::UiRoot ui = host::ui::createUiRoot(world_);
        UIManager::Instance().canvas = ui.canvas;
        UIManager::Instance().uiLayer = ui.uiLayer;
        Client::crashReporting = false;
        Client::controllerFactory = [] { return std::make_unique<SceneController>(); };
        SceneController::sceneFactory = [] { return &Scene::Instance(); };
        clientObject_ = world_.createObject("Client");
        client_ = clientObject_->addComponent<Client>();
        ASSERT_TRUE(FramesUntil([&] { return Controller() && !Controller()->loadingView; }, 900));
    }
    void TearDown() override {
        Scene& scene = Scene::Instance();
        scene.StopGame();
        scene.ClearScene();
        if (host::Object* object = clientObject_.get()) object->destroyNow();
        Client::controllerFactory = nullptr;
        SceneController::sceneFactory = nullptr;
        SceneModel::Instance().ResetArchiveData();
        AssetFixture::TearDown();
    }
    // Set by a test suite to change a copy of the content before the game starts.
    virtual std::function<void(const std::string& folder)> ContentPrepared() const { return nullptr; }

    SceneController* Controller() const {
        return client_ ? dynamic_cast<SceneController*>(client_->sceneClr.get()) : nullptr;
    }
    Scene& TheScene() const { return Scene::Instance(); }

    // Switches to the place and waits until it runs and the curtain has gone.
    bool Enter(SceneType type) {
        Controller()->ChangeScene(type);
        return FramesUntil([&] { return TheScene().isGameStart && !Controller()->loadingView; }, 900);
    }
    // The live items of the place, by archive index.
    std::map<std::uint32_t, BaseItem*> ItemsByIndex() const {
        std::map<std::uint32_t, BaseItem*> out;
        for (const auto& handle : TheScene().items) {
            if (BaseItem* item = handle.get()) out[item->Index()] = item;
        }
        return out;
    }

    host::Handle<host::Object> clientObject_;
    host::Handle<Client> client_;
};

}  // namespace scenetest
