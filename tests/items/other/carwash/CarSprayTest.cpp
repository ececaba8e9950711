// The car spray: the zone under it blends to the spray's colour over three seconds from the colour it
// showed when the spray arrived ("Color3" from part 2's), a new zone restarts the blend, a release ends it;
// and the waxing machine's shake while held.
#include <gtest/gtest.h>

#include <cmath>

#include "items/other/carwash/CarSprayItem.hpp"
#include "items/other/carwash/WaxingMachineItem.hpp"
#include "tests/items/other/carwash/CarFixture.hpp"

namespace items_test {
namespace {

constexpr Color32 GREEN{60, 200, 90, 255};
// Frames of 0.02 s.
constexpr int THREE_SECONDS = 150;

class CarSpray : public Cars {
  protected:
    CarSprayItem* Spray() {
        auto row = Row("spray");
        row->scriptType = ItemScriptTypeConst::CAR_SPARY;
        row->canDrag = true;
        row->canFlip = false;
        row->color = GREEN;
        host::Object* root = MakeModel("Spray");
        // The spray's box lies 1.5 to its left and 1.17 above it: over the zone at the origin.
        root->setPosition({1.5f, -1.17f, 0.0f});
        touch.curPos = {1.5f, -1.17f};
        auto* spray = Add(Build<CarSprayItem>(root, row));
        spray->TouchDown(touch);
        return spray;
    }
    // Only that zone of the car lies under the spray.
    static void Under(CarItem* car, const host::Handle<host::Transform>& zone) {
        float away = 20.0f;
        for (host::Transform* each : {car->color1.get(), car->color2.get(), car->color3.get()}) {
            each->setLocalX(each == zone.get() ? 0.0f : (away += 20.0f));
        }
    }
};

TEST_F(CarSpray, TheZoneUnderTheSprayBlendsToItsColourInThreeSecondsAndStops) {
    CarItem* car = Car(true, 3, 3);
    Under(car, car->color1);
    CarSprayItem* spray = Spray();
    Frames(THREE_SECONDS / 2);
    const Color32 half = Colour(car->color1.get());
    EXPECT_NEAR(half.r, (RED.r + GREEN.r) / 2, 2);
    EXPECT_NEAR(half.g, (RED.g + GREEN.g) / 2, 2);
    EXPECT_EQ(Colour(car->color2.get()), BLUE);
    Frames(THREE_SECONDS / 2 + 2);
    EXPECT_EQ(Colour(car->color1.get()), GREEN);
    EXPECT_EQ(spray->targetItem.get(), car);

    // Held on past the blend: the part is left alone.
    car->SetColor1(RED);
    Frames(5);
    EXPECT_EQ(Colour(car->color1.get()), RED);
    spray->TouchUp(touch);
    EXPECT_FALSE(spray->targetObject);
}

TEST_F(CarSpray, EveryNewZoneRestartsTheBlendFromItsOwnPartsColour) {
    CarItem* car = Car(true, 3, 3);
    Under(car, car->color1);
    CarSprayItem* spray = Spray();
    Frames(50);
    EXPECT_EQ(spray->originalColor, RED);
    for (const auto* zone : {&car->color3, &car->color2}) {
        car->SetColor2(BLUE);
        Under(car, *zone);
        Frames(2);
        // Part 2's colour, not white, for both of its zones.
        EXPECT_EQ(spray->originalColor, BLUE);
        EXPECT_LE(spray->stayTime, 0.05f);
        const Color32 now = Colour(car->color2.get());
        EXPECT_NEAR(now.r, BLUE.r, 4);
        EXPECT_NEAR(now.g, BLUE.g, 4);
    }
    Frames(THREE_SECONDS + 2);
    EXPECT_EQ(Colour(car->color2.get()), GREEN);

    // Back to a zone blended before: from that zone's colour again.
    const Color32 partOne = Colour(car->color1.get());
    Under(car, car->color1);
    Frames(1);
    EXPECT_EQ(spray->originalColor, partOne);

    // Off every zone: the target goes.
    car->color1->setLocalX(60.0f);
    Frames(1);
    EXPECT_FALSE(spray->targetItem);
}

TEST_F(CarSpray, TheWaxingMachineShakesWithinItsRangeWhileHeldAndSettlesOnRelease) {
    host::Object* root = MakeModel("Wax");
    root->findChild("Model")->setLocalPosition({0.3f, 0.5f, 0.0f});
    auto row = Row("wax");
    row->canDrag = true;
    auto* wax = Add(Build<WaxingMachineItem>(root, row));
    touch.curPos = {0.0f, 0.0f};
    wax->TouchDown(touch);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const host::Vec3 at = wax->model->localPosition() - wax->originalPos;
        EXPECT_LE(std::abs(at.x), WaxingMachineItem::SHAKE + 1e-5f);
        EXPECT_LE(std::abs(at.y), WaxingMachineItem::SHAKE + 1e-5f);
        moved = moved || at.x != 0.0f;
    }
    EXPECT_TRUE(moved);
    wax->TouchUp(touch);
    EXPECT_EQ(wax->anim, WaxingMachineItem::Anim::Static);
    EXPECT_FLOAT_EQ(wax->model->localPosition().x, 0.3f);
    EXPECT_FLOAT_EQ(wax->model->localPosition().y, 0.5f);
}

}  // namespace
}  // namespace items_test
