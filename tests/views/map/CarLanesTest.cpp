/*
 * Drives a car manager over two templates and two lanes, and checks how cars are made, how they
 * leave and how many a lane may hold. The set-up builds the objects, adds the manager and steps
 * one frame, after which the lanes hold their first cars. Tests then make cars directly with
 * CreateNewCar, or date a lane's timer back so that the timed check may add one. Cars are reached
 * through handles that turn false once the car is gone, so counts take in live cars only.
 */
#include <algorithm>
#include <vector>

#include "tests/views/map/DecorationFixture.hpp"
#include "views/map/MapViewCar.hpp"
#include "views/map/MapViewCarManager.hpp"

namespace maptest {
namespace {

class CarLanesTest : public DecorationFixture {
  protected:
    void SetUp() override {
        host::Object* cars = Make("Cars");
        for (const char* name : {"Car1", "Car2"}) {
            host::Object* car = Make(name, cars, {"LeftTyre", "RightTyre"});
            // The templates are switched off, so a car that is active in a lane must have been
            // switched on when it was made.
            car->setActive(false);
        }
        top_ = Make("Top", cars);
        bottom_ = Make("Bottom", cars);
        // The manager comes last, when templates and lanes are in place; without them it makes no
        // cars, as the last test shows.
        manager_ = cars->addComponent<MapViewCarManager>();
        Frames(1);
    }
    // Counts the cars that are neither gone nor marked for destruction. The handle is tested first
    // because an empty one has no object to ask.
    static int Live(const std::vector<host::Handle<MapViewCar>>& lane) {
        int n = 0;
        for (const auto& car : lane) n += car && !car->object().destroying();
        return n;
    }
    // Lets the lane's 5 s pass, so the next check may add a car.
    void ExpireTimer(bool isTop) {
        // Dating the timer back ten seconds, twice the wait, spares stepping 300 frames, in which
        // the cars would drive on.
        const double past = world_.time().realtimeSinceStartup - 10.0;
        (isTop ? manager_->createTopCarTimer : manager_->createBottomCarTimer) = past;
    }

