// A world whose bodies all sleep skips its steps; every change that can move a body must wake it again.
#include <string>

#include "tests/host/physics/physics_fixture.hpp"

namespace host::test {
namespace {

class SettledWorld : public PhysicsTest {
  protected:
    void SetUp() override {
        ground = still("Ground", {0.0f, -1.0f}, {10.0f, 0.2f});
        box = dropBox("Box", {0.0f, 0.0f});
        frames(200);
        ASSERT_TRUE(physics.settled());
        restingY = box->position().y;
    }

  public:
    Object* dropBox(const std::string& name, Vec2 at) {
        Object* object = world.createObject(name);
        object->setPosition({at.x, at.y, 0.0f});
        object->setLayer(9);
        object->addComponent<Rigidbody>(BodyType::Dynamic);
        object->addComponent<BoxCollider>()->setSize({0.5f, 0.5f});
        return object;
    }

  protected:
    Object* ground = nullptr;
    Object* box = nullptr;
    float restingY = 0.0f;
};

TEST_F(SettledWorld, RestsWithoutSteppingUntilSomethingChanges) {
    EXPECT_NEAR(restingY, -1.0f + 0.1f + 0.25f, 0.02f);
    frames(50);
    EXPECT_TRUE(physics.settled());
    EXPECT_EQ(box->position().y, restingY);
}

// A button that wiggles far from any body, or a trigger zone that moves, cannot move a body.
TEST_F(SettledWorld, StillCollidersMovedAwayFromTheBodiesLeaveItSettled) {
    Object* button = still("Button", {20.0f, 5.0f});
    Object* zone = still("Zone", {0.0f, 3.0f}, {1.0f, 1.0f}, true);
    frames(1);
    for (int i = 0; i < 20; ++i) {
        button->setRotation(static_cast<float>(i));
        zone->setPosition({0.0f, 3.0f - 0.1f * i, 0.0f});
        frames(1);
        ASSERT_TRUE(physics.settled()) << "frame " << i;
    }
    EXPECT_EQ(box->position().y, restingY);
}

struct WakingChange {
    const char* name;
    void (*change)(SettledWorld&, Object* box, Object* ground);
    // The box's height once the world has come to rest again, over its resting height.
    float riseAfter;
};

class SettledWorldWakes : public SettledWorld, public ::testing::WithParamInterface<WakingChange> {};

TEST_P(SettledWorldWakes, AndTheBodiesMoveAsIfItHadNeverSlept) {
    const WakingChange& c = GetParam();
    c.change(*this, box, ground);
    frames(1);
    EXPECT_FALSE(physics.settled());
    frames(200);
    EXPECT_NEAR(box->position().y - restingY, c.riseAfter, 0.05f);
    EXPECT_TRUE(physics.settled());
}

const WakingChange kWakingChanges[] = {
    // Thrown up, it falls back onto the ground.
    {"VelocityGiven",
     [](SettledWorld&, Object* box, Object*) {
         box->getComponent<Rigidbody>()->setVelocity({0, 6});
     },
     0.0f},
    {"GroundMovedUpUnderIt",
     [](SettledWorld&, Object*, Object* ground) {
         ground->setPosition({0, -0.7f, 0});
     },
     0.3f},
    {"PutHigherByCode",
     [](SettledWorld&, Object* box, Object*) {
         box->setPosition({2, 1, 0});
     },
     0.0f},
    // A second box dropped beside it lands and rests; the first stays where it was.
    {"ABodyAdded",
     [](SettledWorld& w, Object*, Object*) {
         w.dropBox("Second", {3, 1});
     },
     0.0f},
};

INSTANTIATE_TEST_SUITE_P(Changes, SettledWorldWakes, ::testing::ValuesIn(kWakingChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host::test
