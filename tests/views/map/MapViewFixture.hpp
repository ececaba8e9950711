#pragma once
// The town map opened on its own (no controller) or through the controller, with a fixed screen size,
// a chosen local hour, the scroll position of a fresh run and the lamps off.
#include <cmath>
#include <memory>

#include "core/model/SceneModel.hpp"
#include "core/save/SaveManager.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "host/device.hpp"
#include "tests/flow/ControllerFixture.hpp"
#include "views/MapView.hpp"

namespace maptest {

class MapViewFixture : public scenetest::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        host::device::setScreenSize(2048, 1536);
        SetHour(12);
        SceneModel::Instance().mapViewScrollX = SceneModel::UNSET_SCROLL_X;
        SaveManager::Instance().IsMapViewLampOpen(false);
    }
    void TearDown() override {
        map_.reset();
        host::device::setLocalTimeOverride(nullptr);
        ControllerFixture::TearDown();
    }
    void SetHour(int hour) {
        hour_ = {2026, 12, 30, hour, 30, 0};
        host::device::setLocalTimeOverride(&hour_);
    }
    // A map of its own, without a controller.
    MapView& OpenMap() {
        map_ = std::make_unique<MapView>(nullptr);
        map_->Open();
        EXPECT_TRUE(FramesUntil([&] { return map_->IsOpen(); }));
        return *map_;
    }
    // Leaves the open map of its own as the controller would.
    void CloseMap() {
        map_->Destroy();
        map_.reset();
        Frame();
    }
    // The controller's map, the curtain gone.
    MapView& OpenMapThroughController() {
        if (!clr_) StartAtTitle();
        clr_->ChangeScene(SceneType::MAP_VIEW);
        EXPECT_TRUE(UntilCurtainGone());
        EXPECT_TRUE(clr_->mapView && clr_->mapView->IsOpen());
        return *clr_->mapView;
    }
    static int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }
    static host::Object* Find(const MapView& map, const char* path) { return map.GetChild(path); }
    // Calls the listeners of one pointer event kind on the object, as the UI's routing would.
    static void Fire(host::Object* obj, host::ui::PointerEventKind kind) {
        ASSERT_NE(obj, nullptr);
        auto* events = obj->getComponent<UIEventSystem>();
        ASSERT_NE(events, nullptr) << obj->name() << " has no listeners";
        host::ui::PointerEventData data;
        events->onPointer(kind, data);
    }

    host::device::LocalTime hour_{};
    std::unique_ptr<MapView> map_;
};

}  // namespace maptest
