#pragma once
// The one entry object: fixes the start-up order, drives the chain of events that ends in the scene
// controller, and every frame reclaims memory now and then, forwards the frame to the controller and
// starts queued asset loaders within the budget of loads in flight. Its routines carry the system's
// multi-frame work.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/client/ISceneController.hpp"
#include "core/events/BaseEvent.hpp"
#include "host/core/component.hpp"
#include "host/core/handle.hpp"

class AudioManager;
class UIManager;
class EffectManager;
class AssetBundleManager;
class CameraManager;
class SaveManager;
class GamePoolManager;
class DepthManager;
class LightManager;
class ResourceLoader;

class Client final : public host::Component {
  public:
    using ControllerFactory = std::function<std::unique_ptr<ISceneController>()>;

    // Loads in flight at once, counted by AssetBundleManager::loadingResNum.
    static constexpr int MAX_LOADING = 12;
    static constexpr int MAX_LOADING_IOS = 10;
    // Memory no longer in use is reclaimed on every frame whose counter is a multiple of this.
    static constexpr std::uint64_t RECLAIM_INTERVAL = 3000;
    static constexpr int SLEEP_TIMEOUT = 300;
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr float DESTROY_SCENE_LIGHT = 0.5f;

    // The running Client; set when the host creates it.
    static inline host::Handle<Client> Instance;
    // Makes the scene controller; the layer above the core sets it before the start scene runs.
    static inline ControllerFactory controllerFactory;
    // Off in tests, so they leave the process's signal handlers alone.
    static inline bool crashReporting = true;

    AudioManager* audioManager = nullptr;
    UIManager* uiManager = nullptr;
    EffectManager* effectManager = nullptr;
    AssetBundleManager* abManager = nullptr;
    CameraManager* cameraManager = nullptr;
    SaveManager* saveManager = nullptr;
    GamePoolManager* gamePoolManager = nullptr;
    DepthManager* depthManager = nullptr;
    LightManager* lightManager = nullptr;
    // Waiting to start, in queue order; a slot emptied during the frame's walk goes at its end.
    std::vector<std::shared_ptr<ResourceLoader>> loaders;
    std::unique_ptr<ISceneController> sceneClr;
    // Reclamations requested so far.
    int reclaimCount = 0;
    // Why the game cannot start (its configuration did not load); empty while it can.
    std::string startFailure;

    Client() : Component(host::Calls::Frame | host::Calls::AfterFrame | host::Calls::Focus) {}

    // The start-up sequence; runs once, before the first frame. A launch after another in the same process
    // first clears what the one before left in the single instances.
    void Init();
    void OnABManagerInit(const BaseEvent& evt);
    void OnParseConfig(const BaseEvent& evt);
    void OnConfigLoadFailed(const BaseEvent& evt);
    void InitController();
    void InitCrashReporter();
    void AddResourceLoaderLoader(std::shared_ptr<ResourceLoader> loader);

    // "PeloL.mp4" up to 500 pixels, "PeloM.mp4" up to 700, else "PeloH.mp4".
    static const char* IntroVideoName(int screenHeight);
    // The loads that may start now: the platform's budget minus those in flight.
    static int LoaderBudget(int loadingResNum);
    // Starts the first `budget` queued loaders in queue order and removes their slots; the rest wait.
    static void StartLoaders(std::vector<std::shared_ptr<ResourceLoader>>& queue, int budget);

  protected:
    void onCreate() override;
    void onStart() override { Init(); }
    void onFrame() override;
    void onAfterFrame() override;
    void onFocusChanged(bool hasFocus) override;
    void onDestroy() override;

  private:
    void CreateManagers();
    void ReclaimMemory();

    // Launches started in this process so far.
    static inline int launchCount_ = 0;
};
