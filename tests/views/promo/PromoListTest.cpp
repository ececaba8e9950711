/*
 * Checks how the list text becomes rows: PromoList::Parse refuses what is not an array, drops
 * elements of the wrong shape, and trims texts, stars and row count to what can be shown.
 * OrderByInstall then marks the installed apps and moves them behind the others. Limits are taken
 * from PromoSettings, so the tests follow most changes to them.
 */
#include "views/promo/PromoList.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/assets/AssetFixture.hpp"
#include "views/promo/PromoSettings.hpp"

namespace {

// Reduces the rows to their ids, so one comparison covers which rows were kept and in what order.
std::vector<std::string> Ids(const std::vector<PromoApp>& apps) {
    std::vector<std::string> ids;
    for (const PromoApp& app : apps) ids.push_back(app.id);
    return ids;
}

TEST(PromoListTest, ReadsRowsInArrayOrder) {
    auto rows = PromoList::Parse(R"([
        {"id": "a.one", "title": "One", "des": "First", "icon": "https://i/1.png", "star": 4, "url": "https://u/1"},
        {"id": "a.two", "title": "Two"}
    ])");
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_EQ(rows->size(), 2u);
    const PromoApp& one = rows->at(0);
    EXPECT_EQ(one.id, "a.one");
    EXPECT_EQ(one.title, "One");
    EXPECT_EQ(one.des, "First");
    EXPECT_EQ(one.icon, "https://i/1.png");
    EXPECT_EQ(one.star, 4);
    EXPECT_EQ(one.url, "https://u/1");
    // Missing keys read as empty.
    EXPECT_EQ(rows->at(1).icon, "");
    EXPECT_EQ(rows->at(1).star, 0);
}

TEST(PromoListTest, ARowsTextsAreCutToWhatARowCanShowNeverInsideACharacter) {
    const std::string longDescription(500 * 1024, 'd');
    std::string longTitle;
    // The character takes three bytes in UTF-8, so the title is 100 characters but 300 bytes. A
    // limit counted in bytes could end in the middle of one; the expected title is built from
    // whole characters.
    for (int i = 0; i < 100; ++i) longTitle += "城";
    auto rows = PromoList::Parse(R"([{"id": "a", "title": ")" + longTitle + R"(", "des": ")" +
                                 longDescription + R"("}, {"id": "b", "title": "Short", "des": "Play"}])");
    ASSERT_TRUE(rows) << rows.error();
    std::string cutTitle;
    for (std::size_t i = 0; i < PromoSettings::MAX_TITLE_CHARS; ++i) cutTitle += "城";
    // The dots come on top of the limit, not out of it. This holds only while MAX_TITLE_CHARS is
    // below 100, as a shorter title stays uncut.
    EXPECT_EQ(rows->at(0).title, cutTitle + "...");
    EXPECT_EQ(rows->at(0).des, std::string(PromoSettings::MAX_DESCRIPTION_CHARS, 'd') + "...");
    EXPECT_EQ(rows->at(1).title, "Short");
    EXPECT_EQ(rows->at(1).des, "Play");
}

TEST(PromoListTest, EmptyTextHasNoRowsAndOtherTextsFail) {
    auto empty = PromoList::Parse("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // The last text is a JSON string that contains brackets, which is still not an array.
    for (const char* text : {"{}", "<html></html>", R"({"id": "a"})", "[", "\"[]\""}) {
        EXPECT_FALSE(PromoList::Parse(text)) << text;
    }
    const std::string nested = std::string(200000, '[') + std::string(200000, ']');
    // Unlike a cut-off "[", this text is a proper array. Its single element is an array and not an
    // object, so it is dropped and the parse succeeds with no rows.
    auto deep = PromoList::Parse(nested);
    ASSERT_TRUE(deep);
    EXPECT_TRUE(deep->empty());
}

TEST(PromoListTest, StarIsHeldToWhatARowShows) {
    struct Case {
        const char* star;
        int shown;
    };
    // Values are held between 0 and 5 and fractions are cut, so 2.7 shows 2 and 6 shows 5. Numbers
    // too large for an int, such as 1e300, also end at 5, and null counts as 0.
    const Case cases[] = {{"3", 3},  {"0", 0},     {"5", 5},
                          {"6", 5},  {"1e300", 5}, {"99999999999999999999", 5},
                          {"-4", 0}, {"2.7", 2},   {"null", 0}};
    for (const Case& c : cases) {
        auto rows = PromoList::Parse(std::string(R"([{"id": "a", "star": )") + c.star + "}]");
        ASSERT_TRUE(rows) << c.star;
        ASSERT_EQ(rows->size(), 1u) << c.star;
        EXPECT_EQ(rows->front().star, c.shown) << c.star;
    }
}

TEST(PromoListTest, ElementsOfTheWrongShapeAreDroppedWithALogLine) {
    assettest::FullLog log;
    auto rows = PromoList::Parse(R"([
        {"id": "keep.first"}, 7, "text", {"id": 12}, {"id": "x", "star": "5"}, {"id": "x", "url": {"a": 1}},
        {"id": "x", "title": ["t"]}, {"id": "keep.last", "des": "ok"}
    ])");
    ASSERT_TRUE(rows);
    EXPECT_EQ(Ids(*rows), (std::vector<std::string>{"keep.first", "keep.last"}));
    // One line for each dropped element: the number, the text, the numeric id, the star given as a
    // string, the url object and the title array. The good rows around them survive.
    EXPECT_EQ(log.Count("PromoList: app"), 6);
}

TEST(PromoListTest, RowsBeyondTheCapAreNotShown) {
    std::string text = "[";
    // Ten elements too many, with a comma before each one but the first.
    for (std::size_t i = 0; i < PromoSettings::MAX_ROWS + 10; ++i)
        text += std::string(i ? "," : "") + R"({"id": "a"})";
    text += "]";
    assettest::FullLog log;
    auto rows = PromoList::Parse(text);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), PromoSettings::MAX_ROWS);
    // The cut is logged once for the whole list, not once for each of the ten rows left out.
    EXPECT_EQ(log.Count("only the first"), 1);
}

TEST(PromoListTest, InstalledAppsGoLastInTheirOrder) {
    auto rows =
        PromoList::Parse(R"([{"id": "a.first"}, {"id": "a.second"}, {"id": "a.third"}, {"id": "a.fourth"}])");
    ASSERT_TRUE(rows);
    // Exact names only: a different case or a prefix is another package.
    PromoList::OrderByInstall(rows.value(), {"a.fourth", "other", "A.SECOND", "a.thi", "a.first"});
    // Both groups keep the order of the list: a.first stays before a.fourth although the installed
    // names give them the other way round.
    EXPECT_EQ(Ids(*rows), (std::vector<std::string>{"a.second", "a.third", "a.first", "a.fourth"}));
    std::vector<bool> installed;
    for (const PromoApp& app : *rows) installed.push_back(app.install);
    EXPECT_EQ(installed, (std::vector<bool>{false, false, true, true}));
}

}  // namespace
