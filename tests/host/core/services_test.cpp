// Services a higher layer offers the objects of one world: one per type, replaced or taken away, and gone
// with the world.
#include <gtest/gtest.h>

#include "host/core/world.hpp"

namespace host {
namespace {

struct Scenery {
    int id = 0;
};
struct Poses {
    int id = 0;
};

TEST(WorldServicesTest, OnePerTypeReplacedTakenAwayAndNotInheritedByANewWorld) {
    Scenery first{1}, second{2}, fallback{9};
    Poses poses{3};
    {
        World world;
        EXPECT_EQ(world.service<Scenery>(), nullptr);
        EXPECT_EQ(world.serviceOr(fallback).id, 9);
        world.setService(&first);
        world.setService(&poses);
        EXPECT_EQ(world.service<Scenery>(), &first);
        EXPECT_EQ(world.service<Poses>(), &poses);
        world.setService(&second);
        EXPECT_EQ(world.serviceOr(fallback).id, 2);
        world.setService<Scenery>(nullptr);
        EXPECT_EQ(world.service<Scenery>(), nullptr);
        EXPECT_EQ(world.service<Poses>(), &poses);
    }
    World next;
    EXPECT_EQ(next.service<Poses>(), nullptr);
    EXPECT_EQ(next.serviceOr(fallback).id, 9);
}

}  // namespace
}  // namespace host
