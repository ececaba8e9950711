// Handles, deferred and immediate destroy, and the order of the life-cycle hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.hpp"

namespace {

using host::Handle;
using host::Object;

// Shared by the components and the test bodies, so one list holds hook calls and test markers in
// their true order. It outlives each fixture object, which is why SetUp has to empty it.
std::vector<std::string> gEvents;

// Records every hook it receives, tagged with its name.
class Recorder : public host::Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    std::string tag_;

  protected:
    void onCreate() override { gEvents.push_back(tag_ + ".create"); }
    void onStart() override { gEvents.push_back(tag_ + ".start"); }
    void onFrame() override { gEvents.push_back(tag_ + ".frame"); }
    void onAfterFrame() override { gEvents.push_back(tag_ + ".after"); }
    void onFixedStep() override { gEvents.push_back(tag_ + ".fixed"); }
    void onFocusChanged(bool focus) override { gEvents.push_back(tag_ + (focus ? ".focus" : ".blur")); }
    void onDestroy() override { gEvents.push_back(tag_ + ".destroy"); }
};

class LifetimeTest : public ::testing::Test {
  protected:
    void SetUp() override { gEvents.clear(); }
    // One fixed step per frame keeps the expected lists short and exact.
    host::World world{{.frameDt = 0.02f, .fixedDt = 0.02f}};
};

TEST_F(LifetimeTest, HooksRunInOrderAndStartWaitsForTheAttachingCodeToReturn) {
    Object* o = world.createObject("a");
    // The attach call runs onCreate before it returns, so "a.create" lands ahead of the marker
    // pushed on the next line. onStart is held back until the first step.
    o->addComponent<Recorder>("a");
    gEvents.push_back("attach returned");
    world.step();
    world.step();
    // The first step gives start, fixed, frame, after; the second repeats the last three without
    // start, because onStart runs once per component.
    const std::vector<std::string> expected = {"a.create", "attach returned", "a.start", "a.fixed", "a.frame",
                                               "a.after",  "a.fixed",         "a.frame", "a.after"};
    EXPECT_EQ(gEvents, expected);
}

// Adds a second component from inside its per-frame call.
class Spawner : public host::Component {
  protected:
    void onFrame() override {
        // Without this flag each frame would attach another Recorder and the expected list would
        // grow with every step.
        if (!spawned_) {
            spawned_ = true;
            object().addComponent<Recorder>("late");
            gEvents.push_back("spawned");
        }
    }
    bool spawned_ = false;
};

TEST_F(LifetimeTest, ComponentAddedDuringTheFrameStartsBeforeItsFirstFrameCallNextFrame) {
    Object* o = world.createObject("a");
    o->addComponent<Spawner>();
    world.step();
    world.step();
    // The first step contributes just "late.create" and "spawned": the new component gets no
    // after-frame call in the frame that made it. Its start comes in the second step, ahead of its
    // fixed step as well as its frame call.
    const std::vector<std::string> expected = {"late.create", "spawned",    "late.start",
                                               "late.fixed",  "late.frame", "late.after"};
    EXPECT_EQ(gEvents, expected);
}

TEST_F(LifetimeTest, DisabledComponentsAndInactiveSubtreesGetNoCalls) {
    Object* parent = world.createObject("p");
    Object* child = world.createObject("c", parent);
    auto* onChild = child->addComponent<Recorder>("c");
    auto* onParent = parent->addComponent<Recorder>("p");
    // The two recorders are silenced for different reasons: "p" by its own switch, "c" by an
    // inactive ancestor. That is why reactivating the parent below brings back "c" alone.
    onParent->setEnabled(false);
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Drops the two create events, so the emptiness check after the step sees only what the step
    // itself produced.
    gEvents.clear();
    world.step();
    EXPECT_TRUE(gEvents.empty());

    parent->setActive(true);
    world.step();
    // "c.start" appears here because the earlier step ran while the subtree was inactive, so the
    // start was still owed. "p" stays disabled and gets no start either.
    const std::vector<std::string> expected = {"c.start", "c.fixed", "c.frame", "c.after"};
    EXPECT_EQ(gEvents, expected);
    EXPECT_TRUE(onChild->activeAndEnabled());
    EXPECT_FALSE(onParent->activeAndEnabled());
}

TEST_F(LifetimeTest, DeferredDestroyKeepsTheObjectReadableUntilTheFrameEnds) {
    Object* parent = world.createObject("p");
    Object* child = world.createObject("c", parent);
    child->addComponent<Recorder>("c");
    // Handles are taken before the destroy because the raw pointers dangle once the step has freed
    // the objects; after that only the handles may be asked.
    Handle<Object> parentHandle = parent;
    Handle<Object> childHandle = child;
    Handle<Recorder> recorder = child->getComponent<Recorder>();
    // Uses up the pending onStart, so the list checked at the end holds the calls of a single
    // frame.
    world.step();
    gEvents.clear();

    // destroy() only queues the object: it already reports destroying(), yet handles to it and to
    // its child still resolve until the next step has ended.
    parent->destroy();
    ASSERT_TRUE(parentHandle);
    EXPECT_EQ(childHandle->name(), "c");
    EXPECT_TRUE(parent->destroying());
    world.step();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(world.rootCount(), 0u);
    // Queued for destruction it still takes part in the rest of the frame.
    const std::vector<std::string> expected = {"c.fixed", "c.frame", "c.after", "c.destroy"};
    EXPECT_EQ(gEvents, expected);
}

