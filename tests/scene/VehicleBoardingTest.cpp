// Boarding the cable car as a child does: a character carried by the finger onto its floor rides in it,
// and arrives at the other end of the line standing where it was put, inside the cabin.
#include <gtest/gtest.h>

#include "core/camera/CameraManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/physics.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/vehicles/CableCarItem.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {
namespace {

class VehicleBoardingTest : public PlaceFixture {
  protected:
    // Carries the item by a finger a unit above its foot, step by step, to put its foot at `foot`.
    void Carry(BaseItem& item, host::Vec2 foot) {
        TouchEventData touch{0};
        const host::Vec2 grip{0.0f, 1.0f};
        const host::Vec2 start = item.GetPosition().xy() + grip;
        touch.curPos = start;
        item.TouchDown(touch);
        Frame();
        for (int step = 1; step <= 30; ++step) {
            touch.curPos = start + (foot + grip - start) * (static_cast<float>(std::min(step, 20)) / 20.0f);
            item.TouchMove(touch);
            Frame();
        }
        item.TouchUp(touch);
        Frame();
    }
};

TEST_F(VehicleBoardingTest, ACharacterCarriedIntoTheCableCarArrivesWhereItWasPut) {
    host::PhysicsWorld physics(world_);
    ASSERT_TRUE(Enter(SceneType::SCENE_2));
    // The camera on the car, so that the finger can carry the character there.
    CameraManager& cameras = CameraManager::Instance();
    cameras.camera = host::Camera::main();
    cameras.cameraTrans = cameras.camera->object().handle();
    auto* car = dynamic_cast<CableCarItem*>(TheScene().GetItemByScriptType(ItemScriptTypeConst::CABLE_CAR));
    BaseItem* rider = TheScene().GetItemById("character2");
    ASSERT_TRUE(car && rider);
    cameras.SetPositionX(car->GetPosition().x - 4.0f);
    Frame();
    // A little above the cabin's floor, a little left of the car's middle.
    const host::Vec3 floor = car->platform->position();
    Carry(*rider, {floor.x - 0.5f, floor.y - 4.9f});
    Frames(60);
    ASSERT_EQ(rider->parentItem.get(), car) << "the cabin's floor takes the character";
    const host::Vec3 inCar = rider->GetPosition() - car->GetPosition();
    const std::uint32_t index = rider->Index();

    ASSERT_TRUE(car->ChangeScene());
    ASSERT_TRUE(FramesUntil([&] { return TheScene().GetMapId() == 6 && TheScene().isGameStart; }, 900));
    auto* arrived =
        dynamic_cast<CableCarItem*>(TheScene().GetItemByScriptType(ItemScriptTypeConst::CABLE_CAR));
    ASSERT_NE(arrived, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return arrived->anim == CableCarItem::Anim::None; }, 900));
    BaseItem* carried = TheScene().GetItem(index);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->parentItem.get(), arrived);
    const host::Vec3 there = carried->GetPosition() - arrived->GetPosition();
    // The pole may come to rest a little off its upright, as every rider sees.
    EXPECT_NEAR(there.x, inCar.x, 0.1f);
    EXPECT_NEAR(there.y, inCar.y, 0.05f) << "the rider stands in the cabin, not at the platform's point";
}

}  // namespace
}  // namespace scenetest
