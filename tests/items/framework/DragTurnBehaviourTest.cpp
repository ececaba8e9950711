// The drag and turn behaviours: the turning sign's walk along its angles, the sliding front's limits, the
// carried picture and the wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/texture.hpp"
#include "items/framework/DragHorizontalMoveItem.hpp"
#include "items/framework/DragModelItem.hpp"
#include "items/framework/HadWheelItem.hpp"
#include "items/framework/RotateItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Builds signs and curtains from a row and a saved record, the way a loaded item gets its state,
// and then drives them through the touch methods and counted frames.
class DragTurn : public BehaviourFixture {
  protected:
    // The angles are a comma-separated list in scriptParams. intParam1 is the saved direction, 0
    // for onward through the list and 1 for back, and intParam2 is the saved index into the list.
    RotateItem* Sign(const std::string& angles, int intParam1 = 0, int intParam2 = 0) {
        auto row = Row("7001");
        row->scriptParams = angles;
        row->canTouch = true;
        host::Object* root = MakeModel("Sign");
        auto* sign = root->addComponent<RotateItem>();
        auto record = Record(row);
        record->intParam1 = intParam1;
        record->intParam2 = intParam2;
        sign->Init(record);
        return sign;
    }

    // The model's angle folded into [0, 360).
    static float ModelAngle(BaseItem* item) {
        // fmod keeps the sign of its first argument, so -90 stays -90 here and needs the added 360
        // to become 270.
        float angle = std::fmod(item->model->localRotation(), 360.0f);
        if (angle < 0.0f) angle += 360.0f;
        return angle;
    }

    // The front stands at x = 1 between the limits 0 and 2 given by scriptParams. savedX counts
    // only with state 1; with state 0 the front stays where the object was placed.
    DragHorizontalMoveItem* Curtain(int state, float savedX) {
        auto row = Row("7002");
        row->scriptParams = "0,2";
        row->canTouch = true;
        host::Object* root = MakeModel("Curtain");
        root->setPosition({1.0f, 0.5f, 0.0f});
        auto* curtain = root->addComponent<DragHorizontalMoveItem>();
        auto record = Record(row);
        record->state = state;
        record->floatParam1 = savedX;
        curtain->Init(record);
        return curtain;
    }

    // Moves only the recorded finger position. An item notices nothing until the test passes touch
    // to one of its methods.
    void Finger(float x, float y = 0.0f) { touch.curPos = {x, y}; }
};

TEST_F(DragTurn, ATurningSignWalksItsAnglesBackAndForthAQuarterSecondATurn) {
    RotateItem* sign = Sign("0,90,180");
    EXPECT_FLOAT_EQ(ModelAngle(sign), 0.0f);
    // The walk turns round at both ends without repeating the end angle: 180 is followed by 90,
    // and 0 by 90 again.
    for (const float expected : {90.0f, 180.0f, 90.0f, 0.0f, 90.0f, 180.0f}) {
        sign->QuicklyTouch(touch);
        // A tap during the turn is ignored.
        sign->QuicklyTouch(touch);
        // A frame is 0.02 seconds, so 6 frames are 0.12 seconds, still inside the turn, and 13
        // frames are 0.26 seconds, just past its quarter second. Had the second tap counted, the
        // angle would not be the next one in the list.
        Frames(6);
        EXPECT_TRUE(sign->isPlayAnim);
        Frames(7);
        EXPECT_FALSE(sign->isPlayAnim);
        EXPECT_NEAR(ModelAngle(sign), expected, 1e-3f);
    }
    JsonValue obj = JsonValue::MakeObject();
    sign->PackData(obj);
    // The sign has just arrived at the last index, 2, and its direction is still 0. It is the next
    // tap that turns it back, not the arrival.
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_1)->AsInt(), 0);
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_2)->AsInt(), 2);
}

TEST_F(DragTurn, ASignStartsWhereItWasSavedOrAtTheFirstAngleAndNeedsTwoAnglesToTurn) {
    struct Case {
        std::string angles;
        int intParam1, intParam2;
        int state;
        float angle;
    };
    // A saved index outside the list, 7 of three angles, falls back to index 0. Entries that are
    // not numbers are dropped before indexing, so "30,x,60" holds two angles and index 1 is 60.
    for (const Case& c : {Case{"0,90,180", 1, 2, 2, 180.0f}, Case{"0,90,180", 0, 7, 0, 0.0f},
                          Case{"30,x,60", 0, 1, 1, 60.0f}}) {
        RotateItem* sign = Sign(c.angles, c.intParam1, c.intParam2);
        EXPECT_EQ(sign->state, c.state) << c.angles << " " << c.intParam2;
        EXPECT_NEAR(ModelAngle(sign), c.angle, 1e-3f) << c.angles;
    }
    // Turning left from the last angle.
    RotateItem* left = Sign("0,90,180", 1, 2);
    left->QuicklyTouch(touch);
    Frames(13);
    EXPECT_NEAR(ModelAngle(left), 90.0f, 1e-3f);

    for (const std::string& angles : {std::string(), std::string("45")}) {
        RotateItem* still = Sign(angles);
        // An angle that is not in either list shows that the tap leaves the model alone, rather
        // than turning it to 0 or 45.
        still->model->setLocalRotation(12.0f);
        still->QuicklyTouch(touch);
        Frames(13);
        EXPECT_FALSE(still->isPlayAnim);
        EXPECT_NEAR(ModelAngle(still), 12.0f, 1e-3f) << angles;
    }
}

