/*
 * Feeds key names to a GateEntry one at a time and checks the answer to each press along with the
 * slots, the count of filled slots, the checking flag and the year. Digits fill the slots from the
 * left, "X" takes the last one back, and the fourth digit starts a check that shuts out further
 * keys. Each entry test builds its own entry, so the order of presses within a test is what
 * decides the result. The last test checks the bounds of the age range instead.
 */
#include "views/gate/GateEntry.hpp"

#include <gtest/gtest.h>

#include "views/gate/GateSettings.hpp"

namespace {

using Press = GateEntry::Press;

TEST(GateEntryTest, DeleteFirstDoesNothingAndDeleteTakesTheLastDigitBack) {
    GateEntry entry(4);
    EXPECT_EQ(entry.Enter("X"), Press::Ignored);
    EXPECT_EQ(entry.curNumIndex, 0);
    EXPECT_EQ(entry.Enter("1"), Press::Changed);
    EXPECT_EQ(entry.Enter("8"), Press::Changed);
    EXPECT_EQ(entry.Enter("X"), Press::Changed);
    EXPECT_EQ(entry.slots, (std::vector<std::string>{"1", "", "", ""}));
    // The delete has also moved the count back to 1, so this digit lands in the second slot and
    // leaves no gap.
    EXPECT_EQ(entry.Enter("9"), Press::Changed);
    EXPECT_EQ(entry.slots, (std::vector<std::string>{"1", "9", "", ""}));
    EXPECT_EQ(entry.curNumIndex, 2);
}

TEST(GateEntryTest, FourthDigitStartsTheCheckWithTheYearOfAllSlots) {
    GateEntry entry(4);
    EXPECT_EQ(entry.Enter("1"), Press::Changed);
    EXPECT_EQ(entry.Enter("9"), Press::Changed);
    EXPECT_EQ(entry.Enter("8"), Press::Changed);
    EXPECT_FALSE(entry.checking);
    EXPECT_EQ(entry.Enter("0"), Press::Check);
    EXPECT_TRUE(entry.checking);
    EXPECT_EQ(entry.Year(), 1980);
}

TEST(GateEntryTest, KeysAfterTheCheckStartedAreIgnored) {
    GateEntry entry(4);
    for (const char* key : {"2", "0", "0", "1"}) entry.Enter(key);
    // "X" is refused as well, so the year under check can no longer change.
    for (const char* key : {"5", "X", "7", "7", "7", "7"}) EXPECT_EQ(entry.Enter(key), Press::Ignored) << key;
    EXPECT_EQ(entry.curNumIndex, 4);
    EXPECT_EQ(entry.Year(), 2001);
}

TEST(GateEntryTest, UnknownKeysAndTooFewSlotsAreIgnored) {
    GateEntry entry(2);
    // Keys match whole and by case: "12" is not a digit, and a small "x" does not delete.
    for (const char* key : {"", "12", "a", "Label", "x"}) EXPECT_EQ(entry.Enter(key), Press::Ignored) << key;
    entry.Enter("1");
    entry.Enter("9");
    // No slot left for a third digit: the count stays within the slots and no check starts.
    EXPECT_EQ(entry.Enter("8"), Press::Ignored);
    EXPECT_EQ(entry.curNumIndex, 2);
    EXPECT_FALSE(entry.checking);
    // An entry with nothing typed has no year at all, not year 0.
    EXPECT_EQ(GateEntry(4).Year(), std::nullopt);
}

TEST(GateEntryTest, AnAdultsAgeRangePasses) {
    const GateAgeRange range;
    struct Case {
        int age;
        bool passes;
    };
    // Both limits are inclusive, and the table follows them if they change.
    const Case cases[] = {{range.lowest, true},
                          {range.highest, true},
                          {range.lowest - 1, false},
                          {range.highest + 1, false},
                          {5, false},
                          {-3, false}};
    for (const Case& c : cases) EXPECT_EQ(range.Admits(c.age), c.passes) << c.age;
    EXPECT_GE(range.lowest, 18);
}

}  // namespace
