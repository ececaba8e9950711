/*
 * Runs each screen switch as a chain of callbacks around the loading curtain. ChangeScene stores
 * the target in sceneType and raises the curtain; the curtain's appear event tears down the old
 * screen and opens the target; a ready or failure report then marks the curtain as closing, and
 * DestroyLoadingView gives touch back. Handlers of the event bus check the form of their payload
 * before they act on the place scene or start a switch. The scene may be null, so each use of it
 * is guarded.
 */
#include "flow/SceneController.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/camera/CameraManager.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/events/ViewEvent.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/SaveManager.hpp"
#include "core/ui/UIManager.hpp"
#include "host/core/capture.hpp"
#include "host/log.hpp"
#include "views/GameView.hpp"
#include "views/LoadingView.hpp"
#include "views/MainView.hpp"
#include "views/MapView.hpp"
#include "views/MessageView.hpp"
#include "views/PromoView.hpp"
#include "views/SplashView.hpp"
#include "views/ValidationView.hpp"

namespace {

// The events of the bus and their handlers, in the order they are bound.
struct GlobalBinding {
    const char* eventName;
    void (SceneController::*handler)(const BaseEvent&);
};
// BindGlobalEvents and the destructor both walk this table, so a new row is bound and unbound with
// no other change.
constexpr GlobalBinding kGlobalEvents[] = {
    {GameEvent::CHANGE_SCENE_BY_ELEVATOR, &SceneController::OnChangeSceneByElevator},
    {GameEvent::CHANGE_SCENE_BY_ESTATE_CAR, &SceneController::OnChangeSceneByEstateCar},
    {GameEvent::CHANGE_SCENE_BY_CABLE_CAR, &SceneController::OnChangeSceneByCableCar},
    {GameEvent::CHANGE_BRUSH, &SceneController::OnChangeBrush},
    {GameEvent::OPEN_CLOSE_LAMP, &SceneController::OnOpenCloseLamp},
    {GameEvent::CHANGE_SUN_LIGHT, &SceneController::OnSunLightChange},
    {GameEvent::CHANGE_SUN_STATE, &SceneController::OnSunStateChange},
    {GameEvent::REMOVE_ITEM, &SceneController::OnRemoveItem},
    {GameEvent::CAN_TOUCH_SCENE, &SceneController::OnCanTouchScene},
    {GameEvent::CAN_TOUCH_UI, &SceneController::OnCanTouchUI},
    {GameEvent::SAVE_DATA_FAILED, &SceneController::OnSaveDataFailed},
};

// Payloads come as a single value or as array entries; both variants hold the same numeric forms.
template <class Variant>
std::optional<std::int64_t> WholeOf(const Variant& value) {
    // Widened to 64 bits so that negative ints and the full unsigned range both fit. get_if
    // matches the exact type held, so a float such as 3.0f gives nothing.
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const std::uint32_t* u = std::get_if<std::uint32_t>(&value)) return *u;
    return std::nullopt;
}

// Whole numbers are taken too, so a sender may pass 1 where 1.0f is meant.
template <class Variant>
std::optional<float> FloatOf(const Variant& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (std::optional<std::int64_t> whole = WholeOf(value)) return static_cast<float>(*whole);
    return std::nullopt;
}

// Numbers do not count as flags: a payload of 1 gives nothing.
template <class Variant>
std::optional<bool> BoolOf(const Variant& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    return std::nullopt;
}

// The range is checked before the cast: -1 is refused here, where a plain cast would turn it into
// 4294967295.
template <class Variant>
std::optional<std::uint32_t> IndexOf(const Variant& value) {
    std::optional<std::int64_t> whole = WholeOf(value);
    if (!whole || *whole < 0 || *whole > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(*whole);
}

void IgnoreBadPayload(const BaseEvent& evt, const char* expected) {
    host::logWarning("SceneController: \"" + evt.EventName() + "\" ignored, its payload is not " + expected);
}

}  // namespace

SceneController::SceneController() {
    name = "SceneController";
    BindGlobalEvents();
    model = &SceneModel::Instance();
    scene = sceneFactory ? sceneFactory() : nullptr;
    // The scene learns its controller before the first ChangeScene below, which already calls into
    // the scene.
    if (scene) scene->SetController(this);
    cameraManager = &CameraManager::Instance();
    cameraManager->Bind(GameEvent::CAMERA_POS_CHANGED,
                        EventObjectHandler(this, &SceneController::OnCameraPosChange));
    saveManager = &SaveManager::Instance();
    // Must come before OnSplashViewClose loads the archive, so that one from another game version
    // is wiped and not read.
    model->ApplyGameVersion(GAME_VERSION);
    uiManager = &UIManager::Instance();
    // A scripted run's dump names the screen the player is on.
    host::capture::setDumpSection("screen", [this] {
        return nlohmann::json{{"sceneType", static_cast<int>(sceneType)}};
    });
    OnSplashViewClose();
}

