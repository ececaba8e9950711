/*
 * Instantiates a JSON view template and checks that each component received its fields, that
 * object references point into the new instance and that a copy refers to its own children. A
 * second test moves an object directly and resizes the screen to check that rectangle and object
 * stay in agreement. Both run on the shared UI fixture and step the world one frame before reading
 * layout results.
 */
#include <gtest/gtest.h>

#include "host/bundle/template.hpp"
#include "host/bundle/template_source.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/scroll_rect.hpp"
#include "host/ui/text.hpp"
#include "host/ui/ui_components.hpp"
#include "tests/host/ui/ui_fixture.hpp"

namespace host::test {
namespace {

// A view as the content builder writes it: rectangles first, then the components' fields.
const char* kView = R"({"version": 1, "root": {"name": "MapView", "layer": 5, "components": [
  {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
  {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}}],
 "children": [
  {"name": "ScrollView", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "ScrollRect", "fields": {"content": {"object": "ScrollView/Area"}, "viewport": {"object": "ScrollView"},
      "horizontal": true, "vertical": false, "elasticity": 0.2, "movementType": "Sideways"}},
    {"type": "RectMask2D"}],
   "children": [{"name": "Area", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [2560, 768],
       "sizeDelta": [5120, 1536]}}]}]},
  {"name": "BtnReset", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-130, -130],
      "sizeDelta": [180, 180]}},
    {"type": "Image", "fields": {"color": [1, 0, 0, 1], "type": "Filled", "fillAmount": 0.25, "raycastTarget": false}},
    {"type": "Button", "fields": {"interactable": false}},
    {"type": "Text", "fields": {"text": "Hi", "fontSize": 44, "alignment": "UpperRight"}}]}
 ]}})";

using UiTemplateTest = UiFixture;

TEST_F(UiTemplateTest, ViewTemplatesCarryTheUiComponentsWithTheirFields) {
    // Registration comes before the template is parsed and instantiated, since the view names its
    // components only by type strings.
    components::registerUiComponents();
    auto source = bundle::parseTemplate(std::string_view(kView));
    ASSERT_TRUE(source) << source.error();
    Template view("mapview", std::move(source.value()), {});
    Object* made = view.instantiate(*world, root.uiLayer);
    ASSERT_NE(made, nullptr);
    // Layout values are read only after this frame, once the world has had a step to process the
    // new objects.
    frames(1);

    auto* group = made->getComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->blocksRaycasts());

    // Stretched over the 2048 x 1536 canvas; the reset button in its top-right corner.
    EXPECT_EQ(made->getComponent<ui::RectTransform>()->size(), (Vec2{2048, 1536}));
    Object* reset = made->find("BtnReset");
    // Anchored to the top-right corner, which is (1024, 768) from the parent's centre, and moved
    // by -130 on both axes: (894, 638).
    EXPECT_EQ(reset->localPosition().xy(), (Vec2{1024 - 130, 768 - 130}));
    auto* image = reset->getComponent<ui::Image>();
    EXPECT_EQ(image->type(), ui::ImageType::Filled);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_FALSE(reset->getComponent<ui::Button>()->interactable());
    auto* text = reset->getComponent<ui::Text>();
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_EQ(text->fontSize(), 44.0f);
    EXPECT_EQ(text->alignment(), (ui::TextAlignment{ui::TextAlignX::Right, ui::TextAlignY::Upper}));

    // The scroll view points into its own instance; an unknown movement name keeps the default.
    auto* scroll = made->find("ScrollView")->getComponent<ui::ScrollRect>();
    // The paths in the template start below its root object, so "ScrollView/Area" is looked up
    // from the instance, not from the scroll view that holds the reference.
    EXPECT_EQ(scroll->content(), made->find("ScrollView/Area"));
    EXPECT_EQ(scroll->viewport(), made->find("ScrollView"));
    EXPECT_FALSE(scroll->vertical());
    EXPECT_EQ(scroll->elasticity(), 0.2f);
    EXPECT_EQ(scroll->movementType(), ui::MovementType::Elastic);
    // The content is 5120 wide and centred 2560 from the viewport's left edge, so its own left
    // edge sits exactly there. That is the start of the scroll range, position 0.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NE(made->find("ScrollView")->getComponent<ui::RectMask2D>(), nullptr);

    // A copy (a list row made from a template row) keeps its layout and points at its own content.
    Object* copy = world->copy(*made->find("ScrollView"), made);
    auto* copied = copy->getComponent<ui::ScrollRect>();
    // The path is shorter here because the search starts at the copied scroll view itself. Still
    // pointing at the original's Area would fail this check.
    EXPECT_EQ(copied->content(), copy->find("Area"));
    // Area is anchored to the lower-left corner of a 2048 x 1536 parent, so its local position is
    // (2560 - 1024, 768 - 768) = (1536, 0) in both.
    EXPECT_EQ(copy->find("Area")->localPosition(), made->find("ScrollView/Area")->localPosition());
}

TEST_F(UiTemplateTest, AMovedObjectKeepsWhereCodePutIt) {
    // A dragged panel or a tween moves the object itself; the rectangle adopts the move.
    Object* panel = box("Panel", nullptr, {100, 50}, {200, 200});
    // This bypasses the rectangle, which still holds (100, 50) until the next frame.
    panel->setLocalPosition({300, 50, 0});
    frames(1);
    // With anchors and pivot at the centre, anchored and local position are the same numbers, so
    // the move carries over unchanged.
    EXPECT_EQ(panel->getComponent<ui::RectTransform>()->anchoredPosition(), (Vec2{300, 50}));
    // The layout must not pull the object back to its earlier place at x = 100.
    EXPECT_EQ(panel->localPosition().xy(), (Vec2{300, 50}));
    // Anchors at the parent's corner follow a resize of the screen.
    auto* rect = panel->getComponent<ui::RectTransform>();
    rect->setAnchorMin({1, 1});
    rect->setAnchorMax({1, 1});
    // The offset is set after the anchors because it is measured from them: 100 units in from the
    // top-right corner on each axis.
    rect->setAnchoredPosition({-100, -100});
    device::setScreenSize(2048, 768);
    frames(1);
    // The height is still 768, so a canvas unit remains half a pixel and 100 units are 50 pixels.
    // Only the width grew, and the corner moved with it to x = 2048.
    EXPECT_EQ(panel->position().xy(), (Vec2{2048 - 50, 768 - 50}));
}

}  // namespace
}  // namespace host::test
