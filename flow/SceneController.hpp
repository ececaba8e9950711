#pragma once
// The one controller: owns every view, switches between the title screen, the town map and the places
// behind the loading curtain, binds the global events through which items reach the screens, and forwards
// the frame, the after-frame step and focus loss to the place scene.
#include <functional>
#include <memory>

#include "core/client/ISceneController.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/SceneType.hpp"
#include "flow/BaseController.hpp"
#include "scene/IScene.hpp"

class CameraManager;
class GameView;
class LoadingView;
class MainView;
class MapView;
class MessageView;
class PromoView;
class SaveManager;
class SceneModel;
class SplashView;
class UIManager;
class ValidationView;

class SceneController final : public BaseController, public ISceneController, public IViewController {
  public:
    // The archive is wiped when the stored "gameVersion" differs.
    static constexpr const char* GAME_VERSION = "1.0";
    static constexpr const char* PLACE_FAILED_MESSAGE = "This place could not be opened.";
    // Alpha per second of the curtain's fade-in.
    static constexpr float LOADING_APPEAR_SPEED = 1.0f;

    // Gives the place scene; without one the controller runs the screens alone and every handler that goes
    // to the scene does nothing.
    static inline std::function<IScene*()> sceneFactory;

    // The start-up sequence: bindings, managers, the version check, the title screen, the archive.
    SceneController();
    ~SceneController() override;

    SceneModel* model = nullptr;
    IScene* scene = nullptr;
    std::unique_ptr<MainView> mainView;
    std::unique_ptr<GameView> gameView;
    std::unique_ptr<PromoView> promoView;
    std::unique_ptr<MapView> mapView;
    std::unique_ptr<SplashView> splashView;
    std::unique_ptr<LoadingView> loadingView;
    std::unique_ptr<ValidationView> validationView;
    std::unique_ptr<MessageView> messageView;
    CameraManager* cameraManager = nullptr;
    SaveManager* saveManager = nullptr;
    UIManager* uiManager = nullptr;
    // The target of the change in progress, or the screen shown.
    SceneType sceneType = SceneType::MAIN_VIEW;

    void BindGlobalEvents() override;

    // Starts a switch behind the curtain.
    void ChangeScene(SceneType type) override;
    // The curtain is opaque: the old screen is archived and torn down, the target opened.
    void OnLoadingViewAppear(const BaseEvent& evt);
    // The new screen is ready: the curtain lifts and the game view's mask goes.
    void OnSceneInitComplete(const BaseEvent& evt);
    void OnSceneInitComplete() override;
    // A place that could not be built: logged with the reason, told with the message view, and the player
    // taken back to the town map.
    void OnPlaceBuildFailed(const std::string& reason) override;
    // Called by the curtain once it has faded out; touch comes back.
    void DestroyLoadingView() override;
    // Opens the title screen and loads the archive (the last start step).
    void OnSplashViewClose() override;
    void ClearArchive() override;

    // ISceneController.
    void Update() override;
    void LateUpdate() override;
    void ReleaseAllTouch() override;
    void SaveSceneArchive() override;

    // Open (true) or close the views.
    void OCMainView(bool val);
    void OCMapView(bool val);
    void OCGameView(bool val);
    void OCPromoView(bool val, bool isDestory) override;
    void OCValidationView(bool val, bool isDestory, int type) override;
    void OCMessageView(bool val) override;
    void OCSplashView(bool val);

    // Global events.
    void OnChangeSceneByElevator(const BaseEvent& evt);
    void OnChangeSceneByEstateCar(const BaseEvent& evt);
    void OnChangeSceneByCableCar(const BaseEvent& evt);
    void OnChangeBrush(const BaseEvent& evt);
    void OnOpenCloseLamp(const BaseEvent& evt);
    void OnSunLightChange(const BaseEvent& evt);
    void OnSunStateChange(const BaseEvent& evt);
    void OnRemoveItem(const BaseEvent& evt);
    void OnCanTouchScene(const BaseEvent& evt);
    void OnCanTouchUI(const BaseEvent& evt);
    void OnSaveDataFailed(const BaseEvent& evt);
    // The camera manager's own position event.
    void OnCameraPosChange(const BaseEvent& evt);

  private:
    // A view whose template could not be loaded reports so; the switch completes all the same.
    void OnViewLoadFailed(const BaseEvent& evt);
    // Binds a screen's readiness (and its failure to load) to the end of the switch.
    void BindReady(EventObject& view);
    // A vehicle's event: its transfer flag, then the switch, when the payload names a screen or place.
    void ChangeSceneByVehicle(const BaseEvent& evt, bool SceneModel::*transfer);
    template <class View>
    View& EnsureView(std::unique_ptr<View>& view, bool reportsReady);
    template <class View>
    void CloseView(std::unique_ptr<View>& view, bool isDestroy);
};
