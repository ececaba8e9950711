/*
 * Checks that NumberFormat writes and reads numbers with a decimal point whatever the process
 * locale says. The fixture switches both the C and the C++ global locale to a comma-decimal one
 * before each test and puts them back afterwards, as both are shared by the whole process. Parsers
 * return an empty result for text they refuse, so the tests compare accepted values directly and
 * check refusals as false.
 */
#include "core/util/NumberFormat.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>

namespace {

// A comma-decimal culture, so a formatter or parser that leans on the locale shows it.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value, 3, is the group size, so a stream using this locale would write
    // 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

class NumberFormatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A null name only queries the locale. The text is copied into a string because later
        // setlocale calls may overwrite it, and it is read before the C++ locale is replaced,
        // which may change the C locale too.
        previousC_ = std::setlocale(LC_ALL, nullptr);
        // The new locale owns the facet and deletes it, so there is no matching delete. The call
        // returns the former global locale for TearDown.
        previousCpp_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        // de_DE is present where the locales are generated; the facet above stands in otherwise.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousCpp_);
    }

  private:
    std::string previousC_;
    std::locale previousCpp_;
};

TEST_F(NumberFormatTest, WritesTheEnUsFormsUnderACommaLocale) {
    struct Case {
        float value;
        const char* general;
        const char* f5;
        const char* f2;
    };
    // The general form shows the float widened to double at 15 significant digits, trailing zeros
    // dropped. That is why 0.1f shows its binary error, and 3.14159f ends in 4082, one digit short
    // of 15.
    const Case cases[] = {
        {0.1f, "0.100000001490116", "0.10000", "0.10"},
        {12.3456f, "12.3456001281738", "12.34560", "12.35"},
        {-0.5f, "-0.5", "-0.50000", "-0.50"},
        {3.14159f, "3.1415901184082", "3.14159", "3.14"},
        {1.5f, "1.5", "1.50000", "1.50"},
        {-2.0f, "-2", "-2.00000", "-2.00"},
        {0.0f, "0", "0.00000", "0.00"},
        {1234567.0f, "1234567", "1234567.00000", "1234567.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::FormatFloat(c.value), c.general) << c.value;
        EXPECT_EQ(NumberFormat::FormatFixed(c.value, 5), c.f5) << c.value;
        EXPECT_EQ(NumberFormat::FormatFixed(c.value, 2), c.f2) << c.value;
    }
    EXPECT_EQ(NumberFormat::FormatUInt(4294967295u), "4294967295");
    // Written as a subtraction because 2147483648 doesn't fit an int, so negating it wouldn't be
    // an int expression.
    EXPECT_EQ(NumberFormat::FormatInt(-2147483647 - 1), "-2147483648");
}

TEST_F(NumberFormatTest, ParsesThePointFormAndRefusesTheCommaForm) {
    EXPECT_EQ(NumberFormat::ParseFloat("1.50000"), 1.5f);
    EXPECT_EQ(NumberFormat::ParseFloat(" -2.00000 "), -2.0f);
    EXPECT_EQ(NumberFormat::ParseFloat("+3.25"), 3.25f);
    EXPECT_EQ(NumberFormat::ParseFloat("1E+03"), 1000.0f);
    EXPECT_FALSE(NumberFormat::ParseFloat("1,5"));
    EXPECT_FALSE(NumberFormat::ParseFloat(""));
    EXPECT_FALSE(NumberFormat::ParseFloat("1.5x"));
    EXPECT_FALSE(NumberFormat::ParseFloat("nan"));
    // This fits a double but not a float, so the range must be checked against float.
    EXPECT_FALSE(NumberFormat::ParseFloat("1e300"));
    // The largest float as it is written (15 digits) reads back as itself; beyond its rounding it is refused.
    const float largest = std::numeric_limits<float>::max();
    // The largest float, about 3.402823466385288e38, rounds up to 3.40282346638529e38 in 15
    // digits. The text is thus slightly above the limit and must still be accepted.
    EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::FormatFloat(largest)), largest);
    EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::FormatFloat(-largest)), -largest);
    EXPECT_FALSE(NumberFormat::ParseFloat("3.5e38"));
    EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::FormatFloat(0.1f)), 0.1f);
}

TEST_F(NumberFormatTest, ParsesIndicesExactlyAndRefusesWhatDoesNotFit) {
    // This is 2^24 + 1, which a float can't hold; parsing through one would give 16777216.
    EXPECT_EQ(NumberFormat::ParseUInt("16777217"), 16777217u);
    EXPECT_EQ(NumberFormat::ParseUInt("4294967295"), 4294967295u);
    // Older archives wrote indices through a float.
    EXPECT_EQ(NumberFormat::ParseUInt("1.0E+07"), 10000000u);
    // A fraction of zero is accepted as a whole number, while 1001.5 below is refused rather than
    // rounded.
    EXPECT_EQ(NumberFormat::ParseUInt("1001.0"), 1001u);
    EXPECT_FALSE(NumberFormat::ParseUInt("4294967296"));
    EXPECT_FALSE(NumberFormat::ParseUInt("-1"));
    EXPECT_FALSE(NumberFormat::ParseUInt("1001.5"));
    EXPECT_FALSE(NumberFormat::ParseUInt("abc"));
    EXPECT_EQ(NumberFormat::ParseInt("-7"), -7);
    EXPECT_EQ(NumberFormat::ParseInt("3.0"), 3);
    EXPECT_FALSE(NumberFormat::ParseInt("2147483648"));
    EXPECT_FALSE(NumberFormat::ParseInt("1,0"));
}

}  // namespace
