// What the base item hands the archive and the scene: its record, the held-item rule, removal by event.
#include <gtest/gtest.h>

#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

// Keeps the item index of each REMOVE_ITEM event it hears; an event without a std::uint32_t is
// passed over.
class RemovalListener final : public host::Component {
  public:
    RemovalListener() : Component(host::Calls::None) {}
    std::vector<std::uint32_t> removed;
    void OnRemove(const BaseEvent& evt) {
        if (const auto* index = evt.Param<std::uint32_t>()) removed.push_back(*index);
    }
};

using BaseItemArchive = ItemFixture;

TEST_F(BaseItemArchive, AnEatenItemAsksTheSceneToRemoveIt) {
    auto* listener = world.createObject("Scene")->addComponent<RemovalListener>();
    const EventObjectHandler handler(listener, &RemovalListener::OnRemove);
    ASSERT_TRUE(GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, handler));
    BaseItem* apple = MakeItem("Apple");
    apple->BeEaten(MakeItem("Character"));
    // Unbound before the check, so the handler does not stay in the global event system after the
    // test. The apple can still be asked for its index, because being eaten only sends the request
    // and nothing here carries it out.
    GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, handler);
    // Comparing the whole list also proves that the request was sent exactly once.
    EXPECT_EQ(listener->removed, std::vector<std::uint32_t>{apple->Index()});
}

TEST_F(BaseItemArchive, PacksItsRecordAndListTexts) {
    auto record = Record(Row("2002"));
    BaseItem* item = MakeItem("Item", record);
    item->object().setPosition({1.5f, -2.0f, 0.0f});
    // The record is packed under number keys: 1 holds the configuration id, 2 the x and 3 the y
    // position, the last two as texts with five decimals.
    JsonValue obj = JsonValue::MakeObject();
    item->PackData(obj);
    ASSERT_NE(obj.Find("1"), nullptr);
    EXPECT_EQ(obj.Find("1")->StringValue(), "2002");
    // A live item of the loaded place writes where it is.
    EXPECT_EQ(obj.Find("2")->StringValue(), "1.50000");
    EXPECT_EQ(obj.Find("3")->StringValue(), "-2.00000");
    EXPECT_TRUE(item->HasSceneObject());

    EXPECT_EQ(item->PackUIntList({1001, 1002}), "1001,1002");
    EXPECT_EQ(item->PackIntList({}), "");
    EXPECT_EQ(item->PackIntList({-1, 2}), "-1,2");
    EXPECT_EQ(item->PackStringList({"a", "b"}), "a,b");
}

// Saved mid-move (a finger let go as the app loses focus), an item is written where the move ends.
TEST_F(BaseItemArchive, AnItemSavedWhileItMovesIsWrittenWhereItComesToRest) {
    const struct {
        const char* move;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*start)(BaseItem&);
        const char* x;
        const char* y;
    } cases[] = {
        {"a fall",
         [](BaseItem& item) {
             item.FreeFall({1.5f, 4.0f}, {2.5f, 1.92f}, true);
         },
         "2.50000", "1.92000"},
        {"a hop", [](BaseItem& item) { item.StartBounce(); }, "1.50000", "4.00000"},
        {"a glide under a parent at (1, 1)",
         [](BaseItem& item) {
             item.MoveToLocalPosition({2.0f, 0.5f});
         },
         "3.00000", "1.50000"},
    };
    for (const auto& c : cases) {
        // The glide's target is local to this holder: (2, 0.5) under a parent at (1, 1) ends at
        // (3, 1.5) in the world. The hop ends where it began, at (1.5, 4).
        host::Object* holder = world.createObject("Holder");
        holder->setPosition({1.0f, 1.0f, 0.0f});
        BaseItem* item = MakeItem("Item", Record(Row("2002")));
        item->object().setParent(holder);
        // Set after the parent and in world space, so each case starts at (1.5, 4) although the
        // holder is at (1, 1).
        item->object().setPosition({1.5f, 4.0f, 0.0f});
        c.start(*item);
        // One frame puts the item in the middle of its move, so writing its current place would
        // not give the expected end.
        world.step();
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        EXPECT_EQ(obj.Find("2")->StringValue(), c.x) << c.move;
        EXPECT_EQ(obj.Find("3")->StringValue(), c.y) << c.move;
    }
}

}  // namespace
}  // namespace items_test
