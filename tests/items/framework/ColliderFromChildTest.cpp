// An item's collider taken from a child: the child's offset with or without its local position, and no
// change when either collider is missing.
#include <gtest/gtest.h>

#include "items/framework/ColliderFromChild.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

class ColliderFromChildTest : public ItemFixture {};

TEST_F(ColliderFromChildTest, TheShownChildGivesItsShapeInTheModelsSpaceOrItsOwn) {
    struct Case {
        bool addChildPosition;
        host::Vec2 offset;
    };
    // With the child's position added, (0.5, -0.25) + (2, 1) gives (2.5, 0.75); without it the
    // offset is copied as it stands. The child's z of 0.3 plays no part, since collider offsets
    // are two-dimensional.
    const Case cases[] = {{false, {0.5f, -0.25f}}, {true, {2.5f, 0.75f}}};
    for (const Case& c : cases) {
        host::Object* model = world.createObject("Model");
        auto* own = model->addComponent<host::BoxCollider>();
        host::Object* look = world.createObject("State2", model);
        look->setLocalPosition({2.0f, 1.0f, 0.3f});
        auto* shape = look->addComponent<host::BoxCollider>();
        shape->setOffset({0.5f, -0.25f});
        shape->setSize({3.0f, 1.5f});
        EXPECT_TRUE(ColliderFromChild::Take(own, look, c.addChildPosition));
        EXPECT_EQ(own->offset(), c.offset);
        // The size is copied unchanged in both cases.
        EXPECT_EQ(own->size(), (host::Vec2{3.0f, 1.5f}));
    }
}

TEST_F(ColliderFromChildTest, AMissingColliderChangesNothing) {
    host::Object* model = world.createObject("Model");
    auto* own = model->addComponent<host::BoxCollider>();
    // A size unlike the child's and unlike a default makes an unwanted write visible.
    own->setSize({1.0f, 2.0f});
    host::Object* bare = world.createObject("Open", model);
    // Each call lacks a different piece: a collider on the child, the child itself, and the
    // collider to be filled. All of them must return false and write nothing, so callers may pass
    // the result of a failed lookup.
    EXPECT_FALSE(ColliderFromChild::Take(own, bare, true));
    EXPECT_FALSE(ColliderFromChild::Take(own, nullptr, false));
    EXPECT_FALSE(ColliderFromChild::Take(nullptr, model, false));
    EXPECT_EQ(own->size(), (host::Vec2{1.0f, 2.0f}));
    EXPECT_EQ(own->offset(), (host::Vec2{}));
}

}  // namespace
}  // namespace items_test
