/*
 * Guards the attribute keys, which are numbers held as strings, against duplicates, gaps and
 * renumbering. The first test turns the keys into a set of numbers and compares it with the range
 * 0 to 73 less the unused ones; the second fixes a few single keys, because a set cannot tell when
 * two names have swapped their numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"

namespace {

// Stored archives depend on every key: all distinct, and exactly the numbers 0 to 73 but the unused ones.
TEST(AttributeNameTest, KeysAreDistinctAndCoverTheUsedNumbers) {
    // The list is kept by hand, so a new key is checked once it is added here. The count of 61
    // must then change too, as must the upper bound or the unused ranges below.
    const std::vector<std::string> keys = {
        AttributeName::INDEX,
        AttributeName::ID,
        AttributeName::X,
        AttributeName::Y,
        AttributeName::LAYER,
        AttributeName::DIR_X,
        AttributeName::CREATE_PARENT_INDEX,
        AttributeName::CREATE_INDEXS,
        AttributeName::FORCE_STAND,
        AttributeName::FRONT_NODES,
        AttributeName::AHEAD_NODES,
        AttributeName::BEHIND_NODES,
        AttributeName::BACK_NODES,
        AttributeName::HEAD_ID,
        AttributeName::HAIR_ID,
        AttributeName::BODY_ID,
        AttributeName::TOPS_ID,
        AttributeName::TOPS_ICON_ID,
        AttributeName::PANTS_ID,
        AttributeName::SHOES_ID,
        AttributeName::BROW_ID,
        AttributeName::EYE_ID,
        AttributeName::NOSE_ID,
        AttributeName::MOUTH_ID,
        AttributeName::HAIR_COLOR_R,
        AttributeName::HAIR_COLOR_G,
        AttributeName::HAIR_COLOR_B,
        AttributeName::BODY_COLOR_R,
        AttributeName::BODY_COLOR_G,
        AttributeName::BODY_COLOR_B,
        AttributeName::COLOR_R,
        AttributeName::COLOR_G,
        AttributeName::COLOR_B,
        AttributeName::STATE,
        AttributeName::MODEL_X,
        AttributeName::MODEL_Y,
        AttributeName::INT_LIST,
        AttributeName::FLOAT_VALUE,
        AttributeName::FLOAT_Y,
        AttributeName::FLOAT_RANGE,
        AttributeName::WATER_HEIGHT,
        AttributeName::IN_WATER,
        AttributeName::MAP_ID,
        AttributeName::FEATURE_ID,
        AttributeName::LOCAL_X,
        AttributeName::LOCAL_Y,
        AttributeName::INT_PARAM_1,
        AttributeName::INT_PARAM_2,
        AttributeName::PIXELS,
        AttributeName::FLOAT_PARAM_1,
        AttributeName::FLOAT_PARAM_2,
        AttributeName::MAP_X,
        AttributeName::MAP_Y,
        AttributeName::RESET_PLACE,
        AttributeName::PLACE_X,
        AttributeName::PLACE_Y,
        AttributeName::PUT_PARENT_ITEM_INDEX,
        AttributeName::PUT_PARENT_ITEM_ATTACH_TYPE,
        AttributeName::PUT_PARENT_ITEM_DEPTH_TYPE,
        AttributeName::STRING_LIST,
        AttributeName::STRING_PARAM,
    };
    // 74 numbers from 0 to 73, less 4 (35 to 38), 8 (40 to 47) and 1 (56), leave 61.
    EXPECT_EQ(keys.size(), 61u);
    std::set<int> numbers;
    // A duplicate key would vanish in the set. With 61 keys and 61 expected numbers, equal sets
    // therefore also prove that the keys are distinct. A key that does not start with a number
    // makes stoi throw, which fails the test.
    for (const std::string& key : keys) numbers.insert(std::stoi(key));
    std::set<int> expected;
    for (int n = 0; n <= 73; ++n) {
        const bool unused = (n >= 35 && n <= 38) || (n >= 40 && n <= 47) || n == 56;
        if (!unused) expected.insert(n);
    }
    EXPECT_EQ(numbers, expected);
}

// 39, 48 and 57 are the first numbers after the three unused stretches, where a key numbered by
// simply counting on would go wrong; 73 is the last one in use.
TEST(AttributeNameTest, KeysThatDoNotFollowTheFieldOrder) {
    EXPECT_STREQ(AttributeName::MODEL_Y, "39");
    EXPECT_STREQ(AttributeName::INT_LIST, "48");
    EXPECT_STREQ(AttributeName::MAP_ID, "54");
    EXPECT_STREQ(AttributeName::LOCAL_X, "57");
    EXPECT_STREQ(AttributeName::STRING_PARAM, "73");
}

}  // namespace
