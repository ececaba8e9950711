// The star field: stars scattered over the sky's width in columns, drawn past the end dropped; copies
// reused by later scatterings and the unused ones hidden; the twinkle from visible to hidden and back;
// nothing without a width.
#include <gtest/gtest.h>

#include "items/other/sky/StarItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

class Stars : public BehaviourFixture {
  protected:
    StarItem* MakeStars() {
        host::Object* root = MakeModel("Stars");
        host::Object* modelObj = root->findChild("Model");
        for (const char* name : {"Star1", "Star2"}) {
            host::Object* star = Child(modelObj, name);
            star->addComponent<host::SpriteRenderer>();
            star->setActive(false);
        }
        return Build<StarItem>(root, Row("stars"));
    }
    static std::size_t Shown(const std::vector<StarData>& stars) {
        std::size_t count = 0;
        for (const StarData& star : stars) count += star.obj->activeSelf();
        return count;
    }
};

TEST_F(Stars, TheSkyIsFilledColumnByColumnAndNothingLandsPastItsEnd) {
    StarItem* field = MakeStars();
    field->InitWidth(12.0f);
    for (int fill = 0; fill < 20; ++fill) {
        field->InitStars();
        const std::size_t big = Shown(field->star1s);
        const std::size_t small = Shown(field->star2s);
        // Three columns: at most 2 big and 2 to 5 small stars in each, fewer in the last where some fall
        // past 12.
        EXPECT_LE(big, 6u);
        EXPECT_LE(small, 15u);
        EXPECT_GE(small, 4u) << "two full columns give at least four small stars";
        for (const auto* stars : {&field->star1s, &field->star2s}) {
            for (const StarData& star : *stars) {
                if (!star.obj->activeSelf()) continue;
                const host::Vec3 at = star.trans->localPosition();
                EXPECT_GE(at.x, 0.0f);
                EXPECT_LE(at.x, 12.0f);
                EXPECT_GE(at.y, StarItem::START_Y);
                EXPECT_LE(at.y, StarItem::END_Y);
            }
        }
    }
}

TEST_F(Stars, LaterScatteringsReuseTheCopiesAndHideThoseTheyDoNotNeed) {
    StarItem* field = MakeStars();
    field->InitWidth(60.0f);
    field->InitStars();
    const std::size_t made = field->star2s.size();
    // Twelve columns, eleven of them whole: at least two small stars in each of those.
    ASSERT_GE(made, 22u);
    field->InitWidth(5.0f);
    field->InitStars();
    EXPECT_EQ(field->star2s.size(), made) << "no new copies for a smaller sky";
    EXPECT_LE(Shown(field->star2s), 5u);
    field->InitWidth(60.0f);
    field->InitStars();
    EXPECT_GE(Shown(field->star2s), 22u) << "copies the smaller sky hid show again";

    field->InitWidth(0.0f);
    field->InitStars();
    EXPECT_EQ(Shown(field->star1s) + Shown(field->star2s), 0u) << "no sky, no stars";
}

TEST_F(Stars, AStarFadesOutInTwoSecondsWaitsAndFadesBackIn) {
    StarItem* field = MakeStars();
    field->InitWidth(5.12f);
    field->InitStars();
    ASSERT_FALSE(field->star2s.empty());
    StarData& star = field->star2s.front();
    star.ResetAnimTime();
    Frames(50);
    EXPECT_NEAR(star.sprite->color().a, 0.5f, 0.02f);
    Frames(55);
    EXPECT_FALSE(star.appear) << "hidden now, its next fade is a fade-in";
    EXPECT_EQ(star.sprite->color().a, 0.0f);
    EXPECT_GE(star.waitTime, 2.0f - 0.2f);
    EXPECT_LE(star.waitTime, 10.0f);
    // Hidden stars do not twinkle.
    field->SetStarVisible(false);
    const float waiting = star.waitTime;
    Frames(10);
    EXPECT_EQ(star.waitTime, waiting);
    EXPECT_FALSE(field->model->activeSelf());
    field->SetStarVisible(true);
    star.ResetAnimTime();
    Frames(105);
    EXPECT_EQ(star.sprite->color().a, 1.0f);
    EXPECT_TRUE(star.appear);
}

}  // namespace
}  // namespace items_test
