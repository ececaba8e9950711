// Routines: synchronous start, resume order, every wait kind, nesting, and ending with the owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host.hpp"

namespace {

using host::Object;
using host::Routine;

// Filled by routine bodies, components and destructors alike, so it shows how they interleave. It
// persists between tests and is emptied in SetUp.
std::vector<std::string> gLog;

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override { gLog.clear(); }
    host::World world{{.frameDt = 0.1f}};
    // Must stay declared after world: members are initialised in declaration order, and this
    // initialiser already calls into the world.
    Object* owner = world.createObject("owner");

    std::string frameTag() const { return "@" + std::to_string(world.time().frameCount); }
};

// The tag is taken by value because a coroutine keeps its parameters in its frame; a reference to
// the caller's temporary string would dangle after the first wait. The world is held as a plain
// pointer and must outlive the routine.
Routine waitNextFrames(std::string tag, int frames, const host::World* w) {
    gLog.push_back(tag + ".begin");
    for (int i = 0; i < frames; ++i) {
        co_await host::nextFrame();
        gLog.push_back(tag + "@" + std::to_string(w->time().frameCount));
    }
}

TEST_F(RoutineTest, BodyRunsSynchronouslyUpToItsFirstWait) {
    owner->startRoutine(waitNextFrames("a", 1, &world));
    EXPECT_EQ(gLog, std::vector<std::string>{"a.begin"});
    world.step();
    // frameCount still reads 0 while the first step runs, so a wait begun before any step ends at
    // "@0". The finished routine is no longer counted after that step.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.begin", "a@0"}));
    EXPECT_EQ(world.routineCount(), 0u);
}

Routine endThenNext(std::string tag, const host::World* w) {
    co_await host::endOfFrame();
    co_await host::nextFrame();
    gLog.push_back(tag + "@" + std::to_string(w->time().frameCount));
}

Routine nextThenNext(std::string tag, const host::World* w) {
    co_await host::nextFrame();
    co_await host::nextFrame();
    gLog.push_back(tag + "@" + std::to_string(w->time().frameCount));
}

TEST_F(RoutineTest, RoutinesWaitingOnTheSamePointResumeInStartOrder) {
    // "second" reaches its frame-1 wait first (in frame 0's routine pass, before the end of frame),
    // yet "first" was started first and so resumes first.
    owner->startRoutine(endThenNext("first", &world));
    owner->startRoutine(nextThenNext("second", &world));
    world.run(2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"first@1", "second@1"}));
}

// Records the phase it resumed in through the components around it.
class PhaseMarker : public host::Component {
  protected:
    void onFrame() override { gLog.push_back("frame"); }
    void onAfterFrame() override { gLog.push_back("after"); }
};

Routine endOfFrameWaiter() {
    co_await host::endOfFrame();
    gLog.push_back("end-of-frame");
    // Reached at the very end of a frame, this wait ends in the following one, between that
    // frame's onFrame and onAfterFrame calls.
    co_await host::nextFrame();
    gLog.push_back("next-frame");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheAfterFrameCallsAndNextFrameBeforeThem) {
    owner->addComponent<PhaseMarker>();
    owner->startRoutine(endOfFrameWaiter());
    world.step();
    world.step();
    const std::vector<std::string> expected = {"frame", "after",      "end-of-frame",
                                               "frame", "next-frame", "after"};
    EXPECT_EQ(gLog, expected);
}

Routine secondsWaiter(double s, const host::World* w) {
    co_await host::seconds(s);
    gLog.push_back("done@" + std::to_string(w->time().frameCount));
}

TEST_F(RoutineTest, SecondsCountFrameTime) {
    struct Case {
        double seconds;
        // The wait ends in the first frame that starts at or after the asked time. For 0.25 s,
        // frames 0 to 3 start at 0, 0.1, 0.2 and 0.3 s, so frame 3 is the first that qualifies.
        const char* expected;
    };
    // Frames last 0.1 s: frame n starts at n * 0.1 s.
    const Case cases[] = {{0.0, "done@0"}, {0.1, "done@1"}, {0.25, "done@3"}, {1.0, "done@10"}};
    for (const Case& c : cases) {
        // Each case gets a world of its own, so time and frame count start from zero. Twelve steps
        // cover frames 0 to 11, enough for the longest wait, which ends in frame 10.
        host::World w{{.frameDt = 0.1f}};
        gLog.clear();
        w.createObject("o")->startRoutine(secondsWaiter(c.seconds, &w));
        w.run(12);
        EXPECT_EQ(gLog, std::vector<std::string>{c.expected}) << c.seconds;
    }
}

Routine conditionWaiter(const bool* flag, const host::World* w) {
    // The lambda copies the pointer, not the flag, so the flag must outlive the routine and later
    // changes to it are seen.
    co_await host::until([flag] { return *flag; });
    gLog.push_back("met@" + std::to_string(w->time().frameCount));
}

TEST_F(RoutineTest, ConditionIsPolledOncePerFrame) {
    bool flag = true;
    owner->startRoutine(conditionWaiter(&flag, &world));
    // The flag is already true at the start, yet the routine still suspends: the condition is
    // first looked at in a frame. It is then false for frames 0 to 2 and met in frame 3.
    EXPECT_TRUE(gLog.empty());
    flag = false;
    world.run(3);
    EXPECT_TRUE(gLog.empty());
    flag = true;
    world.step();
    EXPECT_EQ(gLog, std::vector<std::string>{"met@3"});
}

// Taking the shared pointer by value puts a reference in the coroutine frame, so the request stays
// alive while the routine waits on it.
Routine requestWaiter(std::shared_ptr<host::Request> request, const host::World* w) {
    co_await host::waitFor(request);
    gLog.push_back("loaded@" + std::to_string(w->time().frameCount));
}

