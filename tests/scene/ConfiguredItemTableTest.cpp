// The configured classes beside the factory's own table: no script type in both, every row named, and
// the factory's choice between the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "scene/ConfiguredItemTable.hpp"
#include "scene/ItemFactory.hpp"

namespace scenetest {
namespace {

using S = ItemScriptTypeConst;

// A linear scan of the named constants, so a number that no constant carries gives false.
bool IsNamedScriptType(int type) {
    return std::ranges::any_of(S::ALL, [type](const S::Entry& entry) { return entry.value == type; });
}

TEST(ConfiguredItemTableTest, NoScriptTypeIsInBothTablesAndEveryRowNamesAKnownTypeAndAClass) {
    std::set<int> own;
    // The factory's types are gathered first so that each configured row can be checked against
    // them by lookup.
    for (const ItemFactory::Entry& entry : ItemFactory::Entries()) own.insert(entry.scriptType);
    std::set<std::string> classes;
    for (const ItemFactory::Entry& row : ConfiguredItemTable::Entries()) {
        EXPECT_FALSE(own.contains(row.scriptType)) << row.className << " " << row.scriptType;
        EXPECT_TRUE(IsNamedScriptType(row.scriptType)) << row.className;
        const std::string name = row.className;
        EXPECT_TRUE(name.ends_with("Item")) << name;
        // insert reports false in second for a name already in the set, so a class listed under
        // two script types fails here.
        EXPECT_TRUE(classes.insert(name).second) << name << " has two rows";
        // Addresses are compared, not contents: two rows sharing a script type would fail for at
        // least one of them, since Find returns a single pointer.
        EXPECT_EQ(ConfiguredItemTable::Find(row.scriptType), &row);
    }
    // A lower bound, so adding rows does not break the test.
    EXPECT_GE(ConfiguredItemTable::Entries().size(), 180u);
}

TEST(ConfiguredItemTableTest, TheFactoryGoesByItsOwnTableThenTheConfiguredOne) {
    struct Case {
        int scriptType;
        const char* className;
    };
    const Case cases[] = {
        {S::WATER, "WaterItem"},
        {S::CUP, "CupItem"},
        {S::ELEVATOR, "ElevatorItem"},
        {S::PAINT_BOARD, "PaintBoardItem"},
        {S::OPERATION_BED, "OperationBedItem"},
        {S::SWING_B, "SwingBItem"},
        {S::TEST_TUBE, "TestTubeItem"},
        {S::SUN, "SunItem"},
    };
    for (const Case& c : cases) {
        const ItemFactory::Entry* entry = ItemFactory::ClassOf(c.scriptType);
        // Stops before the null entry would be dereferenced below.
        ASSERT_TRUE(entry) << c.scriptType;
        EXPECT_STREQ(entry->className, c.className);
    }
    // ELEVATOR resolved through ClassOf above, so its row can only have come from outside the
    // factory's own table.
    EXPECT_FALSE(ItemFactory::Find(S::ELEVATOR));
    EXPECT_FALSE(ItemFactory::ClassOf(9999));
    EXPECT_FALSE(ItemFactory::ClassOf(-1));
    EXPECT_FALSE(ConfiguredItemTable::Find(S::WATER));
}

}  // namespace
}  // namespace scenetest
