// The facing and scale rule, flipping and the collider switches.
#include <gtest/gtest.h>

#include "items/framework/BaseItem.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

using BaseItemFacing = ItemFixture;

// The size of x is kept and its sign comes from dirX: with dirX 1 a start of -2 becomes 2, with
// dirX -1 a start of 2 becomes -2.
TEST_F(BaseItemFacing, WithoutAParentTheFacingAloneGivesTheSign) {
    struct Case {
        int dirX;
        float startX;
        float expectedX;
    };
    for (const Case& c :
         {Case{1, 2.0f, 2.0f}, Case{1, -2.0f, 2.0f}, Case{-1, 2.0f, -2.0f}, Case{-1, -2.0f, -2.0f}}) {
        BaseItem* item = MakeItem("Item");
        item->archiveData->dirX = c.dirX;
        item->object().setLocalScale({c.startX, 1.5f, 1.0f});
        // Applying the rule again and again never flips the item back and forth.
        for (int i = 0; i < 3; ++i) {
            item->ResetLocalScale();
            EXPECT_FLOAT_EQ(item->GetLocalScale().x, c.expectedX) << c.dirX << " " << c.startX << " #" << i;
        }
        // The rule touches x alone; the height set above has to survive it.
        EXPECT_FLOAT_EQ(item->GetLocalScale().y, 1.5f);
    }
}

// The sign is chosen for the world, not for the parent. With the shelf at -1 and dirX 1 the local
// x has to be -1, since -1 * -1 = 1 faces front.
TEST_F(BaseItemFacing, AnItemFacesItsOwnWayInsideAMirroredParent) {
    host::Object* shelf = world.createObject("Shelf");
    for (float shelfX : {1.0f, -1.0f}) {
        shelf->setLocalScale({shelfX, 1.0f, 1.0f});
        for (int dirX : {1, -1}) {
            BaseItem* item = MakeItem("Item", 0.0f, shelf);
            item->archiveData->dirX = dirX;
            // The scale is passed in positive every time, so a mirrored local x can come only from
            // SetLocalScale.
            item->SetLocalScale(host::Vec3{1.0f, 1.0f, 1.0f});
            const float worldX = item->object().lossyScale().x;
            EXPECT_EQ(worldX > 0.0f, dirX > 0) << shelfX << " " << dirX;
        }
    }
}

TEST_F(BaseItemFacing, AHandPutItemKeepsAPositiveScale) {
    host::Object* hand = world.createObject("Hand");
    hand->setLocalScale({-1.0f, 1.0f, 1.0f});
    BaseItem* bandage = MakeItem("Bandage", 0.0f, hand);
    bandage->archiveData->dirX = -1;
    // Set directly instead of through AttachItem, and before the scale is applied, because
    // SetLocalScale is what is checked: -0.5 goes in and 0.5 comes out.
    bandage->attachType = BaseItem::AttachType::PutRightHand;
    bandage->SetLocalScale(host::Vec3{-0.5f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(bandage->GetLocalScale().x, 0.5f);
}

TEST_F(BaseItemFacing, FlipTurnsTheItemAndItsChildrenOnlyOnAChange) {
    BaseItem* cart = MakeItem("Cart");
    BaseItem* box = MakeItem("Box", 0.0f, &cart->object());
    cart->AttachItem(box, DepthType::Front, BaseItem::AttachType::None, false);
    // A child turned by hand shows whether the flip re-scaled it.
    box->object().setLocalScale({-3.0f, 1.0f, 1.0f});
    // The cart already faces front, so this call changes nothing. Had it run the scale rule on the
    // box, the hand-set -3 would have become 3 inside the unturned cart.
    cart->FlipHorizontal(true);
    EXPECT_FLOAT_EQ(box->GetLocalScale().x, -3.0f);
    EXPECT_EQ(cart->archiveData->dirX, 1);

    // Now dirX changes, so the cart mirrors to -1. The box still has dirX 1 and needs a local x of
    // -3, as -3 * -1 = 3 in the world.
    cart->FlipHorizontal(false);
    EXPECT_EQ(cart->archiveData->dirX, -1);
    EXPECT_FLOAT_EQ(cart->GetLocalScale().x, -1.0f);
    // The box keeps facing front in the world inside the turned cart.
    EXPECT_FLOAT_EQ(box->GetLocalScale().x, -3.0f);
    EXPECT_GT(box->object().lossyScale().x, 0.0f);
}

TEST_F(BaseItemFacing, ColliderSwitchesReachPlatformsAndChildren) {
    auto row = Row();
    row->canPlaceTypes = std::vector<int>{6666};
    // The model gets a child named "Platform", which the item exposes as platforms[0]; its
    // collider is separate from the table's own.
    BaseItem* table = MakeItem("Table", Record(row), ModelSpec{false, false, {"Platform"}});
    BaseItem* plate = MakeItem("Plate");
    table->AttachItem(plate, DepthType::Front, BaseItem::AttachType::Place, false);
    // One call has to reach three colliders: the table's, its platform's and that of the plate
    // attached to it.
    table->SetAllCollidersEnabled(false);
    EXPECT_FALSE(table->coll->enabled());
    EXPECT_FALSE(table->platforms[0]->getComponent<host::BoxCollider>()->enabled());
    EXPECT_FALSE(plate->coll->enabled());
    table->SetCollilderTriggerEnabled(true);
    EXPECT_TRUE(table->coll->isTrigger());
    // This switches the platform's whole object off, so activeSelf is checked here and not the
    // collider's enabled flag.
    table->SetPlatformEnabled(false);
    EXPECT_FALSE(table->platforms[0]->activeSelf());
}

TEST_F(BaseItemFacing, AlphaKeepsTheModelsColour) {
    BaseItem* item = MakeItem("Item");
    auto* sprite = item->model->getComponent<host::SpriteRenderer>();
    // The three channels differ, so a channel that was overwritten or swapped would show in the
    // check on green.
    sprite->setColor32({10, 20, 30, 255});
    item->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
    EXPECT_EQ(sprite->color32().g, 20);
    // The body colour is read from the item's row, so fading the sprite leaves it as it was.
    EXPECT_EQ(item->GetBodyColor(), item->itemData()->bodyColor);
}

}  // namespace
}  // namespace items_test
