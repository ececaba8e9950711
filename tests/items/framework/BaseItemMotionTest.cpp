// The move animation of the after-frame step: each kind of motion against its formula at several frame
// times, falls with their rebounds, landings and their sounds, and the ends of motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "tests/items/framework/MotionFixture.hpp"

namespace items_test {
namespace {

using MoveAnimType = BaseItem::MoveAnimType;

struct Row {
    float dt;
    int frames;
    float expected;
};

// A slope falling by one unit per unit to the right from height 2 at x = 0.
class SlopeItem : public BaseItem {
  public:
    float GetSlideY(host::Vec2 originalPoint, float curX) override { return 2.0f - std::fabs(curX); }
};

// Counts the ends of falls and remembers whether the landing sound came first.
class FallingItem : public BaseItem {
  public:
    void FreeFallComplete() override {
        ++completed;
        soundBefore = SoundsAndPool::Played("sound_put_down");
    }
    int completed = 0;
    bool soundBefore = false;
};

// Each row in a world of its own frame time: the motion starts on a fresh item at the origin, the frames
// run, and read gives the value to compare.
void RunTable(const char* motion, const std::vector<Row>& rows, const std::function<void(BaseItem&)>& start,
              const std::function<float(BaseItem&)>& read) {
    for (const Row& row : rows) {
        host::World world(FrameTime(row.dt));
        SoundsAndPool sounds;
        BaseItem* item = MakePlainItem(world, PlainRow());
        start(*item);
        world.run(static_cast<std::uint64_t>(row.frames));
        EXPECT_NEAR(read(*item), row.expected, 1e-4f)
            << motion << ": dt " << row.dt << ", " << row.frames << " frames";
    }
}

float X(BaseItem& item) {
    return item.GetPosition().x;
}
float Y(BaseItem& item) {
    return item.GetPosition().y;
}

TEST(ItemMotion, GlideToALocalPointEasesOutAndLandsAfterOneSecond) {
    // Each frame covers moveTime of what is left: after n frames (1 - dt)(1 - 2 dt)...(1 - n dt) is left.
    RunTable(
        "glide",
        {{0.25f, 1, 0.5f},
         {0.25f, 2, 1.25f},
         {0.1f, 5, 2.0f * (1.0f - 0.1512f)},
         {0.25f, 4, 2.0f},
         {1.0f / 60.0f, 60, 2.0f}},
        [](BaseItem& item) {
            item.MoveToLocalPosition({2.0f, 1.0f});
        },
        X);
    // The point is local to the parent.
    host::World world(FrameTime(0.25f));
    BaseItem* item = MakePlainItem(world, PlainRow());
    host::Object* shelf = world.createObject("Shelf");
    shelf->setPosition({10.0f, 5.0f, 0.0f});
    item->object().setParent(shelf, false);
    item->MoveToLocalPosition({2.0f, 1.0f});
    world.run(4);
    EXPECT_EQ(item->GetPosition().xy(), (host::Vec2{12.0f, 6.0f}));
    EXPECT_TRUE(item->IsStatic());
}

TEST(ItemMotion, GlideToATransformTakesAQuarterSecondAndFollowsIt) {
    auto toTarget = [](BaseItem& item) {
        host::Object* target = item.object().world().createObject("Hand");
        target->setPosition({4.0f, 0.0f, 0.0f});
        item.moveToTrans = target;
        item.moveAnimType = MoveAnimType::MoveToTransform;
        item.moveTime = 0.0f;
    };
    RunTable("to transform", {{0.0625f, 1, 1.0f}, {0.0625f, 2, 2.5f}, {0.0625f, 4, 4.0f}, {0.05f, 2, 2.08f}},
             toTarget, X);

    // A hand target adds the row's hold offset, and a moving target is re-read every frame.
    host::World world(FrameTime(0.0625f));
    auto row = PlainRow();
    row->holdX = 0.5f;
    row->holdY = -0.25f;
    BaseItem* item = MakePlainItem(world, row);
    toTarget(*item);
    item->moveToTransType = BaseItem::MoveToTransType::Hand;
    world.run(2);
    item->moveToTrans->setPosition({8.0f, 0.0f, 0.0f});
    world.run(2);
    EXPECT_EQ(item->GetPosition().xy(), (host::Vec2{8.5f, -0.25f}));
    EXPECT_TRUE(item->IsStatic());
    EXPECT_FALSE(item->moveToTrans);
}

TEST(ItemMotion, FallFollowsItsAcceleration) {
    auto straightDown = [](BaseItem& item) { item.FreeFall({0.0f, 3.0f}, {0.0f, 0.0f}, false); };
    // y = 3 - 15 t^2 until the ground.
    RunTable("fall down",
             {{0.125f, 1, 2.765625f}, {0.125f, 3, 0.890625f}, {0.125f, 4, 0.0f}, {0.25f, 1, 2.0625f}},
             straightDown, Y);
    // Along the line to the end point: (18, -24) per squared second from (0, 4) to (3, 0).
    auto diagonal = [](BaseItem& item) { item.FreeFall({0.0f, 4.0f}, {3.0f, 0.0f}, false); };
    RunTable("fall x", {{0.125f, 2, 0.5625f}, {0.125f, 4, 2.25f}, {0.125f, 5, 3.0f}}, diagonal, X);
    RunTable("fall y", {{0.125f, 2, 3.25f}, {0.125f, 4, 1.0f}, {0.125f, 5, 0.0f}}, diagonal, Y);
}

TEST(ItemMotion, BounceRisesOneAndAQuarterInHalfASecondAndFallsBack) {
    RunTable(
        "bounce",
        {{0.125f, 2, 0.9375f},
         {0.125f, 4, 1.25f},
         {0.125f, 6, 0.9375f},
         {0.125f, 8, 0.0f},
         {0.25f, 1, 0.9375f}},
        [](BaseItem& item) { item.StartBounce(); }, Y);
    host::World world(FrameTime(0.125f));
    SoundsAndPool sounds;
    auto* item = MakePlainItem<FallingItem>(world, PlainRow(), {1.0f, 0.0f});
    item->StartBounce();
    world.run(8);
    EXPECT_TRUE(item->IsStatic());
    EXPECT_EQ(item->GetPosition().x, 1.0f);
    // Silent, and not the end of a fall.
    EXPECT_FALSE(SoundsAndPool::Played("sound_put_down"));
    EXPECT_EQ(item->completed, 0);
}

TEST(ItemMotion, SlideFollowsTheSlopeToTheEndHeight) {
    // x = 4 t^2 along the slope y = 2 - |x|, from x = 0 down to y = 0.
    auto slide = [](bool left) {
        return [left](BaseItem& item) {
            auto* slope = MakePlainItem<SlopeItem>(item.object().world(), PlainRow("slope"), {}, "Slope");
            item.SetPosition(0.0f, 2.0f);
            item.StartSlide({0.0f, 0.0f}, left, slope);
        };
    };
    RunTable("slide right", {{0.25f, 1, 0.25f}, {0.25f, 2, 1.0f}, {0.125f, 2, 0.25f}}, slide(false), X);
    RunTable("slide right y", {{0.25f, 2, 1.0f}}, slide(false), Y);
    RunTable("slide left", {{0.25f, 2, -1.0f}}, slide(true), X);

    host::World world(FrameTime(0.25f));
    BaseItem* item = MakePlainItem(world, PlainRow());
    slide(false)(*item);
    world.run(2);
    EXPECT_EQ(item->CurMoveAnimType(), MoveAnimType::Slide);
    world.run(1);
    EXPECT_TRUE(item->IsStatic());
}

TEST(ItemMotion, SlideEndsAtTheEndHeightWithoutItsSlopeOrBelowIt) {
    host::World world(FrameTime(0.25f));
    BaseItem* item = MakePlainItem(world, PlainRow());
    item->SetPosition(0.0f, 2.0f);
    item->StartSlide({0.0f, 0.5f}, false, nullptr);
    world.run(1);
    EXPECT_TRUE(item->IsStatic());
    EXPECT_EQ(item->GetPosition().y, 0.5f);

    // Something else put the item down mid-way: the slide does not stay running for ever.
    auto* slope = MakePlainItem<SlopeItem>(world, PlainRow("slope"), {}, "Slope");
    item->SetPosition(0.0f, 2.0f);
    item->StartSlide({0.0f, 0.5f}, false, slope);
    world.run(1);
    item->SetPosition(3.0f, 0.5f);
    world.run(1);
    EXPECT_TRUE(item->IsStatic());
}

TEST(ItemMotion, FallOntoTheGroundReboundsTwiceAndStopsWithoutCompleting) {
    host::World world(FrameTime(1.0f / 240.0f));
    SoundsAndPool sounds;
    auto* item = MakePlainItem<FallingItem>(world, PlainRow(), {0.0f, 3.0f});
    item->FreeFall({0.0f, 3.0f}, {0.0f, 0.0f}, true);
    // The record takes the landing point at once.
    EXPECT_EQ(item->archiveData->y, 0.0f);

    std::vector<float> peaks;
    float lastY = 3.0f;
    bool rising = false;
    for (int frame = 0; frame < 480 && !item->IsStatic(); ++frame) {
        world.step();
        const float y = Y(*item);
        if (y > lastY) rising = true;
        if (rising && y < lastY) {
            peaks.push_back(lastY);
            rising = false;
        }
        lastY = y;
    }
    ASSERT_TRUE(item->IsStatic());
    EXPECT_EQ(Y(*item), 0.0f);
    // Each rebound rises about 0.16 of the fall before it: 0.48, then 0.08, which ends the motion.
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_NEAR(peaks[0], 0.48f, 0.02f);
    EXPECT_NEAR(peaks[1], 0.077f, 0.01f);
    EXPECT_EQ(item->reboundNum, 2);
    EXPECT_EQ(item->completed, 0);
    // Only the first landing is heard (a later one would have moved the sound's time on).
    EXPECT_NEAR(SoundsAndPool::PlayedAt("sound_put_down"), std::sqrt(0.2), 0.01);
}

TEST(ItemMotion, HopInPlaceRisesAndStops) {
    host::World world(FrameTime(1.0f / 240.0f));
    SoundsAndPool sounds;
    auto* item = MakePlainItem<FallingItem>(world, PlainRow(), {2.0f, 1.0f});
    item->FreeFall({2.0f, 1.0f}, {2.0f, 1.0f}, true);
    float top = 1.0f;
    for (int frame = 0; frame < 240 && !item->IsStatic(); ++frame) {
        world.step();
        top = std::max(top, Y(*item));
    }
    ASSERT_TRUE(item->IsStatic());
    // 3 units per second against 30: 0.15 up, and too low a fall to rebound.
    EXPECT_NEAR(top - 1.0f, 0.15f, 0.005f);
    EXPECT_EQ(item->GetPosition().xy(), (host::Vec2{2.0f, 1.0f}));
    EXPECT_TRUE(SoundsAndPool::Played("sound_put_down"));
    EXPECT_EQ(item->completed, 0);
}

TEST(ItemMotion, FallWithoutReboundCompletesOnceAfterTheLandingSound) {
    host::World world(FrameTime(0.125f));
    SoundsAndPool sounds;
    auto* item = MakePlainItem<FallingItem>(world, PlainRow(), {0.0f, 3.0f});
    item->FreeFall({0.0f, 3.0f}, {0.0f, 0.0f}, false);
    world.run(10);
    EXPECT_TRUE(item->IsStatic());
    EXPECT_EQ(item->completed, 1);
    EXPECT_TRUE(item->soundBefore);
    // The landing speed's share that water floating starts from: 30 x 0.5 s x 0.4.
    EXPECT_FLOAT_EQ(item->moveYInitV, 6.0f);
}

TEST(ItemMotion, FallIntoWaterSplashesUnlessMuted) {
    for (bool muted : {false, true}) {
        host::World world(FrameTime(0.125f));
        SoundsAndPool sounds;
        const std::string splash = std::string(PathConst::EFFECT) + "efc_water_fall";
        SoundsAndPool::Register(splash);
        auto waterRow = PlainRow("pool");
        waterRow->scriptType = ItemScriptTypeConst::WATER;
        BaseItem* water = MakePlainItem(world, waterRow, {}, "Pool");
        BaseItem* duck = MakePlainItem(world, PlainRow("duck"), {1.0f, 2.0f}, "Duck");
        duck->parentItem = water;
        duck->inWater = true;
        duck->isMuteInWater = muted;
        duck->FreeFall({1.0f, 2.0f}, {1.0f, 0.5f}, false);
        world.run(4);
        ASSERT_TRUE(duck->IsStatic());
        EXPECT_FALSE(SoundsAndPool::Played("sound_put_down")) << muted;
        EXPECT_EQ(SoundsAndPool::Played("sound_fall_into_water"), !muted);
        const std::vector<SpawnHandle> shown = GamePoolManager::Instance().pool->SpawnedInstances();
        ASSERT_EQ(shown.size(), muted ? 0u : 1u);
        if (!muted) EXPECT_EQ(shown[0]->position(), (host::Vec3{1.0f, 0.5f, -0.0004f}));
    }
}

TEST(ItemMotion, GlideToAVanishingTransformStopsWhereItIs) {
    host::World world(FrameTime(0.0625f));
    BaseItem* item = MakePlainItem(world, PlainRow());
    host::Object* hand = world.createObject("Hand");
    hand->setPosition({4.0f, 0.0f, 0.0f});
    item->moveToTrans = hand;
    item->moveAnimType = MoveAnimType::MoveToTransform;
    world.run(1);
    hand->destroyNow();
    world.run(1);
    EXPECT_TRUE(item->IsStatic());
    EXPECT_EQ(X(*item), 1.0f);
}

TEST(ItemMotion, MotionRunsOnlyInTheAfterFrameStep) {
    host::World world(FrameTime(0.125f));
    BaseItem* faller = MakePlainItem(world, PlainRow(), {0.0f, 3.0f}, "Faller");
    BaseItem* glider = MakePlainItem(world, PlainRow(), {}, "Glider");
    BaseItem* hopper = MakePlainItem(world, PlainRow(), {}, "Hopper");
    faller->FreeFall({0.0f, 3.0f}, {0.0f, 0.0f}, true);
    glider->MoveToLocalPosition({1.0f, 0.0f});
    hopper->StartBounce();
    // Starting moves nothing and leaves no timer or routine behind.
    EXPECT_EQ(Y(*faller), 3.0f);
    EXPECT_EQ(X(*glider), 0.0f);
    EXPECT_EQ(world.routineCount(), 0u);
    world.step();
    EXPECT_LT(Y(*faller), 3.0f);
    EXPECT_GT(X(*glider), 0.0f);
    EXPECT_GT(Y(*hopper), 0.0f);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST(ItemMotion, AnItemWithoutARecordRunsNoStep) {
    host::World world(FrameTime(0.125f));
    host::Object* root = world.createObject("Loose");
    world.createObject("Model", root);
    auto* item = root->addComponent<BaseItem>();
    item->MoveToLocalPosition({1.0f, 1.0f});
    item->isDrag = true;
    item->dragPosition = {3.0f, 3.0f};
    item->ZoomIn();
    world.run(4);
    EXPECT_EQ(root->position(), (host::Vec3{}));
    EXPECT_EQ(item->CurMoveAnimType(), MoveAnimType::MoveToLocalPoint);
    EXPECT_EQ(item->zoomTime, 0.0f);
}

}  // namespace
}  // namespace items_test
