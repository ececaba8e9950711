/*
 * Presses, drags and releases a pointer over a panel, and checks that its position follows in
 * canvas units and that the press puts it last among its siblings.
 */
#include <gtest/gtest.h>

#include "core/widgets/DragObject.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/ui_root.hpp"

namespace {

// On a 1024 x 768 screen the 2048 x 1536 canvas is drawn at half size: a screen pixel is two canvas units.
TEST(DragObjectTest, PanelFollowsTheFingerAndComesToTheTop) {
    host::device::setScreenSize(1024, 768);
    host::World world;
    host::ui::UiRoot root = host::ui::createUiRoot(world);
    host::Object* panel = world.createObject("panel", root.uiLayer);
    panel->addComponent<host::ui::RectTransform>()->setSizeDelta({400.0f, 400.0f});
    panel->addComponent<host::ui::Image>();
    panel->addComponent<DragObject>();
    host::Object* other = world.createObject("other", root.uiLayer);
    other->addComponent<host::ui::RectTransform>();
    world.step();
    const host::Vec3 start = panel->localPosition();

    auto* events = root.eventSystem->getComponent<host::ui::EventSystem>();
    events->press(0, {512.0f, 384.0f});
    // The panel was created first, so "other" stood after it; index 1 of the two is the last
    // place, and the press alone has to bring it there.
    EXPECT_EQ(panel->siblingIndex(), 1);
    events->move(0, {562.0f, 374.0f});
    events->move(0, {572.0f, 364.0f});
    // From (512, 384) to (572, 364) is +60 and -20 screen pixels; doubled, that is 120 and -40
    // canvas units.
    EXPECT_NEAR(panel->localPosition().x - start.x, 120.0f, 1e-3f);
    EXPECT_NEAR(panel->localPosition().y - start.y, -40.0f, 1e-3f);
    events->release(0, {572.0f, 364.0f});
}

}  // namespace
