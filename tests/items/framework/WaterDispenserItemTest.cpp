// The tap's stream runs exactly while a cup stands under its outlet, a cup that goes without leaving
// included; the bottle's pouring drops take its colour unless it is white.
#include <gtest/gtest.h>

#include "core/constants/LayerConst.hpp"
#include "core/constants/PathConst.hpp"
#include "host/anim/particle_system.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/WaterBottleItem.hpp"
#include "items/framework/WaterDispenserItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Builds taps, cups and bottles from item rows and checks what switches the water on and off and
// what colours the pouring drops. The tap tests call AddTargetItem and RemoveTargetItem themselves
// instead of moving cups through the outlet's zone, then read the active flag of the water object.
// The bottle test follows one drag from TouchDown through PlayDragEffect to TouchUp, with its
// effect registered beforehand.
class WaterItems : public BehaviourFixture {
  protected:
    // The outlet with its trigger box and the water sprite hang under the model before Build runs,
    // so that the item can pick them up as its waterOutlet, water and waterSprite.
    WaterDispenserItem* Tap() {
        auto row = Row("5001");
        row->bodyColor = {40, 120, 250, 255};
        host::Object* root = MakeModel("Tap");
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "WaterOutlet")->addComponent<host::BoxCollider>()->setTrigger(true);
        Child(modelObject, "Water")->addComponent<host::SpriteRenderer>();
        return Build<WaterDispenserItem>(root, row);
    }

    static bool Running(WaterDispenserItem* tap) { return tap->water->activeSelf(); }
};

TEST_F(WaterItems, TheOutletIsAWaterZoneOfTheTapAndTheStreamHasTheLiquidColour) {
    WaterDispenserItem* tap = Tap();
    host::Transform* outlet = tap->waterOutlet.get();
    ASSERT_NE(outlet, nullptr);
    EXPECT_EQ(outlet->layer(), LayerConst::ITEM_COMPONENT);
    auto* zone = outlet->getComponent<ItemComponentTrigger>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->type, ItemComponentTrigger::Type::WaterOutlet);
    EXPECT_EQ(zone->owner.get(), tap);
    // The zone carries only its type and its owner; no enter callback is set on it.
    EXPECT_FALSE(zone->OnEnterCollision);
    EXPECT_EQ(tap->waterSprite->color32(), (host::Color32{40, 120, 250, 255}));
    EXPECT_FALSE(Running(tap));
}

TEST_F(WaterItems, TheStreamRunsWhileAnyCupIsUnderTheOutlet) {
    WaterDispenserItem* tap = Tap();
    BaseItem* red = MakeItem("Red cup");
    BaseItem* blue = MakeItem("Blue cup");

    tap->AddTargetItem(red);
    // The same cup reported twice must be held once. With two entries for it, a single removal
    // would leave one behind and the water would go on running.
    tap->AddTargetItem(red);
    EXPECT_TRUE(Running(tap));
    EXPECT_EQ(tap->targetItems.size(), 1u);
    tap->AddTargetItem(blue);
    tap->RemoveTargetItem(red);
    // One of two cups has left, so the list still holds the blue one and the stream must not stop
    // yet.
    EXPECT_TRUE(Running(tap));
    // A cup that was never there changes nothing.
    tap->RemoveTargetItem(red);
    EXPECT_TRUE(Running(tap));
    tap->RemoveTargetItem(blue);
    EXPECT_FALSE(Running(tap));

    // A cup removed from the place under the outlet never reports leaving: the tap stops by itself.
    tap->AddTargetItem(blue);
    // No RemoveTargetItem follows. The tap has to drop the dead entry in its own frame updates,
    // which is why frames run before the checks.
    blue->DestroySelf();
    Frames(2);
    EXPECT_FALSE(Running(tap));
    EXPECT_TRUE(tap->targetItems.empty());
}

TEST_F(WaterItems, TheBottlesDropsTakeItsColourUnlessItIsWhite) {
    for (const Color32 colour : {Color32{200, 100, 50, 255}, Color32{255, 255, 255, 255}}) {
        // An effect of its own each: a pooled instance keeps the colours its last bottle gave it.
        const std::string effect = "efc_pour" + std::to_string(colour.g);
        // The green parts 100 and 255 give "efc_pour100" and "efc_pour255", each registered before
        // its bottle asks for it.
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + effect);
        auto row = Row("5002");
        row->canDrag = true;
        row->dragEfc = effect;
        row->color = colour;
        host::Object* root = MakeModel("Bottle");
        host::Object* anchor = Child(root->findChild("Model"), "DragEfc");
        // The anchor starts inactive, so its flag after TouchDown can only come from the bottle.
        anchor->setActive(false);
        auto* bottle = Build<WaterBottleItem>(root, row);

        bottle->TouchDown(touch);
        EXPECT_TRUE(anchor->activeSelf());
        bottle->PlayDragEffect(-0.0004f, 0);
        host::Transform* efc = bottle->dragEfc.get();
        ASSERT_NE(efc, nullptr);
        const host::ParticleSettings& drops = efc->getComponent<host::ParticleSystem>()->settings();
        // For white the two start colours must still hold the default host::Color{}.
        if (colour.r == 255) {
            EXPECT_EQ(drops.startColorA, host::Color{});
            EXPECT_EQ(drops.startColorB, host::Color{});
        } else {
            // The first start colour is the bottle's darkened to 0.8: red 200 gives 0.8 * 200 /
            // 255 = 0.627 and blue 50 gives 0.157. Alpha is not darkened, and the second start
            // colour is the full one.
            EXPECT_NEAR(drops.startColorA.r, 0.8f * 200 / 255, 1e-5f);
            EXPECT_NEAR(drops.startColorA.b, 0.8f * 50 / 255, 1e-5f);
            EXPECT_FLOAT_EQ(drops.startColorA.a, 1.0f);
            EXPECT_EQ(drops.startColorB.toColor32(), (host::Color32{200, 100, 50, 255}));
        }
        bottle->TouchUp(touch);
        EXPECT_FALSE(anchor->activeSelf());
        // The bottle is destroyed and the world stepped before the next pass builds another from
        // the same row id.
        bottle->DestroySelf();
        world.step();
    }
}

}  // namespace
}  // namespace items_test