TEST_F(LifetimeTest, ImmediateDestroyOfAComponentDuringTheWalkIsTolerated) {
    Object* o = world.createObject("a");
    o->addComponent<Recorder>("first");
    auto* second = o->addComponent<Recorder>("second");
    world.step();
    gEvents.clear();
    Handle<Recorder> h = second;
    // The component goes between two steps, and its onDestroy runs before the call returns, so
    // "second.destroy" comes first in the list. From here on `second` dangles and only the handle
    // h may be tested.
    second->destroyNow();
    EXPECT_FALSE(h);
    EXPECT_EQ(o->componentCount(), 1u);
    world.step();
    const std::vector<std::string> expected = {"second.destroy", "first.fixed", "first.frame", "first.after"};
    EXPECT_EQ(gEvents, expected);
}

// Destroys another object at once from inside its own per-frame call.
class Killer : public host::Component {
  public:
    Handle<Object> victim;

  protected:
    void onFrame() override {
        // The handle yields null once the victim is gone, so a further frame would find nothing to
        // destroy instead of using a dead pointer.
        if (Object* v = victim.get()) v->destroyNow();
    }
};

TEST_F(LifetimeTest, ObjectsDestroyedAtOnceDuringTheWalkAreSkipped) {
    Object* a = world.createObject("a");
    Object* b = world.createObject("b");
    // a is created first and so comes first in the walk. Fixed steps for both objects precede the
    // frame calls, which is why "b.fixed" is still recorded before a's frame call removes b.
    a->addComponent<Killer>()->victim = b;
    b->addComponent<Recorder>("b");
    world.step();
    // b was due after a in the walk; destroyed by a, it misses its frame call.
    const std::vector<std::string> expected = {"b.create", "b.start", "b.fixed", "b.destroy"};
    EXPECT_EQ(gEvents, expected);
    EXPECT_EQ(world.rootCount(), 1u);
}

TEST_F(LifetimeTest, HandlesToAReusedSlotStayDead) {
    Handle<Object> old = world.createObject("old");
    old->destroyNow();
    // The next object may take the same slot; the old handle must not see it.
    Object* fresh = world.createObject("fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(Handle<Object>(fresh)->name(), "fresh");
    // A default handle and one made from a null pointer both test false, just like a handle whose
    // object has died.
    EXPECT_FALSE(Handle<Object>());
    EXPECT_FALSE(Handle<Object>(nullptr));
}

TEST_F(LifetimeTest, TypedTestsThroughHandlesAndLookupsOnParentsAndChildren) {
    Object* root = world.createObject("root");
    Object* mid = world.createObject("mid", root);
    Object* leaf = world.createObject("leaf", mid);
    root->addComponent<Killer>();
    leaf->addComponent<Recorder>("leaf");
    // The handle is typed as the base class, so the cast has to look at the real component:
    // Recorder matches, and Killer gives an empty handle.
    Handle<host::Component> any = leaf->getComponent<Recorder>();
    EXPECT_TRUE(host::handleCast<Recorder>(any));
    EXPECT_FALSE(host::handleCast<Killer>(any));
    EXPECT_NE(leaf->getComponentInParent<Killer>(), nullptr);
    EXPECT_NE(root->getComponentInChildren<Recorder>(), nullptr);
    mid->setActive(false);
    // With mid inactive the downward lookup no longer reaches leaf, although leaf itself was not
    // switched off. Passing true includes inactive objects and finds it again.
    EXPECT_EQ(root->getComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->getComponentInChildren<Recorder>(true), nullptr);
    std::vector<Recorder*> found;
    root->getComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(LifetimeTest, FocusChangesReachComponentsOnceEach) {
    Object* o = world.createObject("a");
    o->addComponent<Recorder>("a");
    world.step();
    gEvents.clear();
    world.setFocus(false);
    // The repeated value must be ignored: three calls make two real changes, hence one blur and
    // one focus, both ahead of the step's own calls.
    world.setFocus(false);
    world.setFocus(true);
    world.step();
    const std::vector<std::string> expected = {"a.blur", "a.focus", "a.fixed", "a.frame", "a.after"};
    EXPECT_EQ(gEvents, expected);
}

TEST_F(LifetimeTest, DestroyingTheWorldRunsEveryDestroyedHook) {
    {
        // A second world lives inside the fixture's one. No step runs, so the component never
        // starts, yet it still gets onDestroy when the block ends. Afterwards current() must name
        // the outer world again.
        host::World inner;
        inner.createObject("x")->addComponent<Recorder>("x");
        gEvents.clear();
    }
    EXPECT_EQ(gEvents, std::vector<std::string>{"x.destroy"});
    EXPECT_EQ(host::World::current(), &world);
}

}  // namespace
