#include <cmath>
#include <functional>

#include "tests/host/physics/physics_fixture.hpp"

namespace host::test {
namespace {

constexpr int kSegments = 6;
constexpr float kLength = 0.4f;

// A rope as its template lays it out: an anchor and segments lying sideways, each hinged to the one before.
class Rope : public PhysicsTest {
  protected:
    void SetUp() override {
        anchor = world.createObject("0");
        anchor->addComponent<Rigidbody>(BodyType::Kinematic);
        Rigidbody* previous = anchor->getComponent<Rigidbody>();
        for (int i = 0; i < kSegments; ++i) {
            Object* segment = world.createObject("Segment" + std::to_string(i));
            segment->setPosition({kLength * (i + 0.5f), 0.0f, 0.0f});
            auto* body = segment->addComponent<Rigidbody>(BodyType::Dynamic);
            // Without drag a pendulum swings for ever; rope templates give their segments some.
            body->setLinearDamping(1.0f);
            body->setAngularDamping(1.0f);
            auto* box = segment->addComponent<BoxCollider>();
            box->setSize({kLength, 0.05f});
            box->setTrigger(true);
            auto* hinge = segment->addComponent<HingeJoint>();
            hinge->setAnchor({-kLength / 2, 0.0f});
            hinge->setConnectedBody(previous);
            segments.push_back(segment);
            previous = body;
        }
    }
    // The gap between where a segment's hinge pin is and where the previous segment's end is.
    float worstGap() const {
        float worst = 0.0f;
        Vec3 end = anchor->position();
        for (Object* segment : segments) {
            Vec3 pin = segment->transformPoint({-kLength / 2, 0.0f, 0.0f});
            worst = std::max(worst, (pin - end).xy().length());
            end = segment->transformPoint({kLength / 2, 0.0f, 0.0f});
        }
        return worst;
    }
    Object* anchor = nullptr;
    std::vector<Object*> segments;
};

TEST_F(Rope, HingedSegmentsSettleHangingUnderTheAnchor) {
    frames(750);
    for (int i = 0; i < kSegments; ++i) {
        SCOPED_TRACE(i);
        Vec3 p = segments[i]->position();
        EXPECT_NEAR(p.x, 0.0f, 0.05f);
        EXPECT_NEAR(p.y, -kLength * (i + 0.5f), 0.05f);
        EXPECT_LT(segments[i]->getComponent<Rigidbody>()->velocity().length(), 0.05f);
    }
    EXPECT_LT(worstGap(), 0.01f);
}

TEST_F(Rope, AKinematicAnchorMovedByItsTransformDragsTheRopeAlong) {
    frames(200);
    for (int i = 0; i < 50; ++i) {
        anchor->setPosition({0.02f * i, 0.0f, 0.0f});
        frames();
    }
    frames(300);
    EXPECT_NEAR(segments.back()->position().x, 0.98f, 0.05f);
    EXPECT_LT(worstGap(), 0.01f);
}

// A model is made and then put in its place before the physics runs: its kinematic anchor starts there
// too, rather than being flung across the place by its first step with the rope behind it.
TEST_F(Rope, ARopePlacedBeforeItsFirstStepStartsInOnePieceWhereItWasPut) {
    const Vec3 offset{12.0f, 3.5f, 0.0f};
    anchor->setPosition(anchor->position() + offset);
    for (Object* segment : segments) segment->setPosition(segment->position() + offset);
    for (int i = 0; i < 30; ++i) {
        frames();
        ASSERT_LT(worstGap(), 0.02f) << "frame " << i;
    }
    EXPECT_NEAR(anchor->position().x, offset.x, 1e-4f);
    EXPECT_NEAR(segments.front()->position().x, offset.x, kLength);
}

TEST_F(Rope, TheEndJoinsATargetBodyAndSurvivesSwitchingOffAndOn) {
    Object* tool = item("Tool", {kLength * kSegments + 0.3f, 0.0f});
    Object* end = segments.back();
    auto* tail = end->addComponent<HingeJoint>();
    tail->setAnchor({kLength / 2, 0.0f});
    EXPECT_FALSE(tail->connectedBody());
    tail->setConnectedBody(tool->getComponent<Rigidbody>());
    EXPECT_TRUE(tail->built());
    frames(100);
    // Held at both ends, the rope sags between anchor and tool instead of hanging straight down.
    EXPECT_GT(end->position().x, 1.5f);
    tail->setJointEnabled(false);
    EXPECT_FALSE(tail->built());
    tail->setJointEnabled(true);
    EXPECT_TRUE(tail->built());
    frames(100);
    EXPECT_GT(end->position().x, 1.5f);
    // A hinge whose body is gone pins the end to the world where it was.
    tool->destroyNow();
    frames(200);
    EXPECT_GT(end->position().x, 1.5f);
    EXPECT_TRUE(tail->built());
}

TEST_F(PhysicsTest, SolidDynamicBodyRestsOnGroundUnlessTheirLayersAreKeptApart) {
    still("Ground", {0.0f, -1.0f}, {10.0f, 0.2f});
    auto drop = [&](const std::string& name, float x) {
        Object* box = world.createObject(name);
        box->setPosition({x, 2.0f, 0.0f});
        box->setLayer(9);
        box->addComponent<Rigidbody>(BodyType::Dynamic);
        box->addComponent<BoxCollider>()->setSize({0.5f, 0.5f});
        return box;
    };
    Object* resting = drop("Resting", 0.0f);
    frames(100);
    EXPECT_NEAR(resting->position().y, -1.0f + 0.1f + 0.25f, 0.02f);
    physics.setLayersCollide(8, 9, false);
    EXPECT_FALSE(physics.layersCollide(9, 8));
    Object* falling = drop("Falling", 3.0f);
    frames(100);
    EXPECT_LT(falling->position().y, -5.0f);
}

TEST_F(PhysicsTest, HingeWithoutBodyOnItsObjectWarnsOnce) {
    std::vector<std::string> warnings;
    setLogSink([](LogLevel, std::string_view m,
                  void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(m); },
               &warnings);
    world.createObject("Loose")->addComponent<HingeJoint>();
    frames(3);
    setLogSink(nullptr, nullptr);
    EXPECT_EQ(warnings, (std::vector<std::string>{"HingeJoint on \"Loose\" has no Rigidbody on its object"}));
}

// Hinges are read again only when their object tells of a change or a body comes or goes: each of those
// must still reach the built hinge at the next step.
TEST_F(PhysicsTest, HingeFollowsItsActivityAndBodiesThatComeLater) {
    Object* holder = world.createObject("Holder");
    Object* arm = world.createObject("Arm", holder);
    Object* target = world.createObject("Target");
    auto* hinge = arm->addComponent<HingeJoint>();
    hinge->setConnectedObject(target);
    setLogSink([](LogLevel, std::string_view, void*) {}, nullptr);
    frames(1);
    setLogSink(nullptr, nullptr);
    EXPECT_FALSE(hinge->built());
    arm->addComponent<Rigidbody>(BodyType::Dynamic);
    frames(1);
    EXPECT_TRUE(hinge->built());
    EXPECT_FALSE(hinge->connectedBody());
    auto* targetBody = target->addComponent<Rigidbody>(BodyType::Kinematic);
    frames(1);
    EXPECT_TRUE(hinge->built());
    EXPECT_EQ(hinge->connectedBody().get(), targetBody);
    const std::function<void(bool)> switches[] = {[&](bool on) { holder->setActive(on); },
                                                  [&](bool on) { hinge->setEnabled(on); }};
    for (const auto& turn : switches) {
        for (bool on : {false, true}) {
            turn(on);
            frames(1);
            EXPECT_EQ(hinge->built(), on);
        }
    }
    holder->destroy();
    EXPECT_TRUE(hinge->built());
    physics.sync();
    EXPECT_FALSE(hinge->built());
}

}  // namespace
}  // namespace host::test
