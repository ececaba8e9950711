// Scripted play: the parser's errors with line numbers, and a script driving the frame's touch list.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/script.hpp"
#include "app/script_runner.hpp"
#include "host/host.hpp"

namespace {

// Turns script text into command lists with parseScript() and loadScript(), plays such lists on a
// World through ScriptRunner, and checks the commands, error texts, recorded touches and frame
// counts that come out. The run tests share a fixture that puts a TouchRecorder into its world
// before the runner starts, so the recorder sees the run from frame 0. The runner feeds the touch
// list, the recorder copies it frame by frame, and the test compares the copy with a list worked
// out by hand. The last test covers the command line options.
TEST(ScriptParseTest, EveryCommandReads) {
    const char* text =
        "# a comment\n"
        "wait 3\n"
        "\n"
        "wait-seconds 0.5\n"
        "press 1 10 20\n"
        "move 1 11.5 21\n"
        "release 1 12 22\n"
        "tap 5 6\n"
        "drag 1 2 3 4 10\n"
        "focus lost\n"
        "focus gained\n"
        "screenshot town_map-1\n"
        "dump state.v2\n"
        "quit\n";
    auto script = app::parseScript(text, "t.script");
    ASSERT_TRUE(script) << script.error();
    ASSERT_EQ(script->size(), 12u);
    EXPECT_EQ((*script)[0].op, app::ScriptOp::Wait);
    EXPECT_EQ((*script)[0].frames, 3);
    EXPECT_EQ((*script)[0].line, 2);
    EXPECT_DOUBLE_EQ((*script)[1].seconds, 0.5);
    EXPECT_EQ((*script)[3].finger, 1);
    EXPECT_FLOAT_EQ((*script)[3].x1, 11.5f);
    EXPECT_EQ((*script)[6].frames, 10);
    EXPECT_FLOAT_EQ((*script)[6].y2, 4.0f);
    EXPECT_EQ((*script)[7].op, app::ScriptOp::FocusLost);
    EXPECT_EQ((*script)[8].op, app::ScriptOp::FocusGained);
    EXPECT_EQ((*script)[9].name, "town_map-1");
    EXPECT_EQ((*script)[11].op, app::ScriptOp::Quit);
}

TEST(ScriptParseTest, AByteOrderMarkIsSkippedAndPositionsFarOffTheScreenAreRefused) {
    // The last hex escape ends at the w, which is no hex digit. A command starting with a letter
    // from a to f would be swallowed by it and need a split string literal.
    auto marked = app::parseScript("\xEF\xBB\xBFwait 3\n", "bom.script");
    ASSERT_TRUE(marked) << marked.error();
    ASSERT_EQ(marked->size(), 1u);
    EXPECT_EQ((*marked)[0].frames, 3);

    // A screen of 1280 x 720: up to a screen beyond each edge is still a position (a drag may leave it).
    EXPECT_TRUE(app::parseScript("drag -1280 -720 2560 1440 20\n", "s", 1280, 720));
    // 2561 is one past 2 x 1280 and -721 one past -720, so these two cases pin the exact limits.
    // The values of 3.4e38 are still finite floats, but the distance between two of opposite sign
    // overflows to infinity.
    for (const char* far : {"drag 3.4e38 -3.4e38 -3.4e38 3.4e38 20\n", "tap 2561 0\n", "press 0 0 -721\n"}) {
        auto refused = app::parseScript(far, "s", 1280, 720);
        ASSERT_FALSE(refused) << far;
        EXPECT_NE(refused.error().find("is more than a screen off the screen"), std::string::npos) << far;
    }
}

TEST(ScriptLoadTest, OnlyARegularFileUnderTheSizeCapIsAScript) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("pebble-scripts-" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same process id would make mkfifo() fail, because
    // the name would already exist.
    fs::remove_all(folder);
    fs::create_directories(folder / "a-folder");
    const std::string fifo = (folder / "a-fifo").string();
    // A blocking open of a FIFO for reading waits for a writer, and none ever comes here. The file
    // type has to be judged without such an open, or the test hangs.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (folder / "big.script").string();
    // One byte over the cap is the smallest size that must be refused. The filler is the comment
    // sign, so size is the sole ground for refusal.
    ASSERT_TRUE(host::files::write(big, host::Bytes(app::kMaxScriptBytes + 1, '#')));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/zero", "is not a regular file"},
        {fifo, "is not a regular file"},
        {(folder / "a-folder").string(), "is not a regular file"},
        {big, "is larger than"},
        {(folder / "missing.script").string(), "cannot read script"},
    };
    for (const Case& c : cases) {
        auto loaded = app::loadScript(c.path);
        ASSERT_FALSE(loaded) << c.path;
        EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << c.path << ": " << loaded.error();
    }
    fs::remove_all(folder);
}

