// The drag animations of the after-frame step against their formulas at several frame times: finger
// follow, pick-up zoom and lift, the turn the short way round and the model offset of a lying item.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/items/framework/MotionFixture.hpp"

namespace items_test {
namespace {

struct Row {
    float dt;
    int frames;
    float expected;
};

// Each row in a world of its own frame time, on a fresh item made from the row that configure gives.
void RunTable(const char* motion, const std::vector<Row>& rows,
              const std::function<void(ItemData&)>& configure, const std::function<void(BaseItem&)>& start,
              const std::function<float(BaseItem&)>& read) {
    for (const Row& row : rows) {
        host::World world(FrameTime(row.dt));
        auto data = PlainRow();
        configure(*data);
        BaseItem* item = MakePlainItem(world, data);
        start(*item);
        world.run(static_cast<std::uint64_t>(row.frames));
        EXPECT_NEAR(read(*item), row.expected, 1e-4f)
            << motion << ": dt " << row.dt << ", " << row.frames << " frames";
    }
}

void PlainConfig(ItemData&) {}

// Angular distance, so 359.99 reads as 0.01 from 0.
float AngleFrom(float angle, float expected) {
    const float d = std::fmod(std::fabs(angle - expected), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(ItemDragAnim, FollowsTheFingerNearerThanEveryEarlierDrag) {
    auto drag = [](BaseItem& item) {
        item.isDrag = true;
        item.dragIndex = 7;
        item.dragPosition = {2.0f, 0.0f};
        item.dragDifVal = {0.0f, 1.0f};
    };
    // 20 dt of the way each frame, capped at all of it.
    RunTable("follow x", {{0.025f, 1, 1.0f}, {0.025f, 2, 1.5f}, {0.05f, 1, 2.0f}, {0.1f, 1, 2.0f}},
             PlainConfig, drag, [](BaseItem& item) { return item.GetPosition().x; });
    RunTable("follow y", {{0.025f, 1, 0.5f}}, PlainConfig, drag,
             [](BaseItem& item) { return item.GetPosition().y; });
    RunTable("follow z", {{0.025f, 1, -5.007f}}, PlainConfig, drag,
             [](BaseItem& item) { return item.GetPosition().z; });
}

TEST(ItemDragAnim, FollowStopsOverTheStorageBoxAndUnderAParent) {
    host::World world(FrameTime(0.05f));
    BaseItem* item = MakePlainItem(world, PlainRow());
    BaseItem* holder = MakePlainItem(world, PlainRow("holder"), {}, "Holder");
    item->isDrag = true;
    item->dragPosition = {2.0f, 2.0f};
    item->isInSBArea = true;
    world.run(1);
    EXPECT_EQ(item->GetPosition(), (host::Vec3{}));
    item->isInSBArea = false;
    item->parentItem = holder;
    world.run(1);
    EXPECT_EQ(item->GetPosition(), (host::Vec3{}));
}

TEST(ItemDragAnim, DragIndexWrapsAfterOneHundred) {
    BaseItem::globalDragIndex = 98;
    EXPECT_EQ(BaseItem::GenarateDragIndex(), 99);
    EXPECT_EQ(BaseItem::GenarateDragIndex(), 100);
    EXPECT_EQ(BaseItem::GenarateDragIndex(), 1);
}

TEST(ItemDragAnim, ZoomGrowsByTwelvePercentInFourteenHundredths) {
    auto scaleTwo = [](ItemData& row) { row.scale = 2.0f; };
    auto scaleX = [](BaseItem& item) { return item.GetLocalScale().x; };
    RunTable(
        "zoom in",
        {{0.07f, 1, 2.12f},
         {0.07f, 2, 2.24f},
         {0.07f, 5, 2.24f},
         {0.0625f, 1, 2.0f * (1.0f + 0.12f * 0.0625f / 0.14f)}},
        scaleTwo, [](BaseItem& item) { item.ZoomIn(); }, scaleX);
    // Reversed half-way, the zoom goes back from where it was: at the row's scale 0.07 s later.
    host::World world(FrameTime(0.035f));
    auto row = PlainRow();
    row->scale = 2.0f;
    BaseItem* item = MakePlainItem(world, row);
    item->ZoomIn();
    world.run(2);
    EXPECT_NEAR(item->GetLocalScale().x, 2.12f, 1e-4f);
    item->ZoomOut();
    world.run(2);
    EXPECT_NEAR(item->GetLocalScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(item->zoomAnimType, BaseItem::ZoomAnimType::Static);
    // A back-facing item keeps its mirrored scale while it zooms.
    item->archiveData->dirX = -1;
    item->ZoomIn();
    world.run(1);
    EXPECT_LT(item->GetLocalScale().x, 0.0f);
}

TEST(ItemDragAnim, LiftReachesTheDragOffsetInTwoTenths) {
    auto offsets = [](ItemData& row) {
        row.dragX = 1.0f;
        row.dragY = 0.5f;
    };
    auto pickUp = [](BaseItem& item) {
        item.originalDifValX = 0.4f;
        item.originalDifValY = 0.3f;
        item.MoveUp();
    };
    // The pick-up offset in x shrinks towards 0 as the drag offset grows; y keeps it.
    RunTable("lift x", {{0.1f, 1, 0.7f}, {0.1f, 2, 1.0f}, {0.05f, 1, 0.55f}, {0.1f, 4, 1.0f}}, offsets,
             pickUp, [](BaseItem& item) { return item.dragDifVal.x; });
    RunTable("lift y", {{0.1f, 1, 0.55f}, {0.1f, 2, 0.8f}}, offsets, pickUp,
             [](BaseItem& item) { return item.dragDifVal.y; });
}

TEST(ItemDragAnim, NoLiftWithoutAnOffsetToGoTo) {
    host::World world(FrameTime(0.1f));
    auto row = PlainRow();
    row->dragX = -1.0f;
    BaseItem* item = MakePlainItem(world, row);
    item->originalDifValY = 0.3f;
    item->MoveUp();
    EXPECT_EQ(item->dragMoveAnimType, BaseItem::DragMoveAnimType::Static);
    world.run(2);
    EXPECT_EQ(item->dragDifVal, (host::Vec2{}));
}

TEST(ItemDragAnim, TurnsTheShortWayRoundAndReadsBackInZeroTo360) {
    auto from350 = [](BaseItem& item) {
        item.SetLocalRotation(0.0f, 0.0f, 350.0f);
        item.RotateToAngle(10.0f);
    };
    auto angle = [](BaseItem& item) { return item.GetLocalRotation().z; };
    // Half of what is left each frame at 0.05 s: 350 -> 360 -> 365 -> 367.5, read back as 0, 5, 7.5.
    for (const Row& row :
         std::vector<Row>{{0.05f, 1, 0.0f}, {0.05f, 2, 5.0f}, {0.05f, 3, 7.5f}, {0.1f, 2, 10.0f}}) {
        host::World world(FrameTime(row.dt));
        BaseItem* item = MakePlainItem(world, PlainRow());
        from350(*item);
        for (int frame = 0; frame < row.frames; ++frame) {
            world.step();
            const float now = angle(*item);
            EXPECT_TRUE(now >= 0.0f && now < 360.0f) << now;
            // Through 0, never near 180.
            EXPECT_LE(AngleFrom(now, 0.0f), 10.01f) << now;
        }
        EXPECT_LT(AngleFrom(angle(*item), row.expected), 1e-3f)
            << "dt " << row.dt << ", " << row.frames << " frames";
    }
    // Within 0.4 degrees the turn snaps to its end and stops.
    host::World world(FrameTime(0.05f));
    BaseItem* item = MakePlainItem(world, PlainRow());
    from350(*item);
    world.run(30);
    EXPECT_EQ(item->rotateAnimType, BaseItem::RotateAnimType::Static);
    EXPECT_FLOAT_EQ(item->curAngle, 10.0f);
    EXPECT_NEAR(angle(*item), 10.0f, 1e-4f);
    // Nothing to do when already there.
    item->RotateToAngle(10.0f);
    EXPECT_EQ(item->rotateAnimType, BaseItem::RotateAnimType::Static);
}

TEST(ItemDragAnim, ALyingItemTurnsAboutTheEndOfItsCollider) {
    // Collider 2 wide, offset 0.1: turned past 60 degrees the model moves to 2 x 0.5 - 0.1 (left) or
    // -2 x 0.5 - 0.1 (right), at 4 units per second.
    auto angled = [](int angle) { return [angle](ItemData& row) { row.dragAngle = angle; }; };
    auto pickUp = [](BaseItem& item) {
        item.coll->setSize({2.0f, 1.0f});
        item.coll->setOffset({0.1f, 0.0f});
        item.PlayDragRotateAnim(false);
    };
    auto modelX = [](BaseItem& item) { return item.model->localPosition().x; };
    RunTable("offset left", {{0.05f, 1, 0.2f}, {0.05f, 4, 0.8f}, {0.05f, 5, 0.9f}, {0.05f, 10, 0.9f}},
             angled(90), pickUp, modelX);
    RunTable("offset right", {{0.25f, 1, -1.0f}, {0.25f, 2, -1.1f}}, angled(-90), pickUp, modelX);
    RunTable("upright", {{0.25f, 2, 0.0f}}, angled(60), pickUp, modelX);

    // Turned back to rest, the model returns to where Init found it.
    host::World world(FrameTime(0.25f));
    BaseItem* item = MakePlainItem(world, PlainRow());
    pickUp(*item);
    item->targetModelOffsetX = 0.9f;
    world.run(1);
    item->PlayDragRotateAnim(true);
    world.run(2);
    EXPECT_EQ(item->model->localPosition().x, 0.0f);
}

TEST(ItemDragAnim, WithoutAColliderTheTurnDoesNotShiftThePicture) {
    host::World world(FrameTime(0.25f));
    host::Object* root = world.createObject("Item");
    world.createObject("Model", root);
    auto* item = root->addComponent<BaseItem>();
    auto row = PlainRow();
    row->dragAngle = 90;
    auto record = std::make_shared<ItemArchiveData>();
    record->itemData = row;
    record->dirX = 1;
    item->Init(record);
    ASSERT_FALSE(item->coll);
    item->PlayDragRotateAnim(false);
    world.run(8);
    EXPECT_EQ(item->model->localPosition().x, 0.0f);
    EXPECT_NEAR(item->GetLocalRotation().z, 90.0f, 1e-3f);
}

TEST(ItemDragAnim, ResetAngleTurnsAtOnceWithItsModelOffset) {
    host::World world(FrameTime(0.25f));
    auto row = PlainRow();
    row->normalAngle = 90;
    BaseItem* item = MakePlainItem(world, row);
    item->coll->setSize({2.0f, 1.0f});
    item->model->setLocalY(0.3f);
    item->ResetAngle();
    EXPECT_NEAR(item->GetLocalRotation().z, 90.0f, 1e-4f);
    // x at once, y left as it is.
    EXPECT_EQ(item->model->localPosition().x, 1.0f);
    EXPECT_EQ(item->model->localPosition().y, 0.3f);
    EXPECT_EQ(item->curModelOffsetX, 1.0f);
}

}  // namespace
}  // namespace items_test
