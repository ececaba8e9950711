#pragma once
// The game launched in-process for a benchmark: the runtime the game binary runs on, its start scene, the
// demo content and a new town in a data folder of its own, without a window (nothing is drawn). Once
// constructed the town map is on screen (or the screen `first` names), or `ready` is false (content
// missing, or a screen that never came up). Kept to the end of the process: a runtime torn down at exit,
// after other statics are gone, reaches into them. So make it once and leave it:
//   static BenchGame& game = *new BenchGame("my-bench");
//   PEBBLE_CONTENT_DIR=<build>/content (default build/content)
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/start_scene.hpp"
#include "core/client/Client.hpp"
#include "core/ui/SceneType.hpp"
#include "flow/SceneController.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/runtime/runtime.hpp"
#include "scene/Scene.hpp"
#include "views/LoadingView.hpp"

// The demo content folder the benchmarks read, or empty when it is not built there.
inline std::string BenchContentFolder() {
    const char* dir = std::getenv("PEBBLE_CONTENT_DIR");
    const std::string content = dir ? dir : "build/content";
    return std::filesystem::exists(content + "/StreamingAssets") ? content : std::string();
}

// The running launch's scene controller, if it has one yet.
inline SceneController* GameController() {
    Client* client = Client::Instance.get();
    return client ? dynamic_cast<SceneController*>(client->sceneClr.get()) : nullptr;
}

struct BenchGame {
    // Frames a screen change may take before it counts as failed (at 60 frames a second).
    static constexpr int MAX_FRAMES = 3000;
    static constexpr int PLACES = 6;

    host::Runtime runtime;
    std::filesystem::path dataFolder;
    bool ready = false;

    // `name` keeps the data folders of different benchmarks apart; the folder starts empty: a new town.
    explicit BenchGame(const std::string& name, SceneType first = SceneType::MAP_VIEW) {
        const std::string content = BenchContentFolder();
        if (content.empty()) return;
        dataFolder = std::filesystem::temp_directory_path() / ("pebble-bench-" + name);
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        host::files::setDataFolder(dataFolder.string() + "/");
        host::files::setContentFolder(content + "/");
        // The screen of the headless demo.
        host::device::setScreenSize(1280, 720);
        Client::crashReporting = false;
        app::buildStartScene(runtime);
        if (!Until([&] { return controller() && !controller()->loadingView; })) return;
        ready = first == SceneType::MAIN_VIEW || Enter(first);
    }

    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Steps frames until the condition holds, at most MAX_FRAMES; whether it holds.
    template <class Condition>
    bool Until(Condition condition) {
        for (int i = 0; i < MAX_FRAMES && !condition(); ++i) runtime.world().step();
        return condition();
    }

    SceneController* controller() const { return GameController(); }

    // Enters the six places in turn; the id of the one for which `count` gave most once it was built, or 0
    // when a place did not come up.
    template <class Count>
    int PlaceWithMost(Count count) {
        int found = 0;
        int most = -1;
        for (int id = 1; id <= PLACES; ++id) {
            if (!Enter(static_cast<SceneType>(id))) return 0;
            if (const int counted = count(); counted > most) {
                found = id;
                most = counted;
            }
        }
        return found;
    }

    // Switches screens as a child's tap does and waits until the curtain is gone and, for a place, the place
    // is built.
    bool Enter(SceneType type) {
        SceneController* clr = controller();
        if (!clr) return false;
        clr->ChangeScene(type);
        const bool place = PlaceIdOf(type) != 0;
        return Until([&] {
            SceneController* now = controller();
            return now && !now->loadingView && (!place || Scene::Instance().isGameStart);
        });
    }
};
