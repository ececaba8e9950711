/*
 * Checks the program-wide event bus, whose static Bind, UnBind and Fire work on state shared by
 * the tests. It differs from EventObject in two ways seen here: a name disappears with its last
 * handler, and Fire leaves the event's sender as it was set. Nested fires keep the outer walk
 * intact, as each walk uses the handlers present when it began.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventObject.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"

namespace {

// The bus lives for the whole run, so every test uses names of its own and unbinds what it bound.
struct Recorder : EventTarget {
    // May stay null for a recorder that only runs its action; when both are set, the tag is logged
    // before the action runs.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    std::function<void(const BaseEvent&)> act;
    void On(const BaseEvent& evt) {
        if (log) log->push_back(tag);
        if (act) act(evt);
    }
};

TEST(GlobalEventSystemTest, EmptiedNameIsRemoved) {
    Recorder r;
    EXPECT_FALSE(GlobalEventSystem::Fire(BaseEvent("test.bus_removed")));
    EXPECT_TRUE(GlobalEventSystem::Bind("test.bus_removed", EventObjectHandler(&r, &Recorder::On)));
    EXPECT_FALSE(GlobalEventSystem::Bind("test.bus_removed", EventObjectHandler(&r, &Recorder::On)));
    EXPECT_TRUE(GlobalEventSystem::Fire(BaseEvent("test.bus_removed")));
    EXPECT_TRUE(GlobalEventSystem::UnBind("test.bus_removed", EventObjectHandler(&r, &Recorder::On)));
    EXPECT_FALSE(GlobalEventSystem::UnBind("test.bus_removed", EventObjectHandler(&r, &Recorder::On)));
    // With its last handler gone the name is unknown again, so Fire returns false just as it did
    // before the first bind.
    EXPECT_FALSE(GlobalEventSystem::Fire(BaseEvent("test.bus_removed")));
}

TEST(GlobalEventSystemTest, SenderKeptAsTheCreatorSetIt) {
    EventObject creator("creator");
    Recorder r;
    // Starts as a non-null address, so the null found after the first fire proves that the handler
    // ran and saw no sender.
    const EventTarget* seen = &r;
    r.act = [&](const BaseEvent& evt) { seen = evt.Sender(); };
    GlobalEventSystem::Bind("test.bus_sender", EventObjectHandler(&r, &Recorder::On));
    GlobalEventSystem::Fire(BaseEvent("test.bus_sender"));
    EXPECT_EQ(seen, nullptr);
    BaseEvent evt("test.bus_sender");
    evt.SetSender(&creator);
    GlobalEventSystem::Fire(evt);
    EXPECT_EQ(seen, &creator);
    // The recorder is local, so its handler is taken off the bus before the test ends; otherwise
    // the name would stay there for later tests.
    GlobalEventSystem::UnBind("test.bus_sender", EventObjectHandler(&r, &Recorder::On));
}

TEST(GlobalEventSystemTest, NestedBusFireKeepsOuterHandlersInOrder) {
    std::vector<std::string> log;
    Recorder a, nester, b, inner;
    a.log = nester.log = b.log = inner.log = &log;
    a.tag = "a";
    nester.tag = "nester";
    b.tag = "b";
    inner.tag = "inner";
    // While a and b wait, the nester fires another bus event whose handler unbinds b: b is still called.
    nester.act = [](const BaseEvent&) { GlobalEventSystem::Fire(BaseEvent(GameEvent::SAVE_DATA_FAILED)); };
    inner.act = [&](const BaseEvent&) {
        GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, EventObjectHandler(&b, &Recorder::On));
    };
    GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, EventObjectHandler(&a, &Recorder::On));
    GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, EventObjectHandler(&nester, &Recorder::On));
    GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, EventObjectHandler(&b, &Recorder::On));
    GlobalEventSystem::Bind(GameEvent::SAVE_DATA_FAILED, EventObjectHandler(&inner, &Recorder::On));
    // The walk logs "a", then "nester", whose fire logs "inner" and unbinds b. The outer walk
    // began with b in it, so "b" comes last.
    EXPECT_TRUE(GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, 1001u)));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "nester", "inner", "b"}));
    GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, EventObjectHandler(&a, &Recorder::On));
    GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, EventObjectHandler(&nester, &Recorder::On));
    GlobalEventSystem::UnBind(GameEvent::SAVE_DATA_FAILED, EventObjectHandler(&inner, &Recorder::On));
    // The handler of b was unbound inside the fire, so the unbinds above empty REMOVE_ITEM, and
    // false confirms that nothing is left under it.
    EXPECT_FALSE(GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM)));
}

}  // namespace