TEST(ScriptParseTest, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "s:2: unknown command \"jump\""},
        {"wait\n", "s:1: \"wait\" takes 1 argument, not 0"},
        {"wait -1\n", "s:1: frame count"},
        {"wait 2.5\n", "s:1: frame count"},
        {"wait-seconds nan\n", "s:1: \"nan\" is not a number of seconds"},
        {"press 0 10\n", "s:1: \"press\" takes 3 arguments, not 2"},
        {"press x 1 2\n", "s:1: finger"},
        {"press 99 1 2\n", "s:1: finger"},
        {"move 0 1 inf\n", "s:1: \"inf\" is not a pixel position"},
        {"\n\ndrag 0 0 1 1 0\n", "s:3: frame count"},
        {"focus maybe\n", "s:1: focus takes"},
        {"screenshot ../../etc/passwd\n", "s:1: name must be"},
        {"dump .hidden\n", "s:1: name must be"},
        {"dump a/b\n", "s:1: name must be"},
        {"quit now\n", "s:1: \"quit\" takes 0 arguments, not 1"},
    };
    for (const Case& c : cases) {
        auto script = app::parseScript(c.text, "s");
        ASSERT_FALSE(script) << c.text;
        // rfind() with position 0 can match at the very start alone, so this is a prefix test.
        EXPECT_EQ(script.error().rfind(c.expected, 0), 0u) << script.error();
    }
}

// One touch as seen in one frame. The defaulted comparison covers every field, floats exactly, so
// expected positions must be values the runner reaches without rounding.
struct Seen {
    int finger;
    host::TouchPhase phase;
    float x, y;
    std::uint64_t frame;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Records the touch list of every frame it sees.
class TouchRecorder : public host::Component {
  public:
    std::vector<Seen> seen;
    int focusLosses = 0;

  protected:
    // A finger held down adds an entry in each frame, not just on a change, which is how the tests
    // notice missing or surplus frames.
    void onFrame() override {
        for (const host::Touch& t : host::input().touches())
            seen.push_back({t.fingerId, t.phase, t.position.x, t.position.y, host::time().frameCount});
    }
    void onFocusChanged(bool focus) override { focusLosses += focus ? 0 : 1; }
};

class ScriptRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shots = host::files::dataFolder() + "shots/";
        recorder = world.createObject("probe")->addComponent<TouchRecorder>();
    }
    // ASSERT_TRUE cannot be used in a function that returns a value. A bad script therefore
    // records a failure and yields an empty list, and the test goes on.
    app::Script parse(const char* text) {
        auto script = app::parseScript(text, "test");
        EXPECT_TRUE(script) << script.error();
        return script ? script.value() : app::Script{};
    }
    host::World world;
    std::string shots;
    TouchRecorder* recorder = nullptr;
};

TEST_F(ScriptRunTest, PressMoveAndReleaseReachTheTouchList) {
    using P = host::TouchPhase;
    const std::string path = host::files::dataFolder() + "touch.script";
    const std::string text = "press 2 100 50\nwait 2\nmove 2 120 60\nwait 1\nrelease 2 130 70\nwait 2\n";
    ASSERT_TRUE(host::files::write(path, host::Bytes(text.begin(), text.end())));
    auto script = app::loadScript(path);
    ASSERT_TRUE(script) << script.error();
    app::ScriptRunner runner(world, {shots, {}});
    ASSERT_TRUE(runner.run(script.value()));
    // Press, move and release take no frame themselves; the waits do. The press shows in frame 0
    // and is held in 1, the move shows in 2, the release in 3. Frame 4 runs with no touch, hence
    // five frames but four entries.
    const std::vector<Seen> expected = {
        {2, P::Began, 100, 50, 0},
        {2, P::Stationary, 100, 50, 1},
        {2, P::Moved, 120, 60, 2},
        {2, P::Ended, 130, 70, 3},
    };
    EXPECT_EQ(recorder->seen, expected);
    EXPECT_EQ(runner.framesRun(), 5u);
    EXPECT_FALSE(app::loadScript(path + ".missing"));
}

