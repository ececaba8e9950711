/*
 * Gives the flow tests a real SceneController whose scene factory hands out a fake that writes
 * down the calls it gets. A test starts the controller, runs frames until a condition holds and
 * compares the record in order. The fake does not report that a place is built, so the test calls
 * OnSceneInitComplete itself when the curtain should lift.
 */
#pragma once
// The controller on the view fixture, with a recording stand-in for the place scene.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/MapData.hpp"
#include "flow/SceneController.hpp"
#include "scene/IScene.hpp"
#include "tests/views/ViewFixture.hpp"
#include "views/GameView.hpp"
#include "views/LoadingView.hpp"
#include "views/MainView.hpp"
#include "views/MapView.hpp"
#include "views/MessageView.hpp"

namespace scenetest {

// Writes every call but the per-frame ones as "Name(arguments)".
class FakeScene final : public IScene {
  public:
    std::vector<std::string> calls;
    ISceneController* controller = nullptr;
    // Per-frame calls are only counted; as strings they would bury the others, and exact
    // comparisons of the record would depend on the number of frames run.
    int updates = 0;
    int lateUpdates = 0;

    void SetController(ISceneController* c) override {
        controller = c;
        Record("SetController");
    }
    void InitMap(const MapData& data) override { Record("InitMap", data.id); }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void ReleaseAllTouch() override { Record("ReleaseAllTouch"); }
    void SaveMapArchive() override { Record("SaveMapArchive"); }
    void StopGame() override { Record("StopGame"); }
    void ClearScene() override { Record("ClearScene"); }
    void CanTouch(bool value) override { Record("CanTouch", value); }
    void OnCameraChange(float value) override { Record("OnCameraChange", value); }
    void ChangeBrush(const std::string& id) override { Record("ChangeBrush", id); }
    void OpenLamp(std::uint32_t index, float value) override { Record("OpenLamp", index, value); }
    void CloseLamp(std::uint32_t index) override { Record("CloseLamp", index); }
    void ChangeSunLight(float value) override { Record("ChangeSunLight", value); }
    void ChangeSunState(bool isSun) override { Record("ChangeSunState", isSun); }
    bool RemoveItemByIndex(std::uint32_t index, bool removeRelationship) override {
        Record("RemoveItemByIndex", index, removeRelationship);
        return false;
    }

    // Compares the whole text, so arguments must be spelt just as Record writes them.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    bool Called(const std::string& call) const { return Count(call) > 0; }

  private:
    // Booleans come out as true or false and arguments are joined by a comma without a space, as
    // in "OpenLamp(1001,0.5)". A call without arguments has no parentheses.
    template <class... Args>
    void Record(const char* name, const Args&... args) {
        std::ostringstream out;
        out << std::boolalpha << name;
        if constexpr (sizeof...(Args) > 0) {
            out << '(';
            const char* separator = "";
            ((out << separator << args, separator = ","), ...);
            out << ')';
        }
        calls.push_back(out.str());
    }
};

class ControllerFixture : public viewtest::ViewFixture {
  protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Must be set before a controller is constructed. The fixture keeps ownership of the scene
        // and only lends its address.
        SceneController::sceneFactory = [this] { return &scene_; };
    }
    void TearDown() override {
        // The controller goes first, while the scene and the view fixture are still up. The
        // factory is static and captures this fixture, so it would dangle if left set.
        clr_.reset();
        SceneController::sceneFactory = nullptr;
        ViewFixture::TearDown();
    }

    void Start() { clr_ = std::make_unique<SceneController>(); }
    // The limit is in frames: 600 are 10 s at 1/60 s.
    bool UntilCurtainGone(int limit = 600) {
        return FramesUntil([&] { return !clr_->loadingView; }, limit);
    }
    // Started and settled on the title screen, the scene's record emptied.
    void StartAtTitle() {
        Start();
        ASSERT_TRUE(UntilCurtainGone());
        ASSERT_TRUE(clr_->mainView && clr_->mainView->IsOpen());
        scene_.calls.clear();
    }
    // Entered place `type` with the curtain still up and the game view loaded.
    void EnterPlace(SceneType type) {
        clr_->ChangeScene(type);
        ASSERT_TRUE(FramesUntil([&] { return clr_->gameView && clr_->gameView->IsOpen(); }));
    }
    // Null once the curtain is gone, so ask again after running frames instead of keeping the
    // pointer.
    LoadingView* Curtain() const { return clr_->loadingView.get(); }

    FakeScene scene_;
    std::unique_ptr<SceneController> clr_;
};

}  // namespace scenetest
