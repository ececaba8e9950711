// The corded tool and its rope: the rope's segments hang under gravity between its anchor and the tool's
// cord point and follow the tool when it is carried; the tool returns to its holder unless a character
// keeps it, and a tool removed from a character's hand is not hung back on its holder as it goes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/hinge_joint.hpp"
#include "host/physics/rigidbody.hpp"
#include "items/framework/LinkRopeItem.hpp"
#include "items/framework/RopeItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

constexpr int SEGMENTS = 6;
constexpr float SEGMENT_LENGTH = 0.4f;
const host::Vec2 ANCHOR{0.0f, 2.0f};

class Rope : public BehaviourFixture {
  protected:
    // The holder "9002" at `at`, with its place point at its origin.
    BaseItem* Holder(host::Vec2 at) {
        host::Object* root = MakeModel("Hook");
        root->setPosition({at.x, at.y, 0.0f});
        Child(Child(root->findChild("Model"), "Platform"), "Point");
        return Add(Build<BaseItem>(root, Row("9002")));
    }

    // The hair dryer "9001" at `at`: a kinematic body as every item has, and its cord point "RopePoint".
    LinkRopeItem* Dryer(host::Vec2 at) {
        auto row = Row("9001");
        row->canDrag = true;
        row->scriptParams = "9002";
        host::Object* root = MakeModel("Dryer");
        root->setPosition({at.x, at.y, 0.0f});
        root->addComponent<host::Rigidbody>(host::BodyType::Kinematic);
        Child(root->findChild("Model"), "RopePoint");
        return Add(Build<LinkRopeItem>(root, row));
    }

    // The rope as its template lays it out: the anchor "0" and the segments lying to the right, each hinged
    // to the one before; the last one also has a free hinge at its far end, for the target.
    RopeItem* Cord(const std::string& scriptParams = "9001,RopePoint") {
        auto row = Row("9003");
        row->scriptParams = scriptParams;
        host::Object* root = MakeModel("Cord");
        root->setPosition({ANCHOR.x, ANCHOR.y, 0.0f});
        host::Object* modelObject = root->findChild("Model");
        host::Object* anchor = Child(modelObject, "0");
        host::Rigidbody* previous = anchor->addComponent<host::Rigidbody>(host::BodyType::Kinematic);
        segments.clear();
        for (int i = 0; i < SEGMENTS; ++i) {
            host::Object* segment =
                Child(modelObject, std::to_string(i + 1), {SEGMENT_LENGTH * (i + 0.5f), 0.0f});
            auto* body = segment->addComponent<host::Rigidbody>(host::BodyType::Dynamic);
            body->setLinearDamping(1.0f);
            body->setAngularDamping(1.0f);
            auto* box = segment->addComponent<host::BoxCollider>();
            box->setSize({SEGMENT_LENGTH, 0.05f});
            box->setTrigger(true);
            auto* hinge = segment->addComponent<host::HingeJoint>();
            hinge->setAnchor({-SEGMENT_LENGTH / 2, 0.0f});
            hinge->setConnectedBody(previous);
            previous = body;
            segments.push_back(segment);
        }
        segments.back()->addComponent<host::HingeJoint>()->setAnchor({SEGMENT_LENGTH / 2, 0.0f});
        return Add(Build<RopeItem>(root, row));
    }

    host::Vec2 EndPin() const {
        return segments.back()->transformPoint({SEGMENT_LENGTH / 2, 0.0f, 0.0f}).xy();
    }

    // A character "9100" standing apart.
    BaseItem* Character() {
        auto row = Row("9100");
        row->scriptType = ItemScriptTypeConst::CHARACTER;
        host::Object* root = MakeModel("Kid");
        root->setPosition({-3.0f, 0.0f, 0.0f});
        return Add(Build<BaseItem>(root, row));
    }

    std::vector<host::Object*> segments;
};