TEST_F(ScriptRunTest, TapAndDragAreSelfContained) {
    using P = host::TouchPhase;
    app::ScriptRunner runner(world, {shots, {}});
    ASSERT_TRUE(runner.run(parse("tap 10 20\ndrag 0 0 100 50 2\n")));
    // A tap spans two frames, 0 and 1. A drag of 2 steps spans four: the press, moves to 1/2 and
    // 2/2 of the way (50,25 then 100,50), and the release at the end point. No wait is needed
    // between the commands.
    const std::vector<Seen> expected = {
        {0, P::Began, 10, 20, 0}, {0, P::Ended, 10, 20, 1},  {0, P::Began, 0, 0, 2},
        {0, P::Moved, 50, 25, 3}, {0, P::Moved, 100, 50, 4}, {0, P::Ended, 100, 50, 5},
    };
    EXPECT_EQ(recorder->seen, expected);
}

TEST_F(ScriptRunTest, WaitSecondsFocusQuitAndTheFrameLimit) {
    app::ScriptRunner runner(world, {shots, {}});
    ASSERT_TRUE(runner.run(parse("wait-seconds 0.5\nfocus lost\nwait 1\nquit\nwait 100\n")));
    // Half a second makes 30 frames and the wait one more. The focus command adds none, and quit
    // ends the run before the wait of 100.
    EXPECT_EQ(runner.framesRun(), 31u);
    EXPECT_EQ(recorder->focusLosses, 1);

    host::World limited;
    app::ScriptRunner capped(limited, {shots, 10});
    // Reaching the frame limit is not an error: run() still succeeds after 10 of the 100 frames,
    // and frameLimitReached() tells the two endings apart.
    ASSERT_TRUE(capped.run(parse("wait 100\n")));
    EXPECT_EQ(capped.framesRun(), 10u);
    EXPECT_TRUE(capped.frameLimitReached());
}

TEST_F(ScriptRunTest, DumpWritesTheStateWithEmptyListsUntilProvidersExist) {
    app::ScriptRunner runner(world, {shots, {}});
    ASSERT_TRUE(runner.run(parse("wait 2\ndump state\n")));
    auto bytes = host::files::read(shots + "state.json");
    ASSERT_TRUE(bytes) << bytes.error();
    const auto state = nlohmann::json::parse(bytes->begin(), bytes->end());
    // The dump comes after frames 0 and 1, so it reports 2, the count of frames run.
    EXPECT_EQ(state["frame"], 2);
    EXPECT_TRUE(state["ui"].is_array() && state["ui"].empty());
    EXPECT_TRUE(state["items"].is_array() && state["items"].empty());
    EXPECT_TRUE(state.contains("screen"));
    EXPECT_TRUE(state.contains("camera"));
}

TEST(OptionsTest, ReadsEveryOptionAndRefusesBadOnes) {
    auto options =
        app::parseOptions({"--headless", "--script", "a.script", "--data-dir", "d", "--content-dir", "c",
                           "--size", "800x600", "--seed", "7", "--frames", "90", "--screenshot-dir", "s"});
    ASSERT_TRUE(options) << options.error();
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->scriptPath, "a.script");
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 600);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->frames, 90u);
    EXPECT_EQ(options->screenshotDir, "s");
    EXPECT_EQ(app::parseOptions({}).value().width, 1280);
    EXPECT_FALSE(options->fullscreen);
    EXPECT_TRUE(app::parseOptions({"--fullscreen"}).value().fullscreen);

    // Among the sizes, 0x10 has the right form but a width of zero, while 10x lacks its height. An
    // option that takes a value is refused both without one and with an empty one.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},      {"--size", "800"}, {"--size", "0x10"}, {"--size", "10x"},
        {"--seed", "-3"}, {"--frames"},      {"--script", ""},   {"--data-dir", ""},
    };
    for (const auto& args : bad) EXPECT_FALSE(app::parseOptions(args)) << args[0];
    EXPECT_EQ(app::parseOptions({"--bogus"}).error(), "unknown option --bogus");
}

}  // namespace
