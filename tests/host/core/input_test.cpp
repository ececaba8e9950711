// The frame's touch list: phases, order, and events that arrive together.
#include <gtest/gtest.h>

#include <vector>

#include "host/host.hpp"

namespace {

using host::TouchPhase;

// The parts of a touch that the tests compare as a whole. The floats are compared exactly, which
// works because positions come back as they were put in. The movement since the last frame is left
// out and checked on its own.
struct Seen {
    int finger;
    TouchPhase phase;
    float x, y;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// One call is one frame: sample() turns the events that have arrived since the last call into the
// touch list, which is then copied out. Calling it twice in a row shows what a frame without new
// events looks like.
std::vector<Seen> frame(host::Input& input) {
    input.sample();
    std::vector<Seen> out;
    for (const host::Touch& t : input.touches())
        out.push_back({t.fingerId, t.phase, t.position.x, t.position.y});
    return out;
}

TEST(InputTest, PhasesOfOneFinger) {
    host::Input input;
    input.press(0, {10, 20});
    EXPECT_EQ(frame(input), (std::vector<Seen>{{0, TouchPhase::Began, 10, 20}}));
    EXPECT_EQ(frame(input), (std::vector<Seen>{{0, TouchPhase::Stationary, 10, 20}}));
    input.move(0, {15, 20});
    input.move(0, {30, 25});
    EXPECT_EQ(frame(input), (std::vector<Seen>{{0, TouchPhase::Moved, 30, 25}}));
    // Two moves in one frame become a single one. The delta runs from the last frame's position to
    // the final one, 30 - 10 = 20, not from the 15 in between.
    EXPECT_FLOAT_EQ(input.touch(0).deltaPosition.x, 20.0f);
    // A move to the place where the finger already is does not count as movement.
    input.move(0, {30, 25});
    EXPECT_EQ(frame(input), (std::vector<Seen>{{0, TouchPhase::Stationary, 30, 25}}));
    input.release(0, {31, 25});
    EXPECT_EQ(frame(input), (std::vector<Seen>{{0, TouchPhase::Ended, 31, 25}}));
    // A touch is listed as ended for one frame and then disappears.
    EXPECT_TRUE(frame(input).empty());
}

TEST(InputTest, PressAndReleaseTogetherSpanTwoFrames) {
    host::Input input;
    // A finger can show only one phase in a frame, so these three events are spread over three
    // frames in the order they came. Each keeps its own position: the first frame still reports
    // (1, 1), although the release at (2, 2) is already waiting.
    input.press(3, {1, 1});
    input.release(3, {2, 2});
    input.press(3, {5, 5});
    EXPECT_EQ(frame(input), (std::vector<Seen>{{3, TouchPhase::Began, 1, 1}}));
    EXPECT_EQ(frame(input), (std::vector<Seen>{{3, TouchPhase::Ended, 2, 2}}));
    EXPECT_EQ(frame(input), (std::vector<Seen>{{3, TouchPhase::Began, 5, 5}}));
}

// A quick grab: the press is seen where the finger landed, so what lies there is what it takes; the way it
// moved that frame arrives as the next frame's move.
TEST(InputTest, AMoveInThePressFrameArrivesAsTheNextFramesMove) {
    host::Input input;
    input.press(0, {470, 150});
    input.move(0, {500, 180});
    input.move(0, {520, 200});
    // The second finger's press arrives after the first one's moves and still shows in the same
    // frame; only the moves are held back.
    input.press(1, {10, 10});
    EXPECT_EQ(frame(input),
              (std::vector<Seen>{{0, TouchPhase::Began, 470, 150}, {1, TouchPhase::Began, 10, 10}}));
    EXPECT_EQ(frame(input),
              (std::vector<Seen>{{0, TouchPhase::Moved, 520, 200}, {1, TouchPhase::Stationary, 10, 10}}));
    // Measured from where the finger landed: 520 - 470 = 50. The stop at 500 is not seen.
    EXPECT_FLOAT_EQ(input.touch(0).deltaPosition.x, 50.0f);
    // A move and a release in the press frame: both in the next frame, as any frame's move and release.
    input.press(2, {1, 1});
    input.move(2, {4, 5});
    input.release(2, {6, 6});
    EXPECT_EQ(frame(input), (std::vector<Seen>{{0, TouchPhase::Stationary, 520, 200},
                                               {1, TouchPhase::Stationary, 10, 10},
                                               {2, TouchPhase::Began, 1, 1}}));
    // The move to (4, 5) and the release at (6, 6) fall into one frame, and the release decides
    // both phase and position. The finger went down last, so it is at the back.
    EXPECT_EQ(frame(input).back(), (Seen{2, TouchPhase::Ended, 6, 6}));
}

TEST(InputTest, FingersKeepTheOrderTheyWentDownIn) {
    host::Input input;
    // The ids are out of order on purpose: a list sorted by id would start with finger 0.
    input.press(2, {0, 0});
    input.press(0, {1, 1});
    frame(input);
    // A cancel brings no position, so the touch is reported where it last was.
    input.cancel(2);
    input.press(1, {2, 2});
    EXPECT_EQ(frame(input), (std::vector<Seen>{{2, TouchPhase::Cancelled, 0, 0},
                                               {0, TouchPhase::Stationary, 1, 1},
                                               {1, TouchPhase::Began, 2, 2}}));
    // Once the cancelled finger is gone the others close up, still in the order they went down.
    EXPECT_EQ(frame(input),
              (std::vector<Seen>{{0, TouchPhase::Stationary, 1, 1}, {1, TouchPhase::Stationary, 2, 2}}));
}

TEST(InputTest, StrayMovesAndReleasesAreIgnoredAndKeysAreHeld) {
    host::Input input;
    // Neither finger has been pressed, so there is no touch these events could belong to.
    input.move(4, {1, 1});
    input.release(5, {1, 1});
    EXPECT_TRUE(frame(input).empty());
    // Keys do not wait for a frame: the state can be read right after it is set, without sample().
    input.setKey(host::Key::Left, true);
    EXPECT_TRUE(input.keyHeld(host::Key::Left));
    EXPECT_FALSE(input.keyHeld(host::Key::Right));
}

TEST(InputTest, WorldSamplesInputAtTheStartOfEachFrame) {
    host::World world;
    // Reads the touches from inside a frame through host::input(), as a component would, and not
    // through the world the test holds.
    struct Reader : host::Component {
        std::vector<TouchPhase> phases;
        void onFrame() override {
            for (const host::Touch& t : host::input().touches()) phases.push_back(t.phase);
        }
    };
    auto* reader = world.createObject("reader")->addComponent<Reader>();
    // The press comes before the first frame, and the first onFrame must already see it as Began.
    // If the input were sampled after the components ran, the first frame would show nothing and
    // the list would hold one phase and not two.
    world.input().press(0, {5, 5});
    world.run(2);
    EXPECT_EQ(reader->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary}));
}

TEST(RandomTest, RangesAndRepeatability) {
    // With the same seed both generators must give the same numbers for as long as they are asked
    // in step.
    host::Random a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = a.range(3, 7);
        EXPECT_EQ(n, b.range(3, 7));
        EXPECT_GE(n, 3);
        // The upper end of a whole-number range is left out: range(3, 7) gives 3, 4, 5 or 6. With
        // 2000 draws from four values, both 3 and 6 are as good as certain to turn up.
        EXPECT_LT(n, 7);
        sawLow |= n == 3;
        sawHigh |= n == 6;
        const float f = a.range(-1.0f, 1.0f);
        // The result is not needed, but the draw keeps b at the same point of the sequence as a.
        b.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives its first argument, so range(5, 2) is 5 and no division by
    // zero or negative span comes into play.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 2), 5);
    EXPECT_EQ(a.range(2.0f, 2.0f), 2.0f);
}

}  // namespace
