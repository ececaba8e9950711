/*
 * Drives a simulated finger over boxes laid out in canvas units around the centre of the screen,
 * and checks which objects hear of it. A press finds the top-most raycast target under the finger,
 * and its events then climb from there to the nearest object that takes their kind. Listeners
 * write "Name:kind" to a shared log, so one comparison checks who was called, how often and in
 * which order; tests with several gestures clear the log in between.
 */
#include <gtest/gtest.h>

#include "host/ui/button.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/scroll_rect.hpp"
#include "tests/host/ui/ui_fixture.hpp"

namespace host::test {
namespace {

using Strings = std::vector<std::string>;
using K = ui::PointerEventKind;

using PointerRoutingTest = UiFixture;

TEST_F(PointerRoutingTest, ThePressGoesToTheTopMostRaycastTarget) {
    Object* back = box("Back", nullptr, {0, 0}, {800, 800});
    Object* front = box("Front", nullptr, {100, 0}, {400, 400});
    // Over Front, but none of these take pointers.
    box("Ghost", nullptr, {100, 0}, {400, 400}, false);
    // Group is itself a raycast target and lies above Front; only its canvas group lets the press
    // through.
    Object* group = box("Group", nullptr, {100, 0}, {400, 400});
    group->addComponent<ui::CanvasGroup>()->setBlocksRaycasts(false);
    box("Hidden", nullptr, {100, 0}, {400, 400})->setActive(false);
    listen(back, {K::Down});
    listen(front, {K::Down});

    tap({100, 0});
    // Front spans x -100 to 300 and Back -400 to 400, so -300 reaches Back alone and 600 hits
    // nothing. The first tap is not passed on to Back, although Back lies under Front.
    tap({-300, 0});
    tap({600, 0});
    EXPECT_EQ(log, (Strings{"Front:down", "Back:down"}));

    // Sibling order is drawing order: sent to the back, Front is hidden by Back.
    log.clear();
    front->setSiblingIndex(0);
    tap({100, 0});
    EXPECT_EQ(log, (Strings{"Back:down"}));
}

TEST_F(PointerRoutingTest, EachKindBubblesToTheNearestObjectThatTakesIt) {
    Object* panel = box("Panel", nullptr, {0, 0}, {800, 800});
    Object* row = box("Row", panel, {0, 0}, {600, 200}, false);
    Object* icon = box("Icon", row, {0, 0}, {100, 100});
    listen(panel, {K::Down, K::Click});
    listen(icon, {K::Up});
    row->addComponent<ui::Button>()->addOnClick([this] { log.push_back("Row:button"); });

    // The press lands on Icon, which takes only the up, so the down climbs to Panel. The click
    // stops at Row's button before it can reach Panel. Row is no raycast target, yet it still
    // receives what climbs from its child.
    tap({0, 0});
    EXPECT_EQ(log, (Strings{"Panel:down", "Icon:up", "Row:button"}));
}

TEST_F(PointerRoutingTest, SeveralListenersOfOneKindAreCalledInOrder) {
    Object* button = box("Button", nullptr, {0, 0}, {200, 200});
    auto* trigger = button->addComponent<ui::EventTrigger>();
    trigger->addListener(K::Down, [this](ui::PointerEventData&) { log.push_back("first"); });
    trigger->addListener(K::Down, [this](ui::PointerEventData&) { log.push_back("second"); });
    press({0, 0});
    EXPECT_EQ(log, (Strings{"first", "second"}));
}

TEST_F(PointerRoutingTest, LeavingThePressedButtonExitsAndReleasingOffItDoesNotClick) {
    Object* button = box("Btn", nullptr, {0, 0}, {200, 200});
    listen(button, {K::Down, K::Exit, K::Up, K::Click});

    // Pressed, dragged off, released elsewhere: the button still owns the finger and gets its up.
    press({0, 0});
    // The button reaches to x 100, so 30 is still on it and gives no exit. 400 gives the exit, and
    // 500, also outside, must not give a second one.
    moveTo({30, 0});
    moveTo({400, 0});
    moveTo({500, 0});
    release({500, 0});
    EXPECT_EQ(log, (Strings{"Btn:down", "Btn:exit", "Btn:up"}));

    // A plain tap clicks; the lifted finger then leaves the button.
    log.clear();
    tap({0, 0});
    EXPECT_EQ(log, (Strings{"Btn:down", "Btn:up", "Btn:click", "Btn:exit"}));

    // Off and back on before the release still clicks: nothing took a drag.
    log.clear();
    press({0, 0});
    moveTo({400, 0});
    moveTo({0, 0});
    release({0, 0});
    EXPECT_EQ(log, (Strings{"Btn:down", "Btn:exit", "Btn:up", "Btn:click", "Btn:exit"}));
}

TEST_F(PointerRoutingTest, DragsAreForwardedToTheScrollViewAndNeverEndInAClick) {
    Object* view = box("ScrollView", nullptr, {0, 0}, {2048, 1536}, false);
    Object* area = box("Area", view, {0, 0}, {4096, 1536}, false);
    auto* scroll = view->addComponent<ui::ScrollRect>();
    scroll->setContent(area);
    scroll->setVertical(false);
    // No glide after the release, so the distance is the finger's.
    scroll->setInertia(false);
    Object* building = box("Building", area, {0, 0}, {400, 400});
    Object* plain = box("Plain", area, {600, 0}, {200, 200});
    listen(building, {K::Down, K::Up, K::Click});
    listen(plain, {K::Click});
    auto* trigger = building->getComponent<ui::EventTrigger>();
    // Building takes the drag events itself, so they do not climb to the scroll view; the
    // listeners have to hand them over.
    trigger->addListener(K::BeginDrag,
                         [&](ui::PointerEventData& e) { log.push_back("begin"), scroll->beginDrag(e); });
    trigger->addListener(K::Drag, [&](ui::PointerEventData& e) { scroll->drag(e); });
    trigger->addListener(K::EndDrag,
                         [&](ui::PointerEventData& e) { log.push_back("end"), scroll->endDrag(e); });
    scroll->setHorizontalNormalizedPosition(0.5f);
    frames(1);

    press({0, 0});
    // Moving left brings in content from the right, so the normalised position rises: 0.5 + 400 /
    // 2048 is about 0.695. The release sends up before the end of the drag, and no click, although
    // Building listens for one.
    for (int x = -100; x >= -400; x -= 100) moveTo({static_cast<float>(x), 0});
    release({-400, 0});
    EXPECT_EQ(log, (Strings{"Building:down", "begin", "Building:up", "end"}));
    // 400 canvas units of a 2048-unit hidden width.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f + 400.0f / 2048.0f, 1e-3f);

    // Plain forwards nothing: its drag bubbles up to the scroll view itself.
    log.clear();
    const float before = scroll->horizontalNormalizedPosition();
    // The first drag moved the area 400 to the left, so Plain's centre is now at 600 - 400 = 200.
    // Moving 200 to the right lowers the position by 200 / 2048, and Plain's click listener stays
    // silent after the drag.
    press({200, 0});
    moveTo({300, 0});
    moveTo({400, 0});
    release({400, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), before - 200.0f / 2048.0f, 1e-3f);
}

TEST_F(PointerRoutingTest, AListenerMayDestroyThePressedObject) {
    Object* button = box("Btn", nullptr, {0, 0}, {200, 200});
    Object* parent = root.uiLayer;
    listen(parent, {K::Up});
    // destroyNow() removes the button while its own down event is still being delivered, so the
    // routing must not touch it after the listener returns.
    button->addComponent<ui::EventTrigger>()->addListener(
        K::Down, [button](ui::PointerEventData&) { button->destroyNow(); });
    listen(button, {K::Up, K::Exit});
    // The release comes when the pressed object no longer exists. Its up must not go to the parent
    // instead, and no record of the finger may remain.
    tap({0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(events->pointer(0), nullptr);
}

TEST_F(PointerRoutingTest, TheHitTestSeesOnlyRaycastTargetsThatShow) {
    box("Target", nullptr, {-600, 0}, {200, 200});
    box("NoTarget", nullptr, {-300, 0}, {200, 200}, false);
    Object* group = box("Blocked", nullptr, {0, 0}, {200, 200});
    group->addComponent<ui::CanvasGroup>()->setBlocksRaycasts(false);
    box("Off", nullptr, {300, 0}, {200, 200})->setActive(false);
    // A child sticking out of a masked parent is hit only inside the mask.
    Object* mask = box("Mask", nullptr, {600, 0}, {200, 200}, false);
    mask->addComponent<ui::RectMask2D>();
    // Wide spans x 300 to 900 but shows only in the mask's 500 to 700. So 600 is a hit, while 850
    // lies on Wide and still misses.
    box("Wide", mask, {0, 0}, {600, 200});
    struct Case {
        Vec2 canvas;
        bool over;
    };
    const Case cases[] = {{{-600, 0}, true}, {{-300, 0}, false}, {{0, 0}, false},  {{300, 0}, false},
                          {{600, 0}, true},  {{850, 0}, false},  {{0, 600}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ui::isPointerOverUi(screen(c.canvas)), c.over) << c.canvas.x << ", " << c.canvas.y;
    }
    std::vector<Object*> hits;
    // Mask covers this point too but is no raycast target, so clipping a child does not make it a
    // hit itself.
    events->raycastAll(screen({600, 0}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->name(), "Wide");
}

}  // namespace
}  // namespace host::test
