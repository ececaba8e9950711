/*
 * Drives a character through carrying, sitting, lying and swinging, and checks the pose that its
 * limbs, face and animator end in. A touch picks the character up, its leg zones or platform
 * contacts note what is below, and letting go turns that into a seat or a bed. The tests feed
 * these contacts by hand and then run frames until the move is over. The legs keep their seat
 * candidates in targetList, which must be emptied whenever the character moves on, or a later drop
 * would use an old seat.
 */
#include <cmath>

#include "core/constants/LayerConst.hpp"
#include "items/framework/TouchEventData.hpp"
#include "tests/items/characters/CharacterFixture.hpp"

namespace characters_test {
namespace {

using Zone = ItemComponentTrigger::Type;
using AttachType = BaseItem::AttachType;
using AnimName = CharacterAnimator::AnimName;

class CharacterPose : public CharacterFixture {
  protected:
    // A seat of that sit type at the origin: "SitPoint" at (0.5, 1.2) under its model; the bench kind also
    // has a platform area with a surface whose top is at y 1.0.
    BaseItem* Seat(ItemData::SIT_TYPE sitType) {
        auto row = Row("seat" + std::to_string(static_cast<int>(sitType)));
        row->canSit = true;
        row->sitType = static_cast<std::uint8_t>(sitType);
        row->canPlaceTypes = std::vector<std::int32_t>{1024};
        host::Object* root = world.createObject(row->id);
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        world.createObject("SitPoint", model)->setLocalPosition({0.5f, 1.2f, 0.0f});
        host::Object* area = world.createObject("Platform", model);
        area->setLocalPosition({0.0f, 1.0f, 0.0f});
        area->addComponent<host::BoxCollider>()->setTrigger(true);
        host::Object* surface = world.createObject("Surface", area);
        // The area is at y 1.0, the surface centre 0.05 lower, and half the height of 0.1 is 0.05,
        // so the top comes to 1.0 - 0.05 + 0.05 = 1.0. A change to the size needs a matching
        // change to this offset.
        surface->setLocalPosition({0.0f, -0.05f, 0.0f});
        auto* top = surface->addComponent<host::BoxCollider>();
        top->setSize({4.0f, 0.1f});
        return Init(root, std::move(row));
    }

    // A bed of that lie type at the origin: "LiePoint" at (0.2, 0.9), a platform area at y 0.5.
    BaseItem* Bed(int lieType) {
        auto row = Row("bed" + std::to_string(lieType));
        row->lieType = static_cast<std::uint8_t>(lieType);
        row->canPlaceTypes = std::vector<std::int32_t>{1024};
        host::Object* root = world.createObject(row->id);
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        world.createObject("LiePoint", model)->setLocalPosition({0.2f, 0.9f, 0.0f});
        host::Object* area = world.createObject("Platform", model);
        area->setLocalPosition({0.0f, 0.5f, 0.0f});
        area->addComponent<host::BoxCollider>()->setTrigger(true);
        return Init(root, std::move(row));
    }

    // Adds the item component to a tree that is already built and gives it a new record. The index
    // comes from the fixture's counter, so items made here do not share one.
    BaseItem* Init(host::Object* root, std::shared_ptr<ItemData> row) {
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = std::move(row);
        record->dirX = 1;
        BaseItem* item = root->addComponent<BaseItem>();
        item->Init(std::move(record));
        return item;
    }

    // Touches the character at its own position. A failed ASSERT leaves just this helper, and the
    // calling test goes on.
    void PickUp(CharacterItem* c) {
        finger.curPos = {c->GetPosition().x, c->GetPosition().y};
        c->TouchDown(finger);
        ASSERT_TRUE(c->isDrag);
    }

    // Reports the contact through the left leg's zone alone. That is enough for both legs, as the
    // seat test finds the right leg in Sit as well.
    void EnterLegs(CharacterItem* c, BaseItem* seat) {
        auto* zone = c->leftLeg->transform->getComponent<ItemComponentTrigger>();
        zone->OnEnterCollision(seat, zone);
    }

    // Carries the character for a few frames, lets go, then runs enough frames for the move onto
    // the seat or bed to finish. Checking the position sooner could catch it on the way.
    void Drop(CharacterItem* c) {
        Frames(5);
        c->TouchUp(finger);
        Frames(80);
    }

