/*
 * Checks how EventObject binds handlers to names and calls them on Fire, mostly by comparing a log
 * shared by several listeners. A fire walks a snapshot of the handlers, so binding or unbinding
 * from inside a handler shows only at the next fire. Before each call the target's lifetime is
 * checked, and a handler whose target is gone is skipped. Handlers are compared by object,
 * operation and lifetime, so a freshly built handler can refuse a duplicate or unbind an earlier
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventObject.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/core/handle.hpp"

namespace {

// Records every call in one shared log, so the order across listeners shows.
struct Listener : EventTarget {
    // In the initializer the name in brackets is the parameter, so the member reference binds to
    // the caller's vector. That vector must outlive the listener.
    explicit Listener(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}
    // An entry reads tag, operation, event name: "first:A:x" means first's OnA ran for "x".
    void OnA(const BaseEvent& evt) { log.push_back(tag + ":A:" + evt.EventName()); }
    void OnB(const BaseEvent& evt) { log.push_back(tag + ":B:" + evt.EventName()); }
    std::vector<std::string>& log;
    std::string tag;
};

// A handler whose whole job happens through a callback set by the test.
struct Actor : EventTarget {
    std::function<void(const BaseEvent&)> act;
    void On(const BaseEvent& evt) { act(evt); }
};

// Members are built in the order declared, so the log must stay above the two listeners that refer
// to it.
struct EventObjectTest : ::testing::Test {
    std::vector<std::string> log;
    EventObject source;
    Listener first{log, "first"};
    Listener second{log, "second"};
};

TEST_F(EventObjectTest, DefaultNameAndGivenName) {
    EXPECT_EQ(source.Name(), "EventObject");
    EXPECT_EQ(EventObject("loader").Name(), "loader");
}

TEST_F(EventObjectTest, DuplicateHandlerIsRefusedAndCalledOnce) {
    EXPECT_TRUE(source.Bind("x", EventObjectHandler(&first, &Listener::OnA)));
    EXPECT_FALSE(source.Bind("x", EventObjectHandler(&first, &Listener::OnA)));
    // Another operation of the same object, or the same operation of another object, is a new handler.
    EXPECT_TRUE(source.Bind("x", EventObjectHandler(&first, &Listener::OnB)));
    EXPECT_TRUE(source.Bind("x", EventObjectHandler(&second, &Listener::OnA)));
    // Handlers run in the order they were bound, and the refused duplicate leaves no second entry.
    EXPECT_TRUE(source.Fire(BaseEvent("x")));
    EXPECT_EQ(log, (std::vector<std::string>{"first:A:x", "first:B:x", "second:A:x"}));
}

TEST_F(EventObjectTest, FreshHandlerUnbindsTheBoundOne) {
    source.Bind("x", EventObjectHandler(&first, &Listener::OnA));
    EXPECT_TRUE(source.UnBind("x", EventObjectHandler(&first, &Listener::OnA)));
    // The second unbind finds the name but no matching handler, while the next one uses a name
    // with no list at all. Both return false.
    EXPECT_FALSE(source.UnBind("x", EventObjectHandler(&first, &Listener::OnA)));
    EXPECT_FALSE(source.UnBind("never", EventObjectHandler(&first, &Listener::OnA)));
    source.Fire(BaseEvent("x"));
    EXPECT_TRUE(log.empty());
}

// Fire's result tells whether the name has a list, not whether a handler ran: false before the
// first bind, true once the list exists, even with nothing left in it.
TEST_F(EventObjectTest, EmptiedListStaysOnObject) {
    EXPECT_FALSE(source.HasEvent("x"));
    EXPECT_FALSE(source.Fire(BaseEvent("x")));
    source.Bind("x", EventObjectHandler(&first, &Listener::OnA));
    source.UnBind("x", EventObjectHandler(&first, &Listener::OnA));
    EXPECT_TRUE(source.HasEvent("x"));
    EXPECT_TRUE(source.Fire(BaseEvent("x")));
}

TEST_F(EventObjectTest, SenderIsTheFiringObject) {
    EventObject other("other");
    const EventTarget* seen = nullptr;
    Actor actor;
    actor.act = [&](const BaseEvent& evt) { seen = evt.Sender(); };
    source.Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(&actor, &Actor::On));
    BaseEvent evt(LoadEvent::LOAD_COMPLETE);
    // The sender set here is replaced by the firing object, in the caller's own event as well, so
    // it still names source after Fire returns.
    evt.SetSender(&other);
    source.Fire(evt);
    EXPECT_EQ(seen, &source);
    EXPECT_EQ(evt.Sender(), &source);
}

TEST_F(EventObjectTest, KeptEventForgetsADestroyedSender) {
    auto loader = std::make_unique<EventObject>("loader");
    BaseEvent kept("x");
    kept.SetSender(loader.get());
    loader.reset();
    // The event follows its sender's lifetime rather than holding a bare address, so a kept event
    // reads null once the sender is gone.
    EXPECT_EQ(kept.Sender(), nullptr);
}

TEST_F(EventObjectTest, BindAndUnbindDuringFireFollowTheSnapshot) {
    Actor binder;
    // Unbinds the second listener and binds a new one while the fire is under way.
    binder.act = [&](const BaseEvent&) {
        EXPECT_TRUE(source.UnBind("x", EventObjectHandler(&second, &Listener::OnA)));
        EXPECT_TRUE(source.Bind("x", EventObjectHandler(&first, &Listener::OnB)));
    };
    source.Bind("x", EventObjectHandler(&binder, &Actor::On));
    source.Bind("x", EventObjectHandler(&second, &Listener::OnA));
    // The snapshot is {binder, second:A}. Binder removes second and adds first:B, yet second is
    // still called and first:B is not, which leaves just "second:A:x".
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"second:A:x"}));
    log.clear();
    // Binder must do nothing in the second fire, as its old action would expect to unbind a
    // listener that is no longer bound.
    binder.act = [](const BaseEvent&) {};
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first:B:x"}));
}

// Removing the running handler must not disturb the walk. The second fire meets an empty list, so
// the count stays at 1.
TEST_F(EventObjectTest, HandlerMayUnbindItself) {
    Actor once;
    int calls = 0;
    once.act = [&](const BaseEvent&) {
        ++calls;
        source.UnBind("x", EventObjectHandler(&once, &Actor::On));
    };
    source.Bind("x", EventObjectHandler(&once, &Actor::On));
    source.Fire(BaseEvent("x"));
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(calls, 1);
}

TEST_F(EventObjectTest, NestedFireLeavesOuterWalkUndisturbed) {
    EventObject other;
    Actor nester;
    int depth = 0;
    // Fires the same name on the same object once more, and a name on another object, from inside.
    nester.act = [&](const BaseEvent&) {
        // The counter stops endless recursion: the outer call sees 0 and fires again, and the
        // nested call sees 1 and returns.
        if (depth++ > 0) return;
        source.Fire(BaseEvent("x"));
        other.Fire(BaseEvent("y"));
    };
    source.Bind("x", EventObjectHandler(&first, &Listener::OnA));
    source.Bind("x", EventObjectHandler(&nester, &Actor::On));
    source.Bind("x", EventObjectHandler(&second, &Listener::OnA));
    other.Bind("y", EventObjectHandler(&first, &Listener::OnB));
    // The outer fire logs first:A, then nester starts the inner fire, which logs first:A and
    // second:A. The other object's "y" adds first:B, and the outer walk then resumes with
    // second:A, giving five entries.
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"first:A:x", "first:A:x", "second:A:x", "first:B:y", "second:A:x"}));
}

TEST_F(EventObjectTest, DestroyedTargetIsSkipped) {
    auto doomed = std::make_unique<Listener>(log, "doomed");
    Actor killer;
    // The first handler destroys a target whose handler is still waiting in the snapshot.
    killer.act = [&](const BaseEvent&) { doomed.reset(); };
    source.Bind("x", EventObjectHandler(&killer, &Actor::On));
    source.Bind("x", EventObjectHandler(doomed.get(), &Listener::OnA));
    source.Bind("x", EventObjectHandler(&second, &Listener::OnA));
    EXPECT_TRUE(source.Fire(BaseEvent("x")));
    EXPECT_EQ(log, (std::vector<std::string>{"second:A:x"}));
}

TEST_F(EventObjectTest, NewObjectAtAReusedAddressIsNotTheOldHandler) {
    // Placement into one buffer forces the second listener onto the first one's address.
    alignas(Listener) unsigned char place[sizeof(Listener)];
    auto* old = new (place) Listener(log, "old");
    source.Bind("x", EventObjectHandler(old, &Listener::OnA));
    // Nothing owns an object built by placement new, so its destructor is called by hand, here and
    // at the end of the test.
    old->~Listener();
    auto* fresh = new (place) Listener(log, "fresh");
    // Object address and operation both equal those of the handler already stored. The bind
    // succeeds only because lifetime is part of the identity, and the dead entry is then skipped,
    // so "fresh" is logged once.
    EXPECT_TRUE(source.Bind("x", EventObjectHandler(fresh, &Listener::OnA)));
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"fresh:A:x"}));
    fresh->~Listener();
}

TEST_F(EventObjectTest, FiringObjectDestroyedByItsOwnHandler) {
    auto loader = std::make_unique<EventObject>("loader");
    Actor owner;
    owner.act = [&](const BaseEvent& evt) {
        // This destroys the object whose Fire is still running. Fire must therefore use nothing of
        // its own object afterwards; the snapshot lets it go on to first and still return true.
        loader.reset();
        EXPECT_EQ(evt.Sender(), nullptr);
    };
    loader->Bind("x", EventObjectHandler(&owner, &Actor::On));
    loader->Bind("x", EventObjectHandler(&first, &Listener::OnA));
    EXPECT_TRUE(loader->Fire(BaseEvent("x")));
    EXPECT_EQ(log, (std::vector<std::string>{"first:A:x"}));
}

TEST_F(EventObjectTest, DestroyForgetsEventsAndName) {
    source.Bind("x", EventObjectHandler(&first, &Listener::OnA));
    source.Destroy();
    EXPECT_FALSE(source.HasEvent("x"));
    // After Destroy the name is empty; it does not fall back to the default "EventObject".
    EXPECT_EQ(source.Name(), "");
    EXPECT_FALSE(source.Fire(BaseEvent("x")));
}

// Binding through a base-class pointer and through the full class is one handler.
struct BaseListener : EventTarget {
    virtual ~BaseListener() = default;
    int calls = 0;
    void On(const BaseEvent&) { ++calls; }
};
struct OtherBase {
    virtual ~OtherBase() = default;
    int padding = 0;
};
// OtherBase comes first, so in the usual layout the BaseListener part does not start at the
// object's own address. Pointers of the two types then differ in value although they name one
// object.
struct DerivedListener : OtherBase, BaseListener {};

TEST_F(EventObjectTest, HandlerIdentityIgnoresThePointerType) {
    DerivedListener derived;
    BaseListener* asBase = &derived;
    EXPECT_TRUE(source.Bind("x", EventObjectHandler(&derived, &BaseListener::On)));
    // A comparison of the raw pointers passed in would take this for a new handler, and the fire
    // below would count 2.
    EXPECT_FALSE(source.Bind("x", EventObjectHandler(asBase, &BaseListener::On)));
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(derived.calls, 1);
}

// A plain object tracked by a token its owner controls (the way host components take part).
TEST_F(EventObjectTest, ExplicitTokenTracksAPlainObject) {
    struct Plain {
        int calls = 0;
        void On(const BaseEvent&) { ++calls; }
    } plain;
    // Only the token's lifetime matters, not the number in it. The handler does not keep it alive:
    // after the reset, the second fire skips plain and the count stays at 1.
    auto alive = std::make_shared<int>(0);
    source.Bind("x", EventObjectHandler(&plain, &Plain::On, alive));
    source.Fire(BaseEvent("x"));
    alive.reset();
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(plain.calls, 1);
    // The token is empty by now, so the handler has nothing to follow and is refused.
    EXPECT_FALSE(source.Bind("x", EventObjectHandler(&plain, &Plain::On, alive)));
    EXPECT_FALSE(EventObjectHandler().Invoke(BaseEvent("x")));
    EXPECT_FALSE(source.Bind("y", EventObjectHandler()));
    // A refused bind must not leave an empty list behind under the new name.
    EXPECT_FALSE(source.HasEvent("y"));
}

// A host object (as item components are) is followed through the host's handle.
struct HostThing : host::Tracked {
    int calls = 0;
    void On(const BaseEvent&) { ++calls; }
};

TEST_F(EventObjectTest, HostObjectIsSkippedOnceGone) {
    auto thing = std::make_unique<HostThing>();
    HostThing* raw = thing.get();
    EXPECT_TRUE(source.Bind("x", EventObjectHandler(raw, &HostThing::On)));
    // Lifetime is taken from the host's tracking here, without a token argument, and duplicates
    // are still refused.
    EXPECT_FALSE(source.Bind("x", EventObjectHandler(raw, &HostThing::On)));
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(raw->calls, 1);
    thing.reset();
    // A new host object may take the same address and slot; it is not the old handler.
    auto next = std::make_unique<HostThing>();
    EXPECT_TRUE(source.Bind("x", EventObjectHandler(next.get(), &HostThing::On)));
    source.Fire(BaseEvent("x"));
    EXPECT_EQ(next->calls, 1);
}

}  // namespace
