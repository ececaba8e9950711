/*
 * Runs the widgets in small worlds with a fixed frame time and compares their scale, rotation,
 * position and alpha at chosen frames with values worked out by hand. Where a table lists frames,
 * they are counted from the start and the loop runs only the difference to the row before, so the
 * rows must be in ascending order. Tests that need another frame time or seed build their own
 * world instead of the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/widgets/BlinkObject.hpp"
#include "core/widgets/BreathObject.hpp"
#include "core/widgets/ButtonObject.hpp"
#include "core/widgets/FloatObject.hpp"
#include "core/widgets/Line.hpp"
#include "core/widgets/MoveAnimAObject.hpp"
#include "core/widgets/RotateObject.hpp"
#include "core/widgets/ShakeObject.hpp"
#include "core/widgets/WWWImage.hpp"
#include "core/widgets/ZoomInOutObject.hpp"
#include "host/core/world.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/image.hpp"

namespace {

// Degrees read back in [0, 360) as a signed angle.
float Signed(float degrees) {
    // A swing of -6 degrees reads back as 354, and 354 - 360 restores the sign. Exactly 180 stays
    // positive.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// The world is declared before the object because members are initialised in that order and the
// object is created from it.
struct WidgetTest : ::testing::Test {
    host::World world{host::WorldConfig{.frameDt = 1.0f / 60.0f}};
    host::Object* object = world.createObject("widget");
};

// Pressed 1.25 x 1.25, at rest 1 x 1: each frame at 60 frames per second moves a tenth of the way.
TEST_F(WidgetTest, ButtonPressAndRelease) {
    ButtonObject* button = object->addComponent<ButtonObject>();
    button->InitParams(1.25f, 1.25f, 1.0f, 1.0f);
    button->ZoomIn();
    struct Case {
        int frames;
        float scale;
    };
    // Frames counted from the press.
    const Case pressing[] = {{1, 1.025f}, {3, 1.075f}, {6, 1.15f}, {11, 1.25f}, {14, 1.25f}};
    // The way is 0.25, so a frame adds 0.025: three frames give 1.075 and six give 1.15. The row
    // at 11 leaves a frame of slack after the tenth, and the row at 14 shows that the scale does
    // not overshoot.
    int done = 0;
    for (const Case& c : pressing) {
        world.run(static_cast<std::uint64_t>(c.frames - done));
        done = c.frames;
        EXPECT_NEAR(object->localScale().x, c.scale, 1e-4f) << c.frames;
        EXPECT_NEAR(object->localScale().y, c.scale, 1e-4f) << c.frames;
    }
    EXPECT_EQ(button->anim, ButtonObject::Anim::Static);
    // Already at the pressed size, so a second press must not start the animation again.
    button->ZoomIn();
    EXPECT_EQ(button->anim, ButtonObject::Anim::Static);

    button->ZoomOut();
    world.run(6);
    // Halfway through, only the direction is checked. The 14 frames in all exceed the ten that the
    // way back takes, so the scale must then be exactly at rest.
    EXPECT_LT(object->localScale().x, 1.25f);
    world.run(8);
    EXPECT_EQ(button->anim, ButtonObject::Anim::Static);
    EXPECT_FLOAT_EQ(object->localScale().x, 1.0f);
    button->ZoomOut();
    EXPECT_EQ(button->anim, ButtonObject::Anim::Static);
}

TEST_F(WidgetTest, ButtonWithAFlatterPressedShape) {
    ButtonObject* button = object->addComponent<ButtonObject>();
    // Here x grows by 0.01 while y shrinks by 0.05: each axis has to move in its own direction and
    // stop on its own target.
    button->InitParams(1.01f, 0.95f, 1.0f, 1.0f);
    button->ZoomIn();
    world.run(12);
    EXPECT_EQ(button->anim, ButtonObject::Anim::Static);
    EXPECT_FLOAT_EQ(object->localScale().x, 1.01f);
    EXPECT_FLOAT_EQ(object->localScale().y, 0.95f);
}

// The samples lie on a triangle wave with a period of 0.8 and peaks of 0.2 and -0.2. For example,
// 1.0 is 0.2 into the second period, hence 0.2 again.
TEST(ShakeObjectTest, SwingOfOneCycle) {
    struct Case {
        float t, swing;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{0.1f, 0.1f}, Case{0.2f, 0.2f}, Case{0.4f, 0.0f}, Case{0.6f, -0.2f},
          Case{0.8f, 0.0f}, Case{1.0f, 0.2f}, Case{1.4f, -0.2f}, Case{1.5f, -0.1f}}) {
        EXPECT_NEAR(ShakeObject::Swing(c.t), c.swing, 1e-6f) << c.t;
    }
}

// Angle 30: 6 degrees at 0.2 s, -6 at 0.6 s, back to 0 at 1.6 s and round again.
TEST(ShakeObjectTest, SwingsWithoutPause) {
    host::World world{host::WorldConfig{.frameDt = 0.1f}};
    host::Object* object = world.createObject("bell");
    object->addComponent<ShakeObject>();
    struct Case {
        int frames;
        float degrees;
    };
    int done = 0;
    // A frame is 0.1 s, so frame 2 gives 0.2 x 30 = 6 degrees. Frame 18 is 0.2 s into the next
    // cycle and must match frame 2.
    for (const Case& c : {Case{2, 6.0f}, Case{6, -6.0f}, Case{16, 0.0f}, Case{18, 6.0f}}) {
        world.run(static_cast<std::uint64_t>(c.frames - done));
        done = c.frames;
        EXPECT_NEAR(Signed(object->rotation()), c.degrees, 1e-3f) << c.frames;
    }
}

TEST(BlinkObjectTest, WaitsAreWholeSecondsFromThreeToSeven) {
    std::set<float> seen;
    // Each seed contributes one wait, so many worlds are needed to meet all five values. Comparing
    // whole sets also rejects a fraction or a value outside the range.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        host::World world{host::WorldConfig{.seed = seed}};
        BlinkObject* blink = world.createObject("eye")->addComponent<BlinkObject>();
        world.step();
        seen.insert(blink->WaitTime());
    }
    EXPECT_EQ(seen, (std::set<float>{3.0f, 4.0f, 5.0f, 6.0f, 7.0f}));
}

TEST(BlinkObjectTest, ClosesAndOpensOverFourTenths) {
    host::World world{host::WorldConfig{.frameDt = 0.02f, .fixedDt = 0.02f}};
    host::Object* eye = world.createObject("eye");
    BlinkObject* blink = eye->addComponent<BlinkObject>();
    // The limit of 1000 frames is 20 s, well beyond the longest wait of 7 s, and keeps the loop
    // finite if no blink ever starts.
    for (int i = 0; i < 1000 && !blink->IsBlinking(); ++i) world.step();
    ASSERT_TRUE(blink->IsBlinking());
    // Five frames are 0.1 s, half of the closing; ten are 0.2 s, fully closed. A frame changes the
    // scale by 0.1, which the wider tolerance below allows for. Twelve more frames outlast the 0.2
    // s of opening.
    world.run(5);
    EXPECT_NEAR(eye->localScale().y, 0.5f, 0.06f);
    world.run(5);
    EXPECT_NEAR(eye->localScale().y, 0.0f, 0.11f);
    world.run(12);
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_FLOAT_EQ(eye->localScale().y, 1.0f);
}

TEST_F(WidgetTest, FloatRotateAndPulse) {
    object->setLocalPosition({1.0f, 2.0f, 0.0f});
    FloatObject* floating = object->addComponent<FloatObject>();
    floating->speed = 1.0f;
    floating->height = 2.0f;
    host::Object* wheel = world.createObject("wheel");
    wheel->addComponent<RotateObject>()->speed = 90.0f;
    host::Object* star = world.createObject("star");
    // A starting scale other than 1 shows that the pulse multiplies it: 2 x 1.25 = 2.5, not 1.25.
    star->setLocalScale({2.0f, 2.0f, 1.0f});
    ZoomInOutObject* pulse = star->addComponent<ZoomInOutObject>();
    pulse->range = 0.5f;
    world.run(15);  // 0.25 s
    // Normal: rises 2 × 0.25 of its height by a quarter period.
    EXPECT_NEAR(object->localPosition().y, 2.0f + 2.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(wheel->rotation(), 22.5f, 1e-3f);
    EXPECT_NEAR(star->localScale().x, 2.0f * 1.25f, 1e-4f);
    // At 45 frames both movements are on their way back and pass the values they had at 0.25 s.
    world.run(30);  // 0.75 s
    EXPECT_NEAR(object->localPosition().y, 2.0f + 2.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(star->localScale().y, 2.0f * 1.25f, 1e-4f);
    floating->floatType = FloatObject::FloatType::Sine;
    world.step();
    // The sine is taken at 46 frames since the start: changing the type does not restart the
    // clock.
    EXPECT_NEAR(object->localPosition().y, 2.0f + 2.0f * std::sin(46.0f / 60.0f), 1e-4f);
}

TEST_F(WidgetTest, BreathWithFixedWaits) {
    host::SpriteRenderer* sprite = object->addComponent<host::SpriteRenderer>();
    BreathObject* breath = object->addComponent<BreathObject>();
    breath->isRandom = false;
    breath->delayTime = 0.5f;
    breath->intervalTime = 1.0f;
    breath->minAlpha = 0.2f;
    struct Case {
        int frame;  // since the start
        float alpha;
        bool breathing;
    };
    // The breath starts in the frame of 0.5 s: alpha from 1 down to 0.2 by 1.5 s, back up by 2.5 s.
    const Case cases[] = {
        {30, 1.0f, true}, {60, 0.6f, true}, {90, 0.2f, true}, {120, 0.6f, true}, {151, 1.0f, false}};
    // Frame 60 is 1.0 s, halfway down: (1 + 0.2) / 2 = 0.6. One frame changes alpha by about
    // 0.013, within the tolerance. Frame 151 is one past 2.5 s, so the breath has ended.
    int done = 0;
    for (const Case& c : cases) {
        world.run(static_cast<std::uint64_t>(c.frame - done));
        done = c.frame;
        EXPECT_NEAR(sprite->alpha(), c.alpha, 0.02f) << c.frame;
        EXPECT_EQ(breath->IsBreathing(), c.breathing) << c.frame;
    }
}

TEST_F(WidgetTest, MoveAnimNeedsTwoPointsAndEndsDestroyed) {
    host::SpriteRenderer* sprite = object->addComponent<host::SpriteRenderer>();
    MoveAnimAObject* move = object->addComponent<MoveAnimAObject>();
    // A single point leaves no stretch to travel, so playing must do nothing.
    move->SetPoints({{0.0f, 0.0f, 0.0f}});
    move->PlayAnim();
    EXPECT_FALSE(move->IsPlaying());

    move->SetPoints({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f}});
    move->PlayAnim();
    ASSERT_TRUE(move->IsPlaying());
    EXPECT_EQ(sprite->alpha(), 0.0f);
    // The handle turns false when the object is destroyed. The raw pointers cannot tell, and must
    // not be used after the last run below.
    host::Handle<host::Object> handle(object);
    // Frame 61 is just past the fade-in, and sixty more carry the object one unit to the corner.
    // The last half unit fits in the next 40 frames, and the fade-out ends within the 62 after
    // that.
    world.run(61);
    EXPECT_EQ(move->CurrentStage(), MoveAnimAObject::Travel);
    world.run(60);
    EXPECT_NEAR(object->localPosition().x, 1.0f, 0.02f);
    world.run(40);
    EXPECT_EQ(move->CurrentStage(), MoveAnimAObject::FadeOut);
    EXPECT_NEAR(object->localPosition().y, 0.5f, 1e-5f);
    world.run(62);
    EXPECT_FALSE(handle);
}

TEST_F(WidgetTest, LineFollowsItsPoints) {
    host::LineRenderer* renderer = object->addComponent<host::LineRenderer>();
    Line* line = object->addComponent<Line>();
    host::Object* a = world.createObject("a");
    host::Object* b = world.createObject("b");
    line->point1 = a;
    line->point2 = b;
    a->setPosition({1.0f, 2.0f, 0.0f});
    b->setPosition({3.0f, -1.0f, 0.0f});
    world.step();
    EXPECT_FLOAT_EQ(renderer->startWidth(), 0.04f);
    EXPECT_FLOAT_EQ(renderer->endWidth(), 0.04f);
    EXPECT_EQ(renderer->getPosition(0), a->position());
    EXPECT_EQ(renderer->getPosition(1), b->position());
    // With one end gone the line stops updating altogether: the surviving end has moved to (5, 5),
    // but the renderer keeps the last position drawn.
    b->destroyNow();
    a->setPosition({5.0f, 5.0f, 0.0f});
    world.step();
    EXPECT_EQ(renderer->getPosition(0), (host::Vec3{1.0f, 2.0f, 0.0f}));
}

// An empty address calls back at once, so a caller that waits for every callback is not left waiting.
TEST_F(WidgetTest, WebImageCallsBackWithOrWithoutAPicture) {
    host::ui::Image* image = object->addComponent<host::ui::Image>();
    WWWImage* web = object->addComponent<WWWImage>();
    int calls = 0;
    web->Init(
        "", image,
        [&](WWWImage& done) {
            EXPECT_EQ(&done, web);
            ++calls;
        },
        1024);
    web->Load();
    EXPECT_EQ(calls, 1);
    // A second Init replaces address and callback on the same component. This load yields no
    // picture, yet its callback must come within the three frames, taking the count from 1 to 2.
    web->Init(
        "ftp://example.invalid/icon.png", image, [&](WWWImage&) { ++calls; }, 1024);
    web->Load();
    world.run(3);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(image->sprite());
}

}  // namespace