    // Shared by the helpers, so TouchUp sees the position and flags that PickUp or the test left
    // in it.
    TouchEventData finger{0};
};

// The character's own position is this much off the point it sits on, so expected heights are the
// seat's height minus this value.
constexpr float SIT = CharacterItem::SIT_OFFSET_Y;

// Angles as the host keeps them, in [0, 360).
::testing::AssertionResult SameAngle(float actual, float expected) {
    // Takes the shortest way round the circle: 340 against -20 differs by 360, whose remainder is
    // 0, so they count as equal. A plain subtraction would fail for every negative angle in the
    // tables.
    const float off = std::remainder(actual - expected, 360.0f);
    if (std::abs(off) < 1e-2f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// Point seats pull the character sideways to their point, from x 0.3 to 0.5. The bench keeps it at
// x 0.3 and takes just the height from the surface, which is 4 wide and so reaches under it.
TEST_F(CharacterPose, EachSeatKindSeatsAtItsPoint) {
    struct Case {
        ItemData::SIT_TYPE type;
        host::Vec2 expected;
    };
    const Case cases[] = {
        {ItemData::SIT_TYPE::Point, {0.5f, 1.2f - SIT}},
        {ItemData::SIT_TYPE::PointLocal, {0.5f, 1.2f - SIT}},
        // The bench: the probe lands on its surface under the character.
        {ItemData::SIT_TYPE::Platform, {0.3f, 1.0f - SIT}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        BaseItem* seat = Seat(test.type);
        CharacterItem* c = MakeCharacter(1, {0.3f, 2.5f});
        PickUp(c);
        EnterLegs(c, seat);
        // This state comes while the character is still carried; it becomes Sit after the drop.
        EXPECT_EQ(c->leftLeg->state, Leg::State::ReadyToSit);
        Drop(c);
        EXPECT_EQ(c->parentItem.get(), seat);
        EXPECT_EQ(c->attachType, AttachType::Sit);
        EXPECT_EQ(c->animator->animName, AnimName::Sit);
        EXPECT_EQ(c->rightLeg->state, Leg::State::Sit);
        EXPECT_TRUE(SameAngle(c->leftLeg->upperLeg->localRotation(), 30.0f));
        EXPECT_TRUE(SameAngle(c->leftLeg->lowerLeg->localRotation(), -20.0f));
        EXPECT_NEAR(c->GetPosition().x, test.expected.x, 1e-3f);
        EXPECT_NEAR(c->GetPosition().y, test.expected.y, 1e-3f);
        EXPECT_TRUE(SameAngle(c->GetRotation().z, 0.0f));
        EXPECT_TRUE(c->IsStatic());
        // The next case builds its seat at the same origin, so both objects go first and a frame
        // runs, or the old seat could take part in the next drop.
        seat->object().destroy();
        c->object().destroy();
        Frames(1);
    }
}

TEST_F(CharacterPose, EachBedKindLaysTheCharacterAtItsPointAndAngle) {
    struct Case {
        int lieType;
        AttachType attach;
        AnimName pose;
        float angle;
        Hand::State leftHand;
    };
    const Case cases[] = {
        {1, AttachType::LieLeft, AnimName::LieLeft, 90.0f, Hand::State::LieLeft},
        {2, AttachType::LieRight, AnimName::LieRight, -90.0f, Hand::State::LieRight},
        {3, AttachType::LieCenter, AnimName::LieCenter, 0.0f, Hand::State::Default},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.lieType);
        BaseItem* bed = Bed(test.lieType);
        CharacterItem* c = MakeCharacter(1, {0.0f, 2.0f});
        PickUp(c);
        auto* area = bed->platforms.front()->getComponent<host::BoxCollider>();
        // Enters the platform contact by hand. The drop looks for a bed among these contacts,
        // where a seat comes through the leg zones.
        c->platformColls.emplace_back(area, bed);
        Drop(c);
        EXPECT_EQ(c->parentItem.get(), bed);
        EXPECT_EQ(c->attachType, test.attach);
        EXPECT_EQ(c->animator->animName, test.pose);
        EXPECT_EQ(c->leftHand->state, test.leftHand);
        EXPECT_EQ(c->face->state, Face::State::Sleep);
        EXPECT_NEAR(c->GetPosition().x, 0.2f, 1e-3f);
        EXPECT_NEAR(c->GetPosition().y, 0.9f, 1e-3f);
        // Lying to the right is -90, which the host keeps as 270, hence the comparison round the
        // circle.
        EXPECT_TRUE(SameAngle(c->GetRotation().z, test.angle));
        // Taken off the bed, the character wakes.
        bed->ReleaseAttachItem(c);
        EXPECT_EQ(c->face->state, Face::State::Default);
        bed->object().destroy();
        c->object().destroy();
        Frames(1);
    }
}

// Checks the joint angles of a pose and that Idle takes them back. The mirrored scale must be
// reset too, or the lower leg would stay mirrored after standing up.
TEST_F(CharacterPose, LieAndSitPoseTables) {
    CharacterItem* c = MakeCharacter();
    c->ChangeAnimation(AnimName::LieLeft);
    // The outer limbs bend one way, the inner ones the other, mirrored.
    EXPECT_TRUE(SameAngle(c->leftLeg->upperLeg->localRotation(), 20.0f));
    EXPECT_TRUE(SameAngle(c->rightLeg->upperLeg->localRotation(), -20.0f));
    EXPECT_FLOAT_EQ(c->rightLeg->lowerLeg->localScale().x, -1.0f);
    EXPECT_TRUE(SameAngle(c->leftHand->upperArm->localRotation(), 90.0f));
    EXPECT_TRUE(SameAngle(c->leftHand->lowerArm->localRotation(), 100.0f));
    EXPECT_TRUE(SameAngle(c->rightHand->upperArm->localRotation(), 20.0f));
    c->ChangeAnimation(AnimName::Idle);
    EXPECT_FLOAT_EQ(c->rightLeg->lowerLeg->localScale().x, 1.0f);
    EXPECT_TRUE(SameAngle(c->leftLeg->upperLeg->localRotation(), 0.0f));
    EXPECT_EQ(c->leftHand->state, Hand::State::Default);

    // A hand holding an item stays in Take whatever the pose.
    BaseItem* cup = MakeItem(Row("cup"));
    c->leftHand->SetTakeItem(cup);
    EXPECT_EQ(c->leftHand->state, Hand::State::Take);
    // Holding mirrors the lower arm through its x scale.
    EXPECT_FLOAT_EQ(c->leftHand->lowerArm->localScale().x, -1.0f);
    c->ChangeAnimation(AnimName::LieRight);
    // Without an item, LieLeft and Idle above did change the left hand's state. With the cup in
    // it, neither pose may, or the hand would look empty while it still holds the cup.
    c->ChangeAnimation(AnimName::Idle);
    EXPECT_EQ(c->leftHand->state, Hand::State::Take);
}

// Limbs on the two sides get opposite power from a sideways move: 0.3 to the right gives the left
// hand 2 up and the right hand 2 down, and -0.3 swaps them. Moving down gives power to the arms
// but not to the left leg, and moving up gives none.
TEST_F(CharacterPose, DragSwingPowerByDirection) {
    struct Case {
        host::Vec2 move;
        float leftHandUp, leftHandDown, rightHandUp, rightHandDown, leftLegUp, leftLegDown;
    };
    const Case cases[] = {
        {{0.3f, 0.0f}, 2.0f, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f},
        {{-0.3f, 0.0f}, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f, 2.0f},
        // Up to 0.2 sideways gives nothing sideways; moving down lifts both arms.
        {{0.2f, -0.5f}, 10.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f},
        {{0.0f, 0.5f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.move.x << "," << test.move.y);
        CharacterItem* c = MakeCharacter();
        // The very first move only records the position.
        c->OnMove();
        EXPECT_FLOAT_EQ(c->leftHand->upAngle + c->leftHand->downAngle, 0.0f);
        // This sets a position, not a step. The case values act as the distance moved because the
        // character starts at the origin and the first OnMove recorded that.
        c->SetPosition(test.move.x, test.move.y);
        c->OnMove();
        EXPECT_NEAR(c->leftHand->upAngle, test.leftHandUp, 1e-4f);
        EXPECT_NEAR(c->leftHand->downAngle, test.leftHandDown, 1e-4f);
        EXPECT_NEAR(c->rightHand->upAngle, test.rightHandUp, 1e-4f);
        EXPECT_NEAR(c->rightHand->downAngle, test.rightHandDown, 1e-4f);
        EXPECT_NEAR(c->leftLeg->upAngle, test.leftLegUp, 1e-4f);
        EXPECT_NEAR(c->leftLeg->downAngle, test.leftLegDown, 1e-4f);
    }
}

TEST_F(CharacterPose, ASwungArmReturnsToRestAndASeatedCharacterIgnoresPower) {
    CharacterItem* c = MakeCharacter();
    c->leftHand->AddUpPower(1.0f);
    Frames(1);
    // One frame of 0.02 at 180 degrees per second adds 3.6 to the resting 30, so the arm is at
    // 33.6.
    EXPECT_NEAR(c->leftHand->upperAngle, 30.0f + 180.0f * 0.02f, 1e-3f);
    Frames(200);
    // The arm has to end on the resting angle exactly, not swing past it or merely come close.
    EXPECT_FLOAT_EQ(c->leftHand->upperAngle, 30.0f);
    EXPECT_TRUE(SameAngle(c->leftHand->upperArm->localRotation(), 30.0f));
    // A downswing absorbs upward power first.
    c->leftHand->AddDownPower(1.0f);
    c->leftHand->AddUpPower(5.0f);
    // The upward 5 is used up on the downswing, which keeps 15, so nothing is left to start an
    // upswing.
    EXPECT_FLOAT_EQ(c->leftHand->downAngle, 15.0f);
    EXPECT_FLOAT_EQ(c->leftHand->upAngle, 0.0f);

    c->ChangeAnimation(AnimName::Sit);
    // Neither the left leg nor the right hand got power earlier in this test, so a value other
    // than 0 in them would come from this call.
    c->animator->AddPower(1, 1.0f);
    EXPECT_FLOAT_EQ(c->leftLeg->downAngle, 0.0f);
    EXPECT_FLOAT_EQ(c->rightHand->upAngle, 0.0f);
}

TEST_F(CharacterPose, LegZonesKeepNoStaleSeatsAfterTheCharacterMovesOn) {
    BaseItem* chair = Seat(ItemData::SIT_TYPE::Point);
    BaseItem* stool = Seat(ItemData::SIT_TYPE::Point);
    CharacterItem* c = MakeCharacter(1, {0.0f, 3.0f});
    // The right leg's zone is used throughout, yet the left leg's list is read: a contact at one
    // leg is noted for both.
    auto* zone = c->rightLeg->transform->getComponent<ItemComponentTrigger>();
    // Not carried: seats under the legs are not noted.
    zone->OnEnterCollision(chair, zone);
    EXPECT_TRUE(c->leftLeg->targetList.empty());

    PickUp(c);
    zone->OnEnterCollision(chair, zone);
    // The same seat entering twice must give one entry, so the size is 2 with the stool. Otherwise
    // the single exit below would leave the chair behind.
    zone->OnEnterCollision(chair, zone);
    zone->OnEnterCollision(stool, zone);
    EXPECT_EQ(c->leftLeg->targetList.size(), 2u);
    EXPECT_EQ(c->rightLeg->state, Leg::State::ReadyToSit);
    zone->OnExitCollision(chair, zone);
    EXPECT_EQ(c->leftLeg->FirstTarget(), stool);
    // A seat that goes while under the legs leaves no entry behind.
    stool->object().destroy();
    Frames(1);
    zone->OnEnterCollision(chair, zone);
    // Two entries here would mean that the destroyed stool is still listed next to the chair.
    EXPECT_EQ(c->leftLeg->targetList.size(), 1u);
    zone->OnExitCollision(chair, zone);
    EXPECT_TRUE(c->leftLeg->targetList.empty());
    EXPECT_EQ(c->leftLeg->state, Leg::State::Default);

    // Handed to the storage box over the chair: the drop skips the seats and the legs stop being
    // triggers, which report no exit; the lists are emptied then, so a later drop far away sits nowhere.
    zone->OnEnterCollision(chair, zone);
    // The chair is listed again at this point, so the flag alone makes this drop pass over it.
    finger.inSBArea = true;
    c->TouchUp(finger);
    EXPECT_TRUE(c->leftLeg->targetList.empty());
    EXPECT_TRUE(c->rightLeg->targetList.empty());
    EXPECT_EQ(c->leftLeg->state, Leg::State::Default);
    // The finger is shared, so the flag is cleared to make the next drop an ordinary one that
    // would sit if a seat were still listed.
    finger.inSBArea = false;
    c->SetPosition(8.0f, 3.0f);
    PickUp(c);
    // ReadyToSit here would mean that the chair, now far away, was still in the list.
    EXPECT_EQ(c->leftLeg->state, Leg::State::Default);
    c->TouchUp(finger);
    EXPECT_FALSE(c->parentItem);
}

}  // namespace
}  // namespace characters_test
