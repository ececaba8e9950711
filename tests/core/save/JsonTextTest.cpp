/*
 * Holds the archive's number and text writing to the general formatter's output. The first test
 * compares JsonText::Fixed with NumberFormat::FormatFixed over edge values, exact ties and random
 * floats. The second sends numbers and escaped text through JsonWriter, then enough pieces to fill
 * its buffer many times. The writer appends to a string owned by the caller, and that string is
 * complete after a Flush or once the writer is destroyed.
 */
#include "core/save/JsonText.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/save/JsonWriter.hpp"
#include "core/util/NumberFormat.hpp"

namespace {

// The string is built from the returned length, so no terminator is needed. MAX_NUMBER has to
// cover the longest case below: -3.4028235e38 with 9 decimals takes 50 characters, a sign, 39
// digits, the point and 9 more digits.
std::string Fixed(float value, int decimals) {
    char text[JsonText::MAX_NUMBER];
    return std::string(text, JsonText::Fixed(text, value, decimals));
}

// The fast fixed form must be the general formatter's, digit for digit: the archive's bytes depend on it.
TEST(JsonText, FixedMatchesTheGeneralFormatterEverywhere) {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 1.5f,
                                 -2.0f,
                                 12.3456f,
                                 -0.5f,
                                 3.14159f,
                                 0.005f,
                                 0.015625f,
                                 -0.015625f,
                                 0.125f,
                                 0.375f,
                                 2.5e-6f,
                                 -1e-7f,
                                 16777215.0f,
                                 16777216.0f,
                                 16777218.0f,
                                 1e38f,
                                 -3.4028235e38f,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    // Exact ties of every fraction length up to 2^-20, where rounding half to even shows.
    for (int bitsAfterPoint = 1; bitsAfterPoint <= 20; ++bitsAfterPoint) {
        // ldexp is exact here. With 3 bits, k = 1 is 0.125, which two decimals round to 0.12, and
        // k = 3 is 0.375, which gives 0.38.
        for (int k = -300; k <= 300; ++k)
            values.push_back(std::ldexp(static_cast<float>(k), -bitsAfterPoint));
    }
    // The fixed seed makes a failing value turn up again on the next run.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Random bits spread over the whole exponent range, while the uniform draw below covers
        // ordinary magnitudes.
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
        values.push_back(std::uniform_real_distribution<float>(-5000.0f, 5000.0f)(random));
    }
    int mismatches = 0;
    for (float value : values) {
        for (int decimals : {0, 2, 5, 9}) {
            // The && raises the count on a mismatch alone; the first five are printed and later
            // ones just counted.
            if (Fixed(value, decimals) != NumberFormat::FormatFixed(value, decimals) && ++mismatches <= 5) {
                ADD_FAILURE() << "bits " << std::bit_cast<std::uint32_t>(value) << " decimals " << decimals
                              << ": " << Fixed(value, decimals) << " vs "
                              << NumberFormat::FormatFixed(value, decimals);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Fixed(12.3456f, 5), "12.34560");
    EXPECT_EQ(Fixed(-0.5f, 5), "-0.50000");
    EXPECT_EQ(Fixed(3.14159f, 2), "3.14");
}

TEST(JsonWriter, WritesNumbersAndTextsInTheArchiveFormsThroughItsBuffer) {
    std::string out = "[";
    {
        // The block ends the writer's life before out is compared, which hands over what its
        // buffer still holds.
        JsonWriter writer(out);
        writer.Int(-2147483648LL);
        writer.Char(' ');
        writer.UInt(4294967295u);
        writer.Char(' ');
        for (double value : {0.1f * 1.0, 1e15, 1.0 / 3.0, -9.99999974737875e-05, 3.4028234663852886e38}) {
            writer.Double(value);
            writer.Flush();
            EXPECT_TRUE(out.ends_with(NumberFormat::FormatDouble(value)));
            writer.Char(' ');
        }
        // JSON has no NaN, so the writer puts 0 in its place.
        writer.Double(std::nan(""));
        writer.Char(' ');
        writer.Fixed(-0.5f, 5);
        writer.Char(' ');
        writer.Quoted("a\"b\\c\n\x01路");
    }
    EXPECT_EQ(out,
              "[-2147483648 4294967295 0.100000001490116 1e+15 0.333333333333333 -9.99999974737875e-05 "
              "3.40282346638529e+38 0 -0.50000 \"a\\\"b\\\\c\\n\\u0001路\"");

    // Far more text than the buffer holds, short pieces and long ones, arrives whole and in order.
    std::string expected;
    std::string written;
    {
        JsonWriter writer(written);
        // Every seventh piece has 6000 characters, the others 0 to 12: i = 7 gives 6000 times h, i
        // = 13 an empty piece.
        for (int i = 0; i < 5000; ++i) {
            std::string piece(static_cast<std::size_t>(i % 7 == 0 ? 6000 : i % 13),
                              static_cast<char>('a' + i % 26));
            writer.Raw(piece);
            writer.Int(i);
            expected += piece + std::to_string(i);
            // Quoted meets both sizes: at i = 0 the piece is 6000 long, at i = 500 it is gggggg.
            if (i % 500 == 0) {
                writer.Quoted(piece + "\"");
                expected += "\"" + piece + "\\\"\"";
            }
        }
    }
    EXPECT_EQ(written, expected);
}

}  // namespace
