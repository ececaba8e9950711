// Readers of scriptParams: strict numbers in the "en-US" form, lists that log and leave out what is not a
// number, "|" groups and a random id of a list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/core/world.hpp"
#include "items/framework/ScriptParams.hpp"
#include "tests/core/assets/AssetFixture.hpp"

namespace items_test {
namespace {

// Feeds literal texts to the ScriptParams readers and compares the results with expected values
// written beside them. Parse reports success and fills an out-parameter, while the list readers
// return vectors and log each refused entry, so the list test checks both the returned values and
// the number of log lines. ForEachGroup hands pieces of the text to a callback, and the group test
// feeds those pieces back into IntList.
TEST(ScriptParamsTest, NumbersAreReadStrictlyInTheEnUsForm) {
    struct Case {
        const char* text;
        bool read;
        float value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5f},  {" 2 ", true, 2.0f},   {"-0.25", true, -0.25f}, {"1e2", true, 100.0f},
        {"1,5", false, 0.0f}, {"1.5f", false, 0.0f}, {"", false, 0.0f},       {"abc", false, 0.0f},
        {"nan", false, 0.0f}, {"inf", false, 0.0f},  {"1 000", false, 0.0f},  {"+3", false, 0.0f},
    };
    for (const Case& c : cases) {
        // No row expects -7, so a refused parse that still wrote 0, or the leading 1 of "1,5",
        // fails the second check.
        float value = -7.0f;
        EXPECT_EQ(ScriptParams::Parse(c.text, value), c.read) << c.text;
        EXPECT_FLOAT_EQ(value, c.read ? c.value : -7.0f) << c.text << " leaves the value alone when refused";
    }
    // With an int as target the same reader refuses a fraction: "2.5" is not cut down to 2.
    int whole = 0;
    EXPECT_FALSE(ScriptParams::Parse("2.5", whole));
    EXPECT_TRUE(ScriptParams::Parse("-12", whole));
    EXPECT_EQ(whole, -12);
}

TEST(ScriptParamsTest, AListLeavesOutAndLogsWhatIsNotANumberNeverReadingItAsZero) {
    struct Case {
        const char* text;
        std::vector<int> read;
        int refused;
    };
    // A blank text is an empty list with nothing refused, but an empty entry beside a comma counts
    // as refused: "0,,2" gives {0, 2} and one log line, "3," gives {3} and one.
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}, 0}, {" 4 , 5 ", {4, 5}, 0}, {"", {}, 0},       {"  ", {}, 0},
        {"7,x,9", {7, 9}, 1},    {"0,,2", {0, 2}, 1},    {"1.5,2", {2}, 1}, {"a,b", {}, 2},
        {"3,", {3}, 1},          {"-1,10", {-1, 10}, 0},
    };
    for (const Case& c : cases) {
        // A log for each row keeps the counts apart, so "a,b" must give exactly 2.
        assettest::FullLog log;
        EXPECT_EQ(ScriptParams::IntList(c.text, ScriptParams::RefusedPrefix("8001")), c.read) << c.text;
        EXPECT_EQ(log.Count("物件8001 参数不是数字："), c.refused) << c.text;
    }
    assettest::FullLog log;
    EXPECT_EQ(ScriptParams::NumberList<float>("0.5,x", "旋转参数错误: "), (std::vector<float>{0.5f}));
    EXPECT_EQ(log.Count("旋转参数错误: x"), 1);
}

TEST(ScriptParamsTest, GroupsSplitAtTheBarAndEachGroupIsAList) {
    std::vector<std::vector<int>> groups;
    ScriptParams::ForEachGroup(
        "1,2|3||4,5", [&](std::string_view group) { groups.push_back(ScriptParams::IntList(group, "")); });
    // The empty piece between the two bars still reaches the callback, so there are four calls and
    // the later groups keep their positions.
    EXPECT_EQ(groups, (std::vector<std::vector<int>>{{1, 2}, {3}, {}, {4, 5}}));
    std::vector<std::string> one;
    ScriptParams::ForEachGroup("9001", [&](std::string_view group) { one.emplace_back(group); });
    EXPECT_EQ(one, (std::vector<std::string>{"9001"}));
}

TEST(ScriptParamsTest, ARandomIdComesFromTheListEachInTurnPossible) {
    host::World world;
    EXPECT_EQ(ScriptParams::IdList(" 9001, ,9002 ,"), (std::vector<std::string>{"9001", "9002"}));
    EXPECT_EQ(ScriptParams::RandomId(""), "");
    EXPECT_EQ(ScriptParams::RandomId(" , "), "");
    EXPECT_EQ(ScriptParams::RandomId("9001"), "9001");
    std::set<std::string> drawn;
    // With even draws, the chance that 60 of them miss one of the three ids is about 3 * (2/3)^60,
    // below one in a billion.
    for (int i = 0; i < 60; ++i) drawn.insert(ScriptParams::RandomId("9001,9002,9003"));
    EXPECT_EQ(drawn, (std::set<std::string>{"9001", "9002", "9003"}));
}

}  // namespace
}  // namespace items_test
