// Buttons inside an item: the layer they go on, which button a finger presses, how a press shows, and the
// release that puts every button back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "host/physics/physics.hpp"
#include "items/framework/ItemButtons.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

class ItemButtonsTest : public BehaviourFixture {
  protected:
    // A button at x with "Down" and "Up"; its collider on the button itself or on a child "Hit".
    host::Object* Button(host::Object* parent, const std::string& name, float x,
                         bool colliderOnChild = false) {
        host::Object* button = Child(parent, name, {x, 0.0f});
        Child(button, "Down")->setActive(false);
        Child(button, "Up");
        host::Object* holder = colliderOnChild ? Child(button, "Hit") : button;
        holder->addComponent<host::BoxCollider>()->setSize({1.0f, 1.0f});
        if (colliderOnChild) holder->setLayer(LayerConst::ITEM_CHECK_AREA);
        return button;
    }
    static bool Down(const host::Object* button) {
        return button->findChild("Down")->activeSelf() && !button->findChild("Up")->activeSelf();
    }
    static bool Up(const host::Object* button) {
        return !button->findChild("Down")->activeSelf() && button->findChild("Up")->activeSelf();
    }
};

TEST_F(ItemButtonsTest, TheFingerPressesTheButtonWhoseColliderItHitsOnTheButtonLayer) {
    host::Object* btns = world.createObject("Btns");
    std::vector<host::Object*> made = {Button(btns, "Play", 0.0f), Button(btns, "Stop", 3.0f, true)};
    // A collider on another layer is no button.
    host::Object* other = Child(world.createObject("Other"), "Other", {6.0f, 0.0f});
    other->addComponent<host::BoxCollider>()->setSize({1.0f, 1.0f});
    ItemButtons buttons;
    buttons.InitChildren(btns);
    ASSERT_EQ(buttons.Count(), 2u);
    EXPECT_EQ(made[0]->layer(), LayerConst::ITEM_CHECK_AREA);

    struct Case {
        host::Vec2 finger;
        int pressed;
    };
    const Case cases[] = {{{0.2f, 0.1f}, 0}, {{3.0f, -0.4f}, 1}, {{1.5f, 0.0f}, -1}, {{6.0f, 0.0f}, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(buttons.Press(world, c.finger), c.pressed) << c.finger.x;
        EXPECT_EQ(buttons.Pressed(), c.pressed);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Down(made[i]), i == c.pressed) << "button " << i << " at " << c.finger.x;
        }
        buttons.Release();
        EXPECT_EQ(buttons.Pressed(), -1);
        for (host::Object* button : made) EXPECT_TRUE(Up(button));
    }
}

TEST_F(ItemButtonsTest, AnotherLayerAMissingButtonAndAWorldWithoutPhysics) {
    host::Object* btns = world.createObject("Btns");
    host::Object* shutter = Button(btns, "Shutter", 0.0f);
    ItemButtons buttons;
    // A missing button keeps its number.
    buttons.Init({nullptr, shutter}, LayerConst::CAMERA_CULL);
    EXPECT_EQ(shutter->layer(), LayerConst::CAMERA_CULL);
    EXPECT_EQ(buttons.Press(world, {0.0f, 0.0f}), 1);
    buttons.Release();
    EXPECT_TRUE(Up(shutter));
    ItemButtons::ShowDown(nullptr, true);

    host::World bare;
    EXPECT_EQ(ItemButtons::HitAt(bare, {0.0f, 0.0f}, LayerConst::CAMERA_CULL), nullptr);
    EXPECT_EQ(buttons.Press(bare, {0.0f, 0.0f}), -1);
}

}  // namespace
}  // namespace items_test