TEST_F(RoutineTest, RequestWaitEndsAfterTheRequestIsFinished) {
    auto request = std::make_shared<host::Request>();
    owner->startRoutine(requestWaiter(request, &world));
    world.run(2);
    EXPECT_TRUE(gLog.empty());
    // Two steps have used frames 0 and 1, so the routine finds the request finished in frame 2.
    request->finish();
    world.step();
    EXPECT_EQ(gLog, std::vector<std::string>{"loaded@2"});
}

Routine child(std::string tag) {
    gLog.push_back(tag + ".child.begin");
    co_await host::nextFrame();
    gLog.push_back(tag + ".child.end");
}

Routine parent(std::string tag) {
    gLog.push_back(tag + ".parent.begin");
    // The awaited child starts at once, within the same startRoutine call, so both begin lines are
    // logged before any step. When it ends, this routine goes on in the same step rather than a
    // frame later.
    co_await child(tag);
    gLog.push_back(tag + ".parent.end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAndResumesWhenItEnds) {
    owner->startRoutine(parent("p"));
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.parent.begin", "p.child.begin"}));
    world.step();
    EXPECT_EQ(gLog.back(), "p.parent.end");
    EXPECT_EQ(world.routineCount(), 0u);
}

// Destructor runs when the routine's frame is freed: proof that locals are cleaned up.
struct Sentinel {
    ~Sentinel() { gLog.push_back("freed"); }
};

// Never returns by itself, so "freed" can only be logged when its suspended frame is destroyed
// from outside.
Routine forever() {
    Sentinel sentinel;
    for (;;) co_await host::nextFrame();
}

TEST_F(RoutineTest, RoutineEndsWithItsOwnerButNotWhenTheOwnerIsInactive) {
    owner->startRoutine(parent("nested"));
    const host::RoutineId id = owner->startRoutine(forever());
    // Being inactive stops component hooks but not routines: the id is still running after a full
    // step. Only destroying the owner ends it, and since destroy() is deferred that takes another
    // step.
    owner->setActive(false);
    world.step();
    EXPECT_TRUE(world.routineRunning(id));
    owner->destroy();
    world.step();
    EXPECT_FALSE(world.routineRunning(id));
    EXPECT_EQ(world.routineCount(), 0u);
    EXPECT_EQ(gLog.back(), "freed");
}

class Host : public host::Component {};

TEST_F(RoutineTest, ComponentOwnedRoutineEndsWithTheComponentAndStopEndsOne) {
    auto* component = owner->addComponent<Host>();
    const host::RoutineId onComponent = component->startRoutine(forever());
    const host::RoutineId onObject = owner->startRoutine(forever());
    // Ends just the routine started through the component; the one started on the object goes on
    // until it is stopped by id. Both endings free the frame at once, without a step, hence two
    // "freed" entries.
    component->destroyNow();
    EXPECT_FALSE(world.routineRunning(onComponent));
    EXPECT_TRUE(world.routineRunning(onObject));
    world.stopRoutine(onObject);
    EXPECT_FALSE(world.routineRunning(onObject));
    EXPECT_EQ(gLog, (std::vector<std::string>{"freed", "freed"}));
}

Routine destroysItsOwner(Object* o) {
    co_await host::nextFrame();
    // The routine is executing while its owner goes, and a coroutine frame may only be destroyed
    // while suspended. So the body runs on to its next wait and ends there. From this line on `o`
    // dangles and must not be used.
    o->destroyNow();
    gLog.push_back("still running");
    co_await host::nextFrame();
    gLog.push_back("never");
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerStopsAtItsNextWait) {
    owner->startRoutine(destroysItsOwner(owner));
    world.run(3);
    EXPECT_EQ(gLog, std::vector<std::string>{"still running"});
    EXPECT_EQ(world.routineCount(), 0u);
}

Routine childKillsOwner(Object* o, host::World* w) {
    co_await host::nextFrame();
    o->destroyNow();
    // Ended with its owner, this one starts another routine whose slot may be the one just freed.
    w->createObject("other")->startRoutine(waitNextFrames("fresh", 2, w));
}

Routine parentOfKiller(Object* o, host::World* w) {
    // The inner routine removes the owner of the whole chain, so this one must not continue when
    // the inner one returns, and "parent resumed" must stay out of the log.
    co_await childKillsOwner(o, w);
    gLog.push_back("parent resumed");
}

TEST_F(RoutineTest, RoutineEndedUnderItsOwnTreeDisturbsNoOtherRoutine) {
    owner->startRoutine(parentOfKiller(owner, &world));
    // In frame 0 the owner dies and "fresh" begins, then logs in frames 1 and 2. The fourth step
    // leaves room for a stray resume to show up.
    world.run(4);
    EXPECT_EQ(gLog, (std::vector<std::string>{"fresh.begin", "fresh@1", "fresh@2"}));
    EXPECT_EQ(world.routineCount(), 0u);
}

// A member coroutine with arguments: the case GCC 12 needs the promise's default constructor for.
class Loader : public host::Component {
  public:
    // A member coroutine keeps only the `this` pointer, not the object. Starting it on the same
    // component, as the test below does, ties its life to that object.
    Routine load(int count, std::string name) {
        for (int i = 0; i < count; ++i) co_await host::nextFrame();
        gLog.push_back(name);
    }
};

TEST_F(RoutineTest, MemberCoroutinesWithArguments) {
    auto* loader = owner->addComponent<Loader>();
    loader->startRoutine(loader->load(2, "loaded"));
    world.run(2);
    EXPECT_EQ(gLog, std::vector<std::string>{"loaded"});
}

}  // namespace
