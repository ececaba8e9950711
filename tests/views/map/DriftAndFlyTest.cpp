/*
 * Covers three moving decorations: clouds that drift left and come back, an item that flies to and
 * fro while it bobs, and a cable car that rides, waits and swings its pole. To test a bound, a
 * test first steps a frame, writes the component's own position just short of the bound, steps
 * again and reads what the turn did. This avoids the long ride there and makes the turn fall in a
 * known frame.
 */
#include <algorithm>
#include <vector>

#include "host/ui/rect_transform.hpp"
#include "tests/views/map/DecorationFixture.hpp"
#include "views/map/MapViewAnchor.hpp"
#include "views/map/MapViewCableCar.hpp"
#include "views/map/MapViewClound.hpp"
#include "views/map/MapViewFlyItem.hpp"

namespace maptest {
namespace {

using DriftAndFlyTest = DecorationFixture;

TEST_F(DriftAndFlyTest, CloudsStartAnywhereAndComeBackAtTheRightEdgeWithANewHeightAndSpeed) {
    host::Object* obj = Make("Clound1");
    obj->addComponent<host::ui::RectTransform>();
    auto* cloud = obj->addComponent<MapViewClound>();
    Frames(1);
    EXPECT_GE(cloud->curX, -2200.0f);
    EXPECT_LE(cloud->curX, 3020.0f);
    EXPECT_EQ(MapViewAnchor::Get(obj).x, cloud->curX);

    // Height and speed are drawn anew on each return, so several rounds check several draws.
    for (int round = 0; round < 5; ++round) {
        // At 30 per second a frame moves the cloud 0.5, so 0.1 from the left edge it crosses in
        // the next step.
        cloud->curX = -2200.0f + 0.1f;
        cloud->speed = 30.0f;
        Frames(1);
        EXPECT_FLOAT_EQ(cloud->curX, 3020.0f);
        EXPECT_GE(cloud->curY, 1200.0f);
        EXPECT_LE(cloud->curY, 1500.0f);
        EXPECT_GE(cloud->speed, 20.0f);
        EXPECT_LE(cloud->speed, 39.0f);
        EXPECT_EQ(cloud->speed, static_cast<float>(static_cast<int>(cloud->speed))) << "whole speeds";
        EXPECT_EQ(MapViewAnchor::Get(obj).y, cloud->curY);
    }
    const float before = cloud->curX;
    // Sixty frames are one second, so the distance drifted equals the speed.
    Frames(60);
    EXPECT_NEAR(cloud->curX, before - cloud->speed, 0.01f) << "drifts left at its speed";
}

TEST_F(DriftAndFlyTest, TheFlyingItemTurnsAtEachBoundMirroredWhileFlyingRight) {
    host::Object* obj = Make("Bird");
    auto* fly = obj->addComponent<MapViewFlyItem>();
    Frames(1);
    EXPECT_GE(fly->curX, -1350.0f);
    EXPECT_LE(fly->curX, 200.0f);

    // At 80 per second a frame covers 1.33 units, so from one unit away the item would overshoot;
    // it has to stop exactly on the bound.
    fly->curX = -1350.0f + 1.0f;
    fly->isMoveRight = false;
    Frames(1);
    EXPECT_FLOAT_EQ(fly->curX, -1350.0f);
    EXPECT_TRUE(fly->isMoveRight);
    EXPECT_FLOAT_EQ(obj->localScale().x, -1.0f);
    Frames(60);
    EXPECT_NEAR(fly->curX, -1350.0f + 80.0f, 0.01f);

    // The direction is not set here: the item is still flying right from the turn before.
    fly->curX = 200.0f - 1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(fly->curX, 200.0f);
    EXPECT_FALSE(fly->isMoveRight);
    EXPECT_FLOAT_EQ(obj->localScale().x, 1.0f);

    // Up and down at 20 per second between 1400 and 1440, clamped at each turn.
    fly->curY = 1400.0f + 0.1f;
    fly->isUp = false;
    Frames(1);
    EXPECT_FLOAT_EQ(fly->curY, 1400.0f);
    EXPECT_TRUE(fly->isUp);
    int frames = 0;
    // The limit of 200 makes an item that never turns fail the checks below instead of looping
    // forever. The climb of 40 at 20 per second should take 120 frames.
    while (fly->isUp && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, FramesOf(2.0), 1);
    EXPECT_FLOAT_EQ(fly->curY, 1440.0f);
    EXPECT_FLOAT_EQ(Y(obj), 1440.0f);
}

// Stands in for the cable car's layout. Pole2 hangs in Pole1 and carries the tip, Point, 50 below
// it. Body is a sibling of Pole1, so it does not inherit the swing and has to be placed at the tip
// by the component.
class CableCarTest : public DecorationFixture {
  protected:
    void SetUp() override {
        car_ = Make("CableCar");
        host::Object* pole1 = Make("Pole1", car_);
        host::Object* pole2 = Make("Pole2", pole1, {"Point"});
        pole2->findChild("Point")->setLocalPosition({0.0f, -50.0f, 0.0f});
        Make("Body", car_);
        cable_ = car_->addComponent<MapViewCableCar>();
        // As a layout is made: the components first, then the object's position.
        car_->setLocalPosition({2000.0f, 1100.0f, 0.0f});
    }
    host::Object* car_ = nullptr;
    MapViewCableCar* cable_ = nullptr;
};

TEST_F(CableCarTest, ItStartsWhereTheLayoutPutsItAndRidesRightAtFiftyASecond) {
    Frames(FramesOf(2.0));
    // 1100 was set after the component was added, so the component must read its start height
    // later than that, or it would keep the old one.
    EXPECT_FLOAT_EQ(cable_->defaultY, 1100.0f);
    // 2000 + 2 * 50 = 2100, still short of the right end at 2420, so no wait has cut into the
    // ride.
    EXPECT_NEAR(X(car_), 2100.0f, 0.05f);
    EXPECT_FLOAT_EQ(Y(car_), 1100.0f);
    // The cabin hangs below the pole's tip.
    const host::Vec3 tip = car_->find("Pole1/Pole2/Point")->position();
    const host::Vec3 cabin = car_->findChild("Body")->position();
    EXPECT_NEAR(cabin.x, tip.x + MapViewCableCar::BODY_OFFSET.x, 0.01f);
    EXPECT_NEAR(cabin.y, tip.y + MapViewCableCar::BODY_OFFSET.y, 0.01f);
}

TEST_F(CableCarTest, ItWaitsTwoToFourSecondsAtEachEndWithItsPoleStill) {
    Frames(1);
    // A frame covers 0.83 units at 50 per second, so the car reaches the end in the next step and
    // is held exactly on it.
    cable_->curX = 2420.0f - 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(cable_->curX, 2420.0f);
    EXPECT_TRUE(cable_->moveLeft);
    const float wait = cable_->waitTimer;
    EXPECT_TRUE(wait == 2.0f || wait == 3.0f || wait == 4.0f) << wait;
    const float poleAngle = car_->find("Pole1/Pole2")->localRotation();
    // One frame short of the full wait the car must still stand at the end; the three frames
    // further down carry it past the wait despite rounding.
    Frames(FramesOf(wait) - 1);
    EXPECT_FLOAT_EQ(X(car_), 2420.0f);
    EXPECT_FLOAT_EQ(car_->find("Pole1/Pole2")->localRotation(), poleAngle) << "no swing while waiting";
    Frames(3);
    EXPECT_LT(cable_->curX, 2420.0f) << "leaves leftwards";

    cable_->curX = 1440.0f + 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(cable_->curX, 1440.0f);
    EXPECT_FALSE(cable_->moveLeft);
    EXPECT_GE(cable_->waitTimer, 2.0f);
}

TEST_F(CableCarTest, ThePoleSwingsBetweenZeroAndEightDegrees) {
    float lowest = 360.0f;
    float highest = -360.0f;
    // In four seconds the car gets from 2000 to 2200, short of the end, so no wait stops the pole
    // during the measurement.
    for (int i = 0; i < FramesOf(4.0); ++i) {
        Frames(1);
        lowest = std::min(lowest, cable_->angle);
        highest = std::max(highest, cable_->angle);
        ASSERT_FLOAT_EQ(car_->find("Pole1/Pole2")->localRotation(), cable_->angle);
    }
    // Both extremes are met exactly, so the angle has to be clamped at each turn and not
    // overshoot.
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    EXPECT_FLOAT_EQ(highest, 8.0f);
}

}  // namespace
}  // namespace maptest