    host::Object* top_ = nullptr;
    host::Object* bottom_ = nullptr;
    MapViewCarManager* manager_ = nullptr;
};

TEST_F(CarLanesTest, EachLaneStartsWithTwoToFourCarsSpreadAlongItDrivingItsWay) {
    struct Lane {
        const std::vector<host::Handle<MapViewCar>>& cars;
        const host::Object* object;
        float y, scaleX;
        bool right;
    };
    // The top lane drives right, mirrored by an x scale of -1; the bottom lane drives left at
    // normal scale.
    for (const Lane& lane : {Lane{manager_->topCars, top_, 606.0f, -1.0f, true},
                             Lane{manager_->bottomCars, bottom_, 556.0f, 1.0f, false}}) {
        EXPECT_GE(lane.cars.size(), 2u);
        EXPECT_LE(lane.cars.size(), 4u);
        for (const auto& car : lane.cars) {
            ASSERT_TRUE(car);
            EXPECT_EQ(car->object().parent(), lane.object);
            EXPECT_TRUE(car->object().activeInHierarchy());
            EXPECT_EQ(car->moveRight, lane.right);
            EXPECT_FLOAT_EQ(Y(&car->object()), lane.y);
            EXPECT_FLOAT_EQ(car->object().localScale().x, lane.scaleX);
            EXPECT_GE(car->speed, 70.0f);
            EXPECT_LE(car->speed, 139.0f);
            // The first cars may stand anywhere between the two ends of the road.
            EXPECT_GE(car->curX, -3350.0f);
            EXPECT_LE(car->curX, 4200.0f);
        }
    }
    // The templates stay hidden.
    EXPECT_FALSE(top_->parent()->findChild("Car1")->activeSelf());
}

TEST_F(CarLanesTest, ACarEntersAtItsLanesStartAndGoesOnceItHasLeftTheRoad) {
    struct Case {
        bool isTop;
        float entry, beyond;
    };
    for (const Case& c : {Case{true, -3350.0f, 4200.0f}, Case{false, 4200.0f, -3350.0f}}) {
        MapViewCar* car = manager_->CreateNewCar(c.isTop, false, c.isTop ? top_ : bottom_);
        ASSERT_NE(car, nullptr);
        EXPECT_FLOAT_EQ(car->curX, c.entry);
        // The handle is taken before the step, because the plain pointer must not be used once the
        // car is destroyed.
        const host::Handle<MapViewCar> held(car);
        // Half a unit short of the far end. At 100 per second one frame covers about 1.67 units,
        // so the top car goes from 4199.5 to about 4201.2 and is past it.
        car->curX = c.beyond + (c.isTop ? -0.5f : 0.5f);
        car->speed = 100.0f;
        Frames(1);
        EXPECT_FALSE(held) << "removed once past " << c.beyond;
        const auto& lane = c.isTop ? manager_->topCars : manager_->bottomCars;
        for (const auto& other : lane) EXPECT_NE(other.get(), held.get());
    }
}

TEST_F(CarLanesTest, TyresTurnWithTheDriveTheOtherWayOnTheTopLane) {
    MapViewCar* topCar = manager_->CreateNewCar(true, false, top_);
    MapViewCar* bottomCar = manager_->CreateNewCar(false, false, bottom_);
    topCar->speed = 90.0f;
    bottomCar->speed = 90.0f;
    Frames(FramesOf(0.5));
    // A tyre turns one degree per unit driven: 90 per second for half a second gives 45. Signed is
    // needed because -45 reads back as 315.
    EXPECT_NEAR(Signed(topCar->object().findChild("LeftTyre")->localRotation()), -45.0f, 0.1f);
    EXPECT_NEAR(Signed(bottomCar->object().findChild("RightTyre")->localRotation()), 45.0f, 0.1f);
}

TEST_F(CarLanesTest, ALaneOfFiveGetsNoMoreAndOneOfFourMayGetAFifth) {
    for (bool isTop : {true, false}) {
        SCOPED_TRACE(isTop ? "top" : "bottom");
        auto& lane = isTop ? manager_->topCars : manager_->bottomCars;
        while (Live(lane) < 4) manager_->CreateNewCar(isTop, true, isTop ? top_ : bottom_);
        // One of four gets its fifth within a few chances (each 69 in 100), never a sixth.
        for (int chance = 0; chance < 40 && Live(lane) < 5; ++chance) {
            // Each check restarts the timer, so it has to be expired again before every chance.
            // The world is not stepped in these loops, so no car can leave and change the count.
            ExpireTimer(isTop);
            isTop ? manager_->CreateTopCar() : manager_->CreateBottomCar();
        }
        // Missing 40 chances in a row has odds of 0.31 to the 40th power, so a failure here is not
        // bad luck.
        EXPECT_EQ(Live(lane), 5);
        for (int chance = 0; chance < 40; ++chance) {
            ExpireTimer(isTop);
            isTop ? manager_->CreateTopCar() : manager_->CreateBottomCar();
        }
        EXPECT_EQ(Live(lane), 5);
        // The chance came and went: the timer starts again.
        EXPECT_DOUBLE_EQ(isTop ? manager_->createTopCarTimer : manager_->createBottomCarTimer,
                         world_.time().realtimeSinceStartup);
    }
}

TEST_F(CarLanesTest, OverAMinuteOfTrafficNoLaneHoldsMoreThanFiveCars) {
    int most = 0;
    // The road is 7550 units long and the fastest car, at 139 per second, needs about 54 s for it,
    // so 90 s leave time for cars to join and to leave.
    for (int i = 0; i < FramesOf(90.0); ++i) {
        Frames(1);
        most = std::max({most, Live(manager_->topCars), Live(manager_->bottomCars)});
        ASSERT_LE(Live(manager_->topCars), MapViewCarManager::TOP_MAX_CAR_NUM);
        ASSERT_LE(Live(manager_->bottomCars), MapViewCarManager::BOTTOM_MAX_CAR_NUM);
    }
    EXPECT_GE(most, 3) << "new cars came";
    // The lane object holds nothing but cars, so one dropped from the list but not destroyed would
    // make the child count larger.
    EXPECT_EQ(static_cast<int>(top_->childCount()), Live(manager_->topCars)) << "leavers are destroyed";
}

TEST_F(DecorationFixture, AManagerWithoutTemplatesOrLanesMakesNoCars) {
    host::Object* cars = Make("Cars");
    auto* manager = cars->addComponent<MapViewCarManager>();
    // Six seconds exceed the lane's 5 s wait, so the timed check also comes due with nothing to
    // copy.
    Frames(FramesOf(6.0));
    EXPECT_TRUE(manager->topCars.empty());
    EXPECT_TRUE(manager->bottomCars.empty());
}

}  // namespace
}  // namespace maptest