TEST_F(Rope, TheRopeHangsBetweenItsAnchorAndTheToolAndFollowsTheToolWhenItIsCarried) {
    Holder({2.4f, 2.0f});
    LinkRopeItem* dryer = Dryer({2.4f, 2.0f});
    dryer->ResetState();
    RopeItem* cord = Cord();
    cord->ResetState();
    ASSERT_TRUE(cord->joint);
    EXPECT_EQ(cord->joint->connectedBody().get(), dryer->object().getComponent<host::Rigidbody>());
    EXPECT_EQ(cord->target.get(), dryer->model->findChild("RopePoint"));
    EXPECT_EQ(dryer->originalPoint.get(), cord->model->findChild("0"));
    EXPECT_EQ(dryer->parentItem.get(), scene.GetItemById("9002"));

    // Carried closer and lower, step by step as a finger would.
    dryer->SetPosition(2.4f, 2.0f, -0.5f);
    for (int i = 1; i <= 60; ++i) {
        dryer->SetPosition(2.4f - 0.02f * i, 2.0f - 0.02f * i);
        world.step();
    }
    Frames(600);
    const host::Vec2 point = dryer->model->findChild("RopePoint")->position().xy();
    EXPECT_NEAR(point.x, 1.2f, 1e-4f);
    EXPECT_LT((EndPin() - point).length(), 0.02f);
    // Slack now: the rope sags well below the straight line between its ends, and it has come to rest.
    const float along = 2.5f / SEGMENTS;
    EXPECT_LT(segments[2]->position().y, ANCHOR.y + (point.y - ANCHOR.y) * along - 0.2f);
    for (host::Object* segment : segments)
        EXPECT_LT(segment->getComponent<host::Rigidbody>()->velocity().length(), 0.05f) << segment->name();
    // Drawn just behind the tool.
    EXPECT_FLOAT_EQ(cord->GetPosition().z, -0.5f + 0.00001f);

    // Switched off and on where the pieces are, it holds on.
    cord->ResetJoint();
    dryer->SetPosition(1.6f, 1.4f);
    Frames(300);
    EXPECT_LT((EndPin() - dryer->model->findChild("RopePoint")->position().xy()).length(), 0.02f);
}

TEST_F(Rope, ARopeWithoutItsTargetIsLeftAsItIs) {
    for (const std::string& params :
         {std::string("9999,RopePoint"), std::string("9001,Missing"), std::string()}) {
        Dryer({2.4f, 2.0f});
        RopeItem* cord = Cord(params);
        cord->ResetState();
        EXPECT_FALSE(cord->joint) << params;
        std::vector<host::HingeJoint*> hinges;
        segments.back()->getComponents(hinges);
        EXPECT_FALSE(hinges.back()->connectedBody()) << params;
        Frames(5);
    }
}

TEST_F(Rope, LetGoAnywhereButOnACharacterTheToolGlidesBackOntoItsHolder) {
    BaseItem* hook = Holder({1.0f, 1.0f});
    LinkRopeItem* dryer = Dryer({1.0f, 1.0f});
    dryer->ResetState();
    BaseItem* kid = Character();

    // Taken off its hook by the character and then let go by it.
    hook->ReleaseAttachItem(dryer);
    EXPECT_FALSE(dryer->parentItem);
    ASSERT_TRUE(kid->AttachItem(dryer, DepthType::Front, BaseItem::AttachType::RightHandTake, false));
    dryer->SetPosition(-2.0f, 0.5f);
    kid->ReleaseAttachItem(dryer);
    EXPECT_EQ(dryer->parentItem.get(), hook);
    EXPECT_EQ(dryer->attachType, BaseItem::AttachType::PlacePoint);
    EXPECT_TRUE(dryer->needBack);
    EXPECT_FLOAT_EQ(dryer->archiveData->x, hook->archiveData->x);
    Frames(5);
    EXPECT_GT(std::fabs(dryer->object().localPosition().x), 0.01f);
    Frames(100);
    EXPECT_FALSE(dryer->needBack);
    EXPECT_EQ(dryer->object().localPosition().xy(), (host::Vec2{0.0f, 0.0f}));
    EXPECT_NEAR(dryer->GetPosition().x, 1.0f, 1e-5f);
}

TEST_F(Rope, AToolRemovedFromACharactersHandIsNotHungBackOnItsHolder) {
    BaseItem* hook = Holder({1.0f, 1.0f});
    LinkRopeItem* dryer = Dryer({1.0f, 1.0f});
    dryer->ResetState();
    BaseItem* kid = Character();
    hook->ReleaseAttachItem(dryer);
    kid->AttachItem(dryer, DepthType::Front, BaseItem::AttachType::RightHandTake, false);

    // The removal itself marks the item as going before it leaves the hand.
    Remove(dryer);
    EXPECT_TRUE(kid->childItems.empty());
    EXPECT_TRUE(hook->childItems.empty());
    EXPECT_TRUE(hook->depthSystem->frontNodes.empty());
}

}  // namespace
}  // namespace items_test
