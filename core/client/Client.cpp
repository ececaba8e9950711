/*
 * Starts the system step by step and then drives it each frame. Init prepares the device settings
 * and managers, and events carry the start onward: bundles ready leads to the configuration, and a
 * parsed configuration leads to the scene controller. Resource loaders arrive through a hook, wait
 * in a queue and are started from onFrame within a budget of parallel loads. onCreate must run
 * before loaders are queued through the hook, since it installs the hook, and onDestroy removes
 * it.
 */
#include "core/client/Client.hpp"

#include <clocale>
#include <locale>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/anim/AnimComponentTypes.hpp"
#include "core/assets/AssetBundleManager.hpp"
#include "core/assets/ClientHooks.hpp"
#include "core/assets/ResourceLoader.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/camera/CameraManager.hpp"
#include "core/config/ConfigManager.hpp"
#include "core/constants/TextConst.hpp"
#include "core/depth/DepthManager.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/events/SingletonRegistry.hpp"
#include "core/light/LightManager.hpp"
#include "core/pool/EffectManager.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/save/SaveManager.hpp"
#include "core/ui/UIManager.hpp"
#include "core/widgets/WidgetComponentTypes.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/crash/application_id.hpp"
#include "host/crash/crash_reporter.hpp"
#include "host/device.hpp"
#include "host/log.hpp"
#include "host/video/video_screen.hpp"

namespace {

// The managers in their fixed order of creation: each constructor runs at its first access, and later
// ones rely on earlier ones (the pool root goes under the UI manager's canvas).
struct ManagerStep {
    const char* name;
    // The table's lambdas capture nothing, so they convert to plain function pointers; each one
    // stores its manager's address in the client it is given.
    void (*create)(Client&);
};
constexpr ManagerStep kManagers[] = {
    {"AudioManager", [](Client& c) { c.audioManager = &AudioManager::Instance(); }},
    {"UIManager", [](Client& c) { c.uiManager = &UIManager::Instance(); }},
    {"EffectManager", [](Client& c) { c.effectManager = &EffectManager::Instance(); }},
    {"AssetBundleManager", [](Client& c) { c.abManager = &AssetBundleManager::Instance(); }},
    {"CameraManager", [](Client& c) { c.cameraManager = &CameraManager::Instance(); }},
    {"SaveManager", [](Client& c) { c.saveManager = &SaveManager::Instance(); }},
    {"GamePoolManager", [](Client& c) { c.gamePoolManager = &GamePoolManager::Instance(); }},
    {"DepthManager", [](Client& c) { c.depthManager = &DepthManager::Instance(); }},
    {"LightManager", [](Client& c) { c.lightManager = &LightManager::Instance(); }},
};

}  // namespace

const char* Client::IntroVideoName(int screenHeight) {
    // Both limits are exclusive: a height of 700 gets the middle video, and 500 gets the last one.
    if (screenHeight > 700) return "PeloH.mp4";
    if (screenHeight > 500) return "PeloM.mp4";
    return "PeloL.mp4";
}

int Client::LoaderBudget(int loadingResNum) {
    // May be zero or negative when enough loads are already in flight; StartLoaders then starts
    // nothing in that frame.
    return (ClientConfig::PLATFORM == PlatformType::IOS ? MAX_LOADING_IOS : MAX_LOADING) - loadingResNum;
}

void Client::onCreate() {
    Instance = this;
    ClientHooks::routineOwner = host::Handle<host::Tracked>(this);
    // Looks up the current client at each call instead of capturing this one, so a loader that
    // arrives when no client is left is simply let go.
    ClientHooks::addResourceLoader = [](std::shared_ptr<ResourceLoader> loader) {
        if (Client* client = Instance.get()) client->AddResourceLoaderLoader(std::move(loader));
    };
}

void Client::Init() {
    // Templates may carry the system's components: their names are known before the first bundle loads.
    AnimComponentTypes::Register();
    WidgetComponentTypes::Register();
    // Numbers are written and read with a point and no grouping (the "en-US" culture) wherever this runs.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    host::device::setSleepTimeout(SLEEP_TIMEOUT);
    host::device::setTargetFrameRate(TARGET_FRAME_RATE);

    const char* intro = IntroVideoName(host::device::screenHeight());
    if (host::video::videoScreen().play(intro)) {
        host::logInfo(std::string("Client: intro video ") + intro);
    } else {
        host::logInfo(std::string("Client: no intro video (") + intro + ")");
    }

    InitCrashReporter();
    // The first launch skips this, as the old count is 0. Later launches in the same process reset
    // the surviving singletons before the managers are taken up again.
    if (launchCount_++ > 0) SingletonRegistry::ClearLaunchState();
    CreateManagers();
    TextConst::InitLanguage();
    // Bound before Init, so a completion fired during that call is not missed.
    abManager->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Client::OnABManagerInit));
    abManager->Init();
}

void Client::InitCrashReporter() {
    // The reporter outlives a launch, so a later Init finds it started and leaves it alone.
    if (!crashReporting || host::crash::crashReporterStarted()) return;
    // A failure is only logged; the launch goes on without a reporter.
    if (host::Status started = host::crash::startCrashReporter(host::crash::applicationId()); !started) {
        host::logWarning("Client: no crash reporter: " + started.error());
    }
}

