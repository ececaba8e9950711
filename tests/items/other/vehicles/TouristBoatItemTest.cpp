// The tourist boat: a tap sails it 19 units out to the left in 38 s and the next one back, facing the way
// it goes; it bobs meanwhile; it is saved at its berth with where it was, and a boat saved out at the end
// comes back there without drifting.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/vehicles/TouristBoatItem.hpp"
#include "tests/items/other/vehicles/VehicleFixture.hpp"

namespace items_test {
namespace {

class TouristBoats : public VehicleFixture {
  protected:
    TouristBoatItem* Berth(float x, int state) {
        host::Object* root = MakeModel("Boat");
        root->setPosition({x, 1.5f, 0.0f});
        auto* boat = root->addComponent<TouristBoatItem>();
        auto record = Record(Row("boat"), 1.5f);
        record->x = x;
        record->state = state;
        boat->Init(record);
        boat->ResetState();
        return boat;
    }
    static JsonValue Saved(TouristBoatItem* boat) {
        JsonValue saved = JsonValue::MakeObject();
        boat->PackData(saved);
        return saved;
    }
};

TEST_F(TouristBoats, ATapSailsItOutToTheLeftAndTheNextOneBack) {
    TouristBoatItem* boat = Berth(30.0f, 0);
    boat->QuicklyTouch(touch);
    EXPECT_TRUE(boat->isMoving);
    EXPECT_EQ(boat->point, TouristBoatItem::Point::End);
    EXPECT_EQ(boat->archiveData->dirX, 1);
    Run(10.0f);
    EXPECT_NEAR(boat->GetPosition().x, 25.0f, 0.02f) << "half a unit a second";
    // Ignored on the way.
    boat->QuicklyTouch(touch);
    EXPECT_EQ(boat->point, TouristBoatItem::Point::End);
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 1500; ++i) {
        Frames(1);
        lowest = std::min(lowest, boat->model->localPosition().y);
        highest = std::max(highest, boat->model->localPosition().y);
    }
    EXPECT_NEAR(boat->GetPosition().x, 11.0f, 1e-4) << "it stops exactly at the end";
    EXPECT_FALSE(boat->isMoving);
    EXPECT_NEAR(lowest, -0.1f, 0.01f) << "it bobs";
    EXPECT_NEAR(highest, 0.1f, 0.01f);

    boat->QuicklyTouch(touch);
    EXPECT_EQ(boat->point, TouristBoatItem::Point::Origin);
    EXPECT_EQ(boat->archiveData->dirX, -1) << "sailing back it faces right";
    Run(38.1f);
    EXPECT_NEAR(boat->GetPosition().x, 30.0f, 1e-4);
}

TEST_F(TouristBoats, ABoatSavedAtTheEndComesBackThereWithoutDrifting) {
    TouristBoatItem* boat = Berth(30.0f, 0);
    boat->QuicklyTouch(touch);
    Run(39.0f);
    const JsonValue saved = Saved(boat);
    EXPECT_EQ(saved.Find(AttributeName::X)->StringValue(), "30.00000") << "its berth";
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt(), 1);
    EXPECT_EQ(saved.Find(AttributeName::PLACE_X)->StringValue(), "30.00000");

    // Read back as the record gives it, reloaded twice.
    for (int reload = 0; reload < 2; ++reload) {
        SCOPED_TRACE(reload);
        TouristBoatItem* again = Berth(30.0f, 1);
        EXPECT_NEAR(again->GetPosition().x, 11.0f, 1e-4);
        EXPECT_NEAR(again->originalX, 30.0f, 1e-4);
        EXPECT_EQ(Saved(again).Find(AttributeName::X)->StringValue(), "30.00000");
        again->QuicklyTouch(touch);
        EXPECT_EQ(again->point, TouristBoatItem::Point::Origin) << "a tap at the end sails it home";
    }
}

}  // namespace
}  // namespace items_test
