/*
 * Checks that a Singleton subclass is built on the first Instance call and not before, and that
 * later calls return the same object.
 */
#include <gtest/gtest.h>

#include "core/events/Singleton.hpp"

namespace {

int constructions = 0;

struct CountedManager : Singleton<CountedManager> {
    CountedManager() { ++constructions; }
};

TEST(SingletonTest, OneInstanceConstructedOnce) {
    EXPECT_EQ(constructions, 0);
    CountedManager& a = CountedManager::Instance();
    CountedManager& b = CountedManager::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(constructions, 1);
    EXPECT_EQ(a.Name(), "EventObject");
}

}  // namespace