SceneController::~SceneController() {
    // The dump callback captures this object, so it has to go before the object does.
    host::capture::setDumpSection("screen", nullptr);
    for (const GlobalBinding& binding : kGlobalEvents) {
        // Unbinding builds a fresh handler from the same object and method as the bind did; the
        // two must name the same pair.
        GlobalEventSystem::UnBind(binding.eventName, EventObjectHandler(this, binding.handler));
    }
    if (cameraManager) {
        cameraManager->UnBind(GameEvent::CAMERA_POS_CHANGED,
                              EventObjectHandler(this, &SceneController::OnCameraPosChange));
    }
    // The scene is a plain pointer from the factory and is not deleted here; it just loses its way
    // back to this object. The views are members and are destroyed after this body.
    if (scene) scene->SetController(nullptr);
}

void SceneController::BindGlobalEvents() {
    for (const GlobalBinding& binding : kGlobalEvents) {
        GlobalEventSystem::Bind(binding.eventName, EventObjectHandler(this, binding.handler));
    }
}

void SceneController::OnSplashViewClose() {
    // Does nothing when no splash view was opened, as in the call from the constructor.
    OCSplashView(false);
    ChangeScene(SceneType::MAIN_VIEW);
    // Read while the curtain starts to fade in.
    model->LoadArchiveData(true);
}

// A second call before the curtain is opaque overwrites sceneType and reuses the curtain, so the
// later target wins and the earlier one is never opened.
void SceneController::ChangeScene(SceneType type) {
    sceneType = type;
    if (scene) {
        // Touch stays off until DestroyLoadingView turns it on again.
        scene->CanTouch(false);
        scene->ReleaseAllTouch();
    }
    if (!loadingView) {
        loadingView = std::make_unique<LoadingView>(this);
        // Bound only when the curtain is created; binding on each call would add the handler again
        // to a curtain that is reused.
        loadingView->Bind(GameEvent::LOADING_VIEW_APPEAR,
                          EventObjectHandler(this, &SceneController::OnLoadingViewAppear));
    }
    loadingView->IsAppear(true, LOADING_APPEAR_SPEED);
    loadingView->Open();
}

void SceneController::OnLoadingViewAppear(const BaseEvent& evt) {
    if (scene) {
        // Saved before the game is stopped and the scene cleared, while the map still holds its
        // items.
        scene->SaveMapArchive();
        scene->StopGame();
        scene->ClearScene();
    }
    // The message view is not among those closed here, so the notice opened by OnPlaceBuildFailed
    // outlives the switch back to the map.
    OCMainView(false);
    OCMapView(false);
    OCGameView(false);
    // The type, 0 here, is not read when closing.
    OCValidationView(false, true, 0);

    if (sceneType == SceneType::MAIN_VIEW) {
        OCSplashView(false);
        OCMainView(true);
    } else if (sceneType == SceneType::MAP_VIEW) {
        OCMapView(true);
    } else if (const int placeId = PlaceIdOf(sceneType); placeId != 0) {
        OCGameView(true);
        if (scene) {
            // Place ids start at 1 and the configuration list at 0, so place 1 uses entry 0. An id
            // of 0 means no place and never gets here.
            scene->InitMap(model->mapConfig[placeId - 1]);
        } else {
            // No place scene to build the place: nothing else would lift the curtain.
            OnSceneInitComplete();
        }
    } else {
        // Nothing is opened, so nothing would report ready: the curtain lifts over the empty screen.
        host::logWarning("SceneController: no screen for scene type " +
                         std::to_string(static_cast<int>(sceneType)));
        OnSceneInitComplete();
    }
}

// The form that views call through their VIEW_OPEN event; the event itself carries nothing that is
// needed.
void SceneController::OnSceneInitComplete(const BaseEvent& evt) {
    OnSceneInitComplete();
}

void SceneController::OnSceneInitComplete() {
    // A ready report while the curtain still fades in comes from a screen that is about to be torn down;
    // the target is opened only once the curtain is opaque.
    if (loadingView && !loadingView->isAppear) loadingView->isClosing = true;
    // Done whether or not a curtain is up, so a ready report outside a switch also clears the
    // mask.
    if (gameView) gameView->SetMaskActive(false);
}