void Client::CreateManagers() {
    std::string names;
    for (const ManagerStep& step : kManagers) {
        step.create(*this);
        if (!names.empty()) names += ", ";
        names += step.name;
    }
    host::logInfo("Client: managers " + names);
}

void Client::OnABManagerInit(const BaseEvent& evt) {
    // Removed at its first call, so a later completion event from the manager cannot start the
    // configuration a second time.
    abManager->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Client::OnABManagerInit));
    host::logInfo(std::string("Client: bundles ready (manifest ") +
                  (abManager->manifest ? "loaded" : "missing") + ", font " +
                  (abManager->font ? "loaded" : "missing") + ")");
    ConfigManager& config = ConfigManager::Instance();
    // Both outcomes are bound before Init, and whichever handler runs removes both, so only one of
    // them decides the launch.
    config.Bind(GameEvent::PARSE_CONFIG, EventObjectHandler(this, &Client::OnParseConfig));
    config.Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Client::OnConfigLoadFailed));
    config.Init();
}

void Client::OnConfigLoadFailed(const BaseEvent& evt) {
    ConfigManager& config = ConfigManager::Instance();
    config.UnBind(GameEvent::PARSE_CONFIG, EventObjectHandler(this, &Client::OnParseConfig));
    config.UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Client::OnConfigLoadFailed));
    // The start ends here: no scene controller is created, and the reason stays readable in this
    // field.
    startFailure = "the game's configuration could not be loaded; reinstalling the game may mend it";
    host::logError("Client: the game cannot start: " + startFailure);
}

void Client::OnParseConfig(const BaseEvent& evt) {
    ConfigManager::Instance().UnBind(GameEvent::PARSE_CONFIG,
                                     EventObjectHandler(this, &Client::OnParseConfig));
    ConfigManager::Instance().UnBind(LoadEvent::LOAD_ERROR,
                                     EventObjectHandler(this, &Client::OnConfigLoadFailed));
    // The counts serve only the log line; a missing parameter counts as 0 and does not stop the
    // start.
    const int parsed = static_cast<int>(evt.ParamAt(1) ? EventNumber(*evt.ParamAt(1)) : 0.0f);
    const int total = static_cast<int>(evt.ParamAt(2) ? EventNumber(*evt.ParamAt(2)) : 0.0f);
    host::logInfo("Client: configuration parsed (" + std::to_string(parsed) + " of " + std::to_string(total) +
                  " tables)");
    InitController();
}

void Client::InitController() {
    if (!controllerFactory) {
        host::logError("Client: no scene controller to create");
        return;
    }
    sceneClr = controllerFactory();
    host::logInfo(sceneClr ? "Client: scene controller created" : "Client: no scene controller made");
}

void Client::AddResourceLoaderLoader(std::shared_ptr<ResourceLoader> loader) {
    // Only queued here; the loader begins in onFrame when the budget allows.
    loaders.push_back(std::move(loader));
}

void Client::ReclaimMemory() {
    ++reclaimCount;
#if defined(__GLIBC__)
    // With glibc this returns free heap memory to the system; elsewhere only the counter changes.
    malloc_trim(0);
#endif
}

void Client::onFrame() {
    if (host::time().frameCount % RECLAIM_INTERVAL == 0) ReclaimMemory();
    // Updated before the queue is walked, so loaders queued by the controller in this call can
    // start in the same frame.
    if (sceneClr) sceneClr->Update();
    // The count of loads in flight is read once: loads started in this walk raise it at once but do not
    // shrink this frame's budget.
    if (!loaders.empty()) StartLoaders(loaders, LoaderBudget(abManager ? abManager->loadingResNum : 0));
}

void Client::StartLoaders(std::vector<std::shared_ptr<ResourceLoader>>& queue, int budget) {
    std::size_t walked = 0;
    // By index and re-reading the length: a loader may queue further loaders while it starts.
    for (; static_cast<int>(walked) < budget && walked < queue.size(); ++walked) {
        // Moved into a local first: BeginLoad may add to the queue, which can reallocate it, and
        // the local reference keeps the loader alive meanwhile. The emptied slot stays, so the
        // indices do not shift during the walk.
        std::shared_ptr<ResourceLoader> loader = std::move(queue[walked]);
        if (loader) loader->BeginLoad();
    }
    // Clears the emptied slots in one pass and keeps the order of the rest. With five waiting and
    // a budget of three, the first three start and the last two move to the front.
    if (walked > 0) std::erase(queue, nullptr);
}

void Client::onAfterFrame() {
    if (sceneClr) sceneClr->LateUpdate();
}

void Client::onFocusChanged(bool hasFocus) {
    // Only losing the focus matters, and only once a controller exists. Touches are released
    // before the archive is saved.
    if (hasFocus || !sceneClr) return;
    sceneClr->ReleaseAllTouch();
    sceneClr->SaveSceneArchive();
}

void Client::onDestroy() {
    LightManager::Instance().SetSceneLight(DESTROY_SCENE_LIGHT);
    // Another client may have taken over in its own onCreate; the instance and the hooks are then
    // its own and must stay.
    if (Instance.get() == this) {
        Instance.reset();
        ClientHooks::routineOwner.reset();
        ClientHooks::addResourceLoader = nullptr;
    }
}
