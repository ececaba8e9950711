/*
 * Pins the garment id lists of GameConst, copying those with entries into vectors for the
 * comparison; two of the lists are expected to be empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/constants/GameConst.hpp"

namespace {

TEST(GameConstTest, GarmentLists) {
    EXPECT_EQ(
        std::vector<int>(GameConst::NULL_PANTS_SHOES_TOPS.begin(), GameConst::NULL_PANTS_SHOES_TOPS.end()),
        (std::vector<int>{17, 30}));
    EXPECT_EQ(std::vector<int>(GameConst::NULL_PANTS_TOPS.begin(), GameConst::NULL_PANTS_TOPS.end()),
              (std::vector<int>{142}));
    EXPECT_TRUE(GameConst::NULL_SHOES_PANTS.empty());
    EXPECT_TRUE(GameConst::HIDE_RIGHT_LEG_PANTS.empty());
}

}  // namespace