void SceneController::OnViewLoadFailed(const BaseEvent& evt) {
    // Without the game view a place has no way back.
    if (gameView && evt.Sender() == gameView.get() && PlaceIdOf(sceneType) != 0) {
        // The place check matters when the target has changed meanwhile: a late failure of the
        // game view then does not send the player to the map.
        OnPlaceBuildFailed("its game view did not load");
        return;
    }
    // For other views a failure counts as ready, or the curtain would wait for a report that never
    // comes.
    OnSceneInitComplete();
}

void SceneController::OnPlaceBuildFailed(const std::string& reason) {
    // Logged first, because ChangeScene replaces sceneType and the id of the failed place would be
    // lost.
    host::logError("SceneController: place " + std::to_string(PlaceIdOf(sceneType)) +
                   " could not be built (" + reason + "), back to the town map");
    OCMessageView(true);
    // OCMessageView(true) creates the view if there was none, so the pointer is set here.
    messageView->SetMessage(PLACE_FAILED_MESSAGE);
    ChangeScene(SceneType::MAP_VIEW);
}

void SceneController::DestroyLoadingView() {
    if (loadingView) {
        // The member is emptied first, so a ChangeScene reached from within Destroy makes a new
        // curtain instead of reusing the one going away.
        std::unique_ptr<LoadingView> curtain = std::move(loadingView);
        curtain->Destroy();
    }
    if (scene) scene->CanTouch(true);
}

void SceneController::ClearArchive() {
    model->ResetArchiveData();
}

void SceneController::Update() {
    if (scene) scene->Update();
}

void SceneController::LateUpdate() {
    if (scene) scene->LateUpdate();
}

void SceneController::ReleaseAllTouch() {
    if (scene) scene->ReleaseAllTouch();
}

void SceneController::SaveSceneArchive() {
    if (scene) scene->SaveMapArchive();
}

void SceneController::BindReady(EventObject& view) {
    view.Bind(ViewEvent::VIEW_OPEN, EventObjectHandler(this, &SceneController::OnSceneInitComplete));
    view.Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &SceneController::OnViewLoadFailed));
}

// Creates the view on first use and binds its reports only then, so opening it again adds no
// second handler. The reference holds until CloseView destroys the view. Pass false for
// reportsReady when the view's opening must not end a switch.
template <class View>
View& SceneController::EnsureView(std::unique_ptr<View>& view, bool reportsReady) {
    if (!view) {
        view = std::make_unique<View>(this);
        if (reportsReady) BindReady(*view);
    }
    return *view;
}

// A view closed without being destroyed stays in its pointer with its bindings, and the next
// EnsureView returns the same one. Closing a view that was never opened does nothing.
template <class View>
void SceneController::CloseView(std::unique_ptr<View>& view, bool isDestroy) {
    if (!view) return;
    // Through the base: a view's own operations of the same names do not hide these.
    if (!isDestroy) {
        static_cast<BaseView&>(*view).Close(false);
        return;
    }
    // Emptied first: the view's destruction may reach back into the controller.
    std::unique_ptr<View> closing = std::move(view);
    static_cast<BaseView&>(*closing).Destroy();
}

void SceneController::OCMainView(bool val) {
    if (val) {
        EnsureView(mainView, true).Open();
    } else {
        CloseView(mainView, true);
    }
}

void SceneController::OCMapView(bool val) {
    if (val) {
        EnsureView(mapView, true).Open();
    } else {
        CloseView(mapView, true);
    }
}

void SceneController::OCGameView(bool val) {
    if (val) {
        // VIEW_OPEN is left unbound: the place behind the view still has to be built, so the
        // view's opening alone must not lift the curtain.
        if (!gameView) {
            // Its failure is the place's: without it there is no way back.
            EnsureView(gameView, false)
                .Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &SceneController::OnViewLoadFailed));
        }
        gameView->Open();
    } else {
        CloseView(gameView, true);
    }
}

void SceneController::OCPromoView(bool val, bool isDestory) {
    if (val) {
        // When it opens outside a switch, its ready report finds no curtain and only clears the
        // game view's mask.
        EnsureView(promoView, true).Open();
    } else {
        CloseView(promoView, isDestory);
    }
}

void SceneController::OCValidationView(bool val, bool isDestory, int type) {
    if (val) {
        ValidationView& gate = EnsureView(validationView, true);
        // Set before Open, so the view already has its type when it opens.
        gate.validationType = type;
        gate.Open();
    } else {
        CloseView(validationView, isDestory);
    }
}

