#pragma once
// The controller fixture with downloads pumped every frame, and the promotion's shared state (the list text,
// the link opener, the local date, the installed packages) put back after each test.
#include <string>
#include <vector>

#include "core/model/SceneModel.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "host/device.hpp"
#include "host/net/download.hpp"
#include "host/platform/installed_packages.hpp"
#include "tests/flow/ControllerFixture.hpp"
#include "tests/views/promo/PromoServer.hpp"
#include "views/PromoView.hpp"
#include "views/ValidationView.hpp"

namespace promotest {

class PromoControllerFixture : public scenetest::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        world_.addSystem(host::net::downloadSystem());
        SceneModel::Instance().promoTxt.clear();
        host::platform::setInstalledPackages({});
    }
    void TearDown() override {
        ControllerFixture::TearDown();
        world_.removeSystem(host::net::downloadSystem());
        SceneModel::Instance().promoTxt.clear();
        PromoView::linkOpener = nullptr;
        host::device::setLocalTimeOverride(nullptr);
        host::platform::setInstalledPackages({});
    }

    // Frames with a short real pause, so transfers advance, until the condition holds (ten seconds at most).
    template <class Condition>
    bool FramesUntilServed(Condition condition) {
        return StepUntil([this] { Frame(); }, condition);
    }
    // A pointer event of `kind` on `target`, as the event system delivers it to the view's listeners.
    static void Pointer(host::Object* target, host::ui::PointerEventKind kind) {
        ASSERT_NE(target, nullptr);
        UIEventSystem* events = target->getComponent<UIEventSystem>();
        ASSERT_NE(events, nullptr) << target->name();
        host::ui::PointerEventData data;
        events->onPointer(kind, data);
    }
    static void Click(host::Object* target) { Pointer(target, host::ui::PointerEventKind::Click); }
};

}  // namespace promotest
