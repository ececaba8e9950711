// Test tubes pouring into a not-full tube to their left, and keeping their level and colour over a reload.
#include <gtest/gtest.h>

#include "core/save/JsonValue.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/medical/pharmacy/TestTubeItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

// Tubes are set side by side along x, and contacts are reported by hand, so a test decides which
// tubes touch and in what order.
class TestTubes : public MedicalFixture {
  protected:
    std::shared_ptr<ItemData> TubeRow() {
        auto row = Row("testtube");
        row->scriptType = 135;
        return row;
    }
    // The level and colour count only when no record is passed; a given record carries its own.
    // The WaterFill child gets its renderer before Init, so the water sprite is in place when the
    // tube is set up.
    TestTubeItem* Tube(float x, float level, Color32 colour,
                       std::shared_ptr<ItemArchiveData> record = nullptr) {
        host::Object* root = MakeModel("Tube");
        root->setPosition({x, 0.0f, 0.0f});
        Child(root->findChild("Model"), "WaterFill")->addComponent<host::SpriteRenderer>();
        if (!record) {
            record = Record(TubeRow());
            record->floatParam1 = level;
            record->bodyColor = colour;
        }
        auto* tube = root->addComponent<TestTubeItem>();
        tube->Init(record);
        return Add(tube);
    }
    // Calls the trigger handler directly with the other tube's box, so the two models need not
    // overlap.
    static void Touching(TestTubeItem* pourer, TestTubeItem* other) {
        pourer->OnItemTriggerEnter(ColliderData(BoxOf(other->model.get()), other));
    }
};

// The pour moves 0.5 per second: after 0.5 s, 0.25 has gone over and both tubes stand at 0.75. The
// left tube is full after 1 s, and the pourer keeps the remaining 0.5.
TEST_F(TestTubes, AFullTubePoursIntoTheTubeOnItsLeftUntilItIsFullAndThenTiltsBack) {
    TestTubeItem* pourer = Tube(0.0f, 1.0f, Color32{255, 0, 0, 255});
    TestTubeItem* left = Tube(-1.0f, 0.5f, Color32{0, 0, 255, 255});
    TestTubeItem* right = Tube(1.0f, 0.0f, Color32{0, 255, 0, 255});
    // The right tube is reported first, so a pourer that simply took the first listed tube would
    // fill the wrong one.
    Touching(pourer, right);
    Touching(pourer, left);
    EXPECT_FLOAT_EQ(pourer->targetAngle, 45.0f);
    Seconds(0.5f);
    EXPECT_NEAR(pourer->fillAmount, 0.75f, 0.02f);
    EXPECT_NEAR(left->fillAmount, 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(right->fillAmount, 0.0f);
    // The left tube starts as pure blue with red at 0, so a red part above 0 can only have come
    // with the poured water.
    EXPECT_GT(left->waterSprite->color32().r, 0);
    EXPECT_GT(pourer->curAngle, 20.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(left->fillAmount, 1.0f);
    EXPECT_NEAR(pourer->fillAmount, 0.5f, 0.03f);
    // The tube on the right is still listed, but a tube receives only from its right.
    EXPECT_EQ(pourer->targetItems.size(), 1u);
    // Dropping the last listed tube is what sets the target angle back to 0; until then the right
    // tube stays in the list although nothing flows into it.
    pourer->OnItemTriggerExit(ColliderData(BoxOf(right->model.get()), right));
    EXPECT_FLOAT_EQ(pourer->targetAngle, 0.0f);

    // An empty tube pours nothing.
    TestTubeItem* empty = Tube(2.0f, 0.0f, Color32{0, 0, 0, 255});
    // The tube at x 1 lies to the left of this one at x 2 and is itself empty, so neither side nor
    // level of the receiver rules it out. The pourer's own level of 0 is the reason that nothing
    // is listed.
    Touching(empty, right);
    EXPECT_TRUE(empty->targetItems.empty());
}

// The level and colour go through a JSON object and back into a new tube. The 0 and the blank
// colour passed for the restored tube are ignored because a record comes with them, so the values
// checked are the saved ones.
TEST_F(TestTubes, LevelAndColourSurviveAReload) {
    TestTubeItem* tube = Tube(0.0f, 0.3f, Color32{200, 40, 90, 255});
    JsonValue obj = JsonValue::MakeObject();
    tube->PackData(obj);
    std::string problems;
    TestTubeItem* restored = Tube(0.0f, 0.0f, {}, BaseItem::UnpackData(obj, TubeRow(), problems));
    EXPECT_NEAR(restored->fillAmount, 0.3f, 1e-4f);
    const host::Color32 colour = restored->waterSprite->color32();
    EXPECT_EQ(colour.r, 200);
    EXPECT_EQ(colour.g, 40);
    EXPECT_EQ(colour.b, 90);
    EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace items_test