TEST_F(DragTurn, ASlidingFrontFollowsOnlyTheFingersSidewaysStepsWithinItsLimits) {
    DragHorizontalMoveItem* curtain = Curtain(0, 0.0f);
    Finger(1.0f);
    curtain->TouchDown(touch);
    EXPECT_TRUE(curtain->isInited);
    // The finger goes 0.5 sideways and 3 up. Only the 0.5 is added to x, from 1.0 to 1.5, and y
    // keeps its 0.5.
    Finger(1.5f, 3.0f);
    curtain->TouchMove(touch);
    EXPECT_FLOAT_EQ(curtain->GetPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(curtain->GetPosition().y, 0.5f);
    // Past the limit it stops; coming back it moves at once, the overshoot not caught up.
    Finger(4.0f);
    curtain->TouchMove(touch);
    EXPECT_FLOAT_EQ(curtain->GetPosition().x, 2.0f);
    // Movement is the difference from the last finger position, not from where the drag began. The
    // step to 4.0 asked for 1.5 + 2.5 and was held at 2.0; this step of -0.5 starts from there and
    // gives 1.5.
    Finger(3.5f);
    curtain->TouchMove(touch);
    EXPECT_FLOAT_EQ(curtain->GetPosition().x, 1.5f);

    JsonValue obj = JsonValue::MakeObject();
    curtain->PackData(obj);
    // Dragging has changed the state from 0 to 1, which is what makes a later load use the saved
    // x.
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
    EXPECT_FLOAT_EQ(*obj.Find(AttributeName::FLOAT_PARAM_1)->AsFloat(), 1.5f);

    // Loaded with a saved place outside its limits: at the nearest one; never touched: where it stands.
    EXPECT_FLOAT_EQ(Curtain(1, 9.0f)->GetPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(Curtain(1, -3.0f)->GetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Curtain(0, 9.0f)->GetPosition().x, 1.0f);
}

TEST_F(DragTurn, ACarriedItemShowsItsDragPictureUnlessItCarriesOthers) {
    auto row = Row("7003");
    row->canDrag = true;
    host::Object* root = MakeModel("Bag");
    host::Object* modelObject = root->findChild("Model");
    auto texture = host::Texture::createRenderTarget(4, 2, "bag").value();
    // The two sprites are the left and right halves of one texture, so comparing pointers tells
    // which picture is set.
    auto normal = host::Sprite::create(texture, {0, 0, 2, 2}, {0.5f, 0.0f}).value();
    auto carried = host::Sprite::create(texture, {2, 0, 2, 2}, {0.5f, 0.0f}).value();
    modelObject->getComponent<host::SpriteRenderer>()->setSprite(normal);
    modelObject->setLocalPosition({0.0f, 0.1f, 0.0f});
    host::Object* dragModel = Child(modelObject, "DragModel", {0.2f, 0.3f});
    dragModel->addComponent<host::SpriteRenderer>()->setSprite(carried);
    auto* bag = Build<DragModelItem>(root, row);
    host::SpriteRenderer* picture = modelObject->getComponent<host::SpriteRenderer>();

    bag->TouchDown(touch);
    EXPECT_EQ(picture->sprite(), carried);
    // The offset of DragModel is added to the model's own position: 0.0 + 0.2 across and 0.1 + 0.3
    // up. TouchUp must take both the offset and the picture back.
    EXPECT_NEAR(modelObject->localPosition().x, 0.2f, 1e-6f);
    EXPECT_NEAR(modelObject->localPosition().y, 0.4f, 1e-6f);
    bag->TouchUp(touch);
    EXPECT_EQ(picture->sprite(), normal);
    EXPECT_NEAR(modelObject->localPosition().y, 0.1f, 1e-6f);

    // With a child attached, the same TouchDown changes neither picture nor position.
    bag->AttachItem(MakeItem("Ball"), DepthType::Front, BaseItem::AttachType::Place, false);
    bag->TouchDown(touch);
    EXPECT_EQ(picture->sprite(), normal);
    EXPECT_NEAR(modelObject->localPosition().y, 0.1f, 1e-6f);
}

TEST_F(DragTurn, WheelsTurnHalfATurnASecondWhileDraggedAndStandStillOtherwise) {
    host::Object* root = MakeModel("Car");
    host::Object* left = Child(root->findChild("Model"), "LeftTyre");
    host::Object* right = Child(root->findChild("Model"), "RightTyre");
    auto* car = Build<HadWheelItem>(root, Row("7004"));
    car->isDrag = true;
    // 25 frames of 0.02 seconds are half a second, and at 180 degrees a second that is 90 degrees,
    // counted as negative.
    Frames(25);
    EXPECT_NEAR(car->angle, -90.0f, 1e-3f);
    // Adding 360 before fmod makes the check hold whether the rotation is stored as -90 or as 270.
    EXPECT_NEAR(std::fmod(left->localRotation() + 360.0f, 360.0f), 270.0f, 1e-3f);
    EXPECT_FLOAT_EQ(left->localRotation(), right->localRotation());
    car->isDrag = false;
    const float stopped = left->localRotation();
    Frames(10);
    EXPECT_FLOAT_EQ(left->localRotation(), stopped);
}

}  // namespace
}  // namespace items_test