void SceneController::OCMessageView(bool val) {
    if (val) {
        EnsureView(messageView, false).Open();
    } else {
        CloseView(messageView, true);
    }
}

void SceneController::OCSplashView(bool val) {
    if (val) {
        EnsureView(splashView, false).Open();
    } else {
        CloseView(splashView, true);
    }
}

// The caller picks the model's flag through the member pointer. A bad payload returns before the
// flag is touched, so no transfer is left marked without a switch to go with it.
void SceneController::ChangeSceneByVehicle(const BaseEvent& evt, bool SceneModel::*transfer) {
    std::optional<std::int64_t> type = WholeOf(evt.Parameters());
    if (!type || !IsSceneType(static_cast<int>(*type))) {
        IgnoreBadPayload(evt, "a scene type");
        return;
    }
    model->*transfer = true;
    ChangeScene(static_cast<SceneType>(*type));
}

void SceneController::OnChangeSceneByElevator(const BaseEvent& evt) {
    ChangeSceneByVehicle(evt, &SceneModel::isElevatorTransfer);
}

void SceneController::OnChangeSceneByEstateCar(const BaseEvent& evt) {
    ChangeSceneByVehicle(evt, &SceneModel::isEstateCarTransfer);
}

void SceneController::OnChangeSceneByCableCar(const BaseEvent& evt) {
    ChangeSceneByVehicle(evt, &SceneModel::isCableCarTransfer);
}

void SceneController::OnChangeBrush(const BaseEvent& evt) {
    if (!scene) return;
    if (const std::string* id = evt.Param<std::string>()) {
        scene->ChangeBrush(*id);
    } else {
        IgnoreBadPayload(evt, "a configuration id");
    }
}

void SceneController::OnOpenCloseLamp(const BaseEvent& evt) {
    if (!scene) return;
    std::optional<std::uint32_t> index = evt.ParamAt(0) ? IndexOf(*evt.ParamAt(0)) : std::nullopt;
    std::optional<bool> on = evt.ParamAt(1) ? BoolOf(*evt.ParamAt(1)) : std::nullopt;
    std::optional<float> value = evt.ParamAt(2) ? FloatOf(*evt.ParamAt(2)) : std::nullopt;
    // The light value is needed only to switch on: [3, false] is accepted, while [3, true] is
    // refused. A missing entry is treated like one of the wrong type.
    if (!index || !on || (*on && !value)) {
        IgnoreBadPayload(evt, "[lamp index, on, light value]");
        return;
    }
    if (*on) {
        scene->OpenLamp(*index, *value);
    } else {
        scene->CloseLamp(*index);
    }
}

void SceneController::OnSunLightChange(const BaseEvent& evt) {
    if (!scene) return;
    if (std::optional<float> value = FloatOf(evt.Parameters())) {
        scene->ChangeSunLight(*value);
    } else {
        IgnoreBadPayload(evt, "a number");
    }
}

void SceneController::OnSunStateChange(const BaseEvent& evt) {
    if (!scene) return;
    if (std::optional<bool> isSun = BoolOf(evt.Parameters())) {
        scene->ChangeSunState(*isSun);
    } else {
        IgnoreBadPayload(evt, "a flag");
    }
}

void SceneController::OnRemoveItem(const BaseEvent& evt) {
    if (!scene) return;
    if (std::optional<std::uint32_t> index = IndexOf(evt.Parameters())) {
        scene->RemoveItemByIndex(*index, true);
    } else {
        IgnoreBadPayload(evt, "an archive index");
    }
}

void SceneController::OnCanTouchScene(const BaseEvent& evt) {
    if (!scene) return;
    if (std::optional<bool> value = BoolOf(evt.Parameters())) {
        scene->CanTouch(*value);
    } else {
        IgnoreBadPayload(evt, "a flag");
    }
}

void SceneController::OnCanTouchUI(const BaseEvent& evt) {
    if (!gameView) return;
    if (std::optional<bool> value = BoolOf(evt.Parameters())) {
        // The flag is inverted: true allows touch, so the mask that blocks the interface goes off.
        gameView->SetMaskActive(!*value);
    } else {
        IgnoreBadPayload(evt, "a flag");
    }
}

void SceneController::OnSaveDataFailed(const BaseEvent& evt) {
    OCMessageView(true);
}

void SceneController::OnCameraPosChange(const BaseEvent& evt) {
    if (!scene) return;
    // Unlike the bus handlers, this one drops a payload that is not a number without a warning.
    if (std::optional<float> value = FloatOf(evt.Parameters())) scene->OnCameraChange(*value);
}
