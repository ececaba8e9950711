/*
 * Checks how FingerMap gives device keys small ids: the lowest free one on press, the same one on
 * release, and -1 for a key already down, an unknown key or a full map.
 */
#include "host/window/finger_map.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(FingerMapTest, FingersTakeTheLowestFreeIdAndGiveItBack) {
    FingerMap map;
    EXPECT_EQ(map.press(FingerMap::kMouseKey), 0);
    EXPECT_EQ(map.press(9001), 1);
    EXPECT_EQ(map.press(9002), 2);
    EXPECT_EQ(map.press(9001), -1);  // already down
    EXPECT_EQ(map.release(FingerMap::kMouseKey), 0);
    // The mouse gave back 0, so this finger gets 0 although 1 and 2 are still held.
    EXPECT_EQ(map.press(9003), 0);
    EXPECT_EQ(map.find(9002), 2);
    EXPECT_EQ(map.release(4242), -1);
    EXPECT_EQ(map.count(), 3);
}

TEST(FingerMapTest, TwelveFingersAtMostAndReleaseAllVisitsEachOnce) {
    FingerMap map;
    for (int i = 0; i < FingerMap::kMaxFingers; ++i) EXPECT_EQ(map.press(100 + i), i);
    EXPECT_EQ(map.press(999), -1);
    std::vector<int> cancelled;
    map.releaseAll([&](int id) { cancelled.push_back(id); });
    EXPECT_EQ(cancelled.size(), 12u);
    EXPECT_EQ(map.count(), 0);
    EXPECT_EQ(map.find(100), -1);
}

}  // namespace
}  // namespace host
