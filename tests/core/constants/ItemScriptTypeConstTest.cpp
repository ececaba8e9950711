/*
 * Pins the script type numbers by their count, order and gaps, and then by single values next to
 * each gap.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/constants/ItemScriptTypeConst.hpp"

namespace {

TEST(ItemScriptTypeConstTest, CountAndGaps) {
    EXPECT_EQ(ItemScriptTypeConst::ALL.size(), 278u);
    std::set<int> values;
    std::set<std::string> names;
    // Starts below 0 so that the first value, 0, passes. The strict comparison also rules out
    // equal neighbours, hence any duplicate.
    int previous = -1;
    for (const auto& entry : ItemScriptTypeConst::ALL) {
        EXPECT_GT(entry.value, previous) << entry.name << " out of number order";
        previous = entry.value;
        values.insert(entry.value);
        names.insert(entry.name);
    }
    EXPECT_EQ(names.size(), 278u);
    std::set<int> missing;
    // 281 numbers from 0 to 280 less the 3 missing ones give the 278 entries.
    for (int n = 0; n <= 280; ++n) {
        if (!values.count(n)) missing.insert(n);
    }
    EXPECT_EQ(missing, (std::set<int>{39, 158, 177}));
}

// Values on both sides of each gap, where a value shifted by one would show.
TEST(ItemScriptTypeConstTest, ValuesAroundTheGaps) {
    EXPECT_EQ(ItemScriptTypeConst::DEAULT, 0);
    EXPECT_EQ(ItemScriptTypeConst::CREATE_ITEM_BOX, 38);
    EXPECT_EQ(ItemScriptTypeConst::WATER, 40);
    EXPECT_EQ(ItemScriptTypeConst::RIDE, 157);
    EXPECT_EQ(ItemScriptTypeConst::INFUSION_SUPPORT, 159);
    EXPECT_EQ(ItemScriptTypeConst::BREATHING_MASK, 176);
    EXPECT_EQ(ItemScriptTypeConst::TELESCOPE, 178);
    EXPECT_EQ(ItemScriptTypeConst::SWING_B, 280);
}

}  // namespace
