// The hose nozzle: it follows the finger within its bounds, the item itself staying put, and comes back
// where it was saved (or as authored when saved at the origin).
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/carwash/WaterPipeItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

class WaterPipe : public BehaviourFixture {
  protected:
    // The model is authored at (-1, 8, 0.5), away from the origin, so a saved position and the
    // authored one can be told apart. x and y are the saved nozzle position and must be in the
    // record before Init reads it.
    WaterPipeItem* Pipe(float x, float y) {
        host::Object* root = MakeModel("Pipe" + std::to_string(++pipes));
        root->findChild("Model")->setLocalPosition({-1.0f, 8.0f, 0.5f});
        auto record = Record(Row("pipe"));
        record->modelX = x;
        record->modelY = y;
        auto* pipe = root->addComponent<WaterPipeItem>();
        pipe->Init(record);
        return Add(pipe);
    }
    void Finger(float x, float y) { touch.curPos = {x, y}; }
    int pipes = 0;
};

TEST_F(WaterPipe, TheNozzleFollowsTheFingerWithinItsBoundsAndTheItemStays) {
    WaterPipeItem* pipe = Pipe(0.0f, 0.0f);
    const host::Vec3 itemAt = pipe->object().position();
    Finger(10.0f, 10.0f);
    pipe->TouchDown(touch);
    // The touch is taken by the nozzle, so the item must not count as dragged.
    EXPECT_FALSE(pipe->isDrag);
    struct Step {
        host::Vec2 finger;
        host::Vec2 nozzle;
    };
    // Each move adds the finger's step to the nozzle and then limits it to x -2.4 to 0.6 and y 7.5
    // to 9. From (10.5, 10.5) to (20, 20) the step is 9.5, cut off at (0.6, 9). Going back by 1
    // then gives (-0.4, 8) at once: the distance lost at the bound is not remembered.
    const Step steps[] = {{{10.5f, 10.5f}, {-0.5f, 8.5f}},
                          {{20.0f, 20.0f}, {0.6f, 9.0f}},
                          {{19.0f, 19.0f}, {-0.4f, 8.0f}},
                          {{0.0f, 0.0f}, {-2.4f, 7.5f}}};
    for (const Step& step : steps) {
        Finger(step.finger.x, step.finger.y);
        pipe->TouchMove(touch);
        EXPECT_NEAR(pipe->model->localPosition().x, step.nozzle.x, 1e-4f);
        EXPECT_NEAR(pipe->model->localPosition().y, step.nozzle.y, 1e-4f);
        EXPECT_FLOAT_EQ(pipe->model->localPosition().z, 0.5f);
    }
    pipe->TouchUp(touch);
    EXPECT_EQ(pipe->object().position(), itemAt);

    JsonValue saved = JsonValue::MakeObject();
    pipe->PackData(saved);
    // The position is saved as text with three decimals.
    EXPECT_EQ(saved.Find(AttributeName::MODEL_X)->StringValue(), "-2.400");
    EXPECT_EQ(saved.Find(AttributeName::MODEL_Y)->StringValue(), "7.500");
}

TEST_F(WaterPipe, ASavedNozzleComesBackThereAndOneSavedAtTheOriginAsAuthored) {
    EXPECT_FLOAT_EQ(Pipe(0.25f, 8.75f)->model->localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(Pipe(0.25f, 8.75f)->model->localPosition().y, 8.75f);
    // (0, 0) stands for "nothing saved". It cannot clash with a dragged position, since a drag
    // keeps y at 7.5 or more.
    EXPECT_FLOAT_EQ(Pipe(0.0f, 0.0f)->model->localPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(Pipe(0.0f, 0.0f)->model->localPosition().y, 8.0f);
}

}  // namespace
}  // namespace items_test
