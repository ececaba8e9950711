/*
 * Tests the byte format of the config tables: values written by the ParseUtil writers are read
 * back through a MemoryStream, and fixed bytes pin down the byte order, the meaning of zero counts
 * and the handling of bad lengths. A failed read does not throw in these tests; it returns a
 * default and marks the stream, so callers ask Failed after reading.
 */
#include "core/config/ParseUtil.hpp"

#include <gtest/gtest.h>

namespace {

using Buffer = ParseUtil::Buffer;

// The bytes carry no type tags, so the reads must come in exactly the order of the writes.
TEST(ParseUtil, ReadsBackWhatItsWritersWrote) {
    Buffer out;
    ParseUtil::WriteByte(out, 200);
    ParseUtil::WriteBool(out, true);
    ParseUtil::WriteUInt16(out, 65535);
    ParseUtil::WriteInt16(out, -2);
    ParseUtil::WriteInt32(out, -123456789);
    // This value does not fit in 32 bits, so a reader that drops the upper half would be noticed.
    ParseUtil::WriteLong(out, -9000000000LL);
    ParseUtil::WriteFloat32(out, 1.25f);
    ParseUtil::WriteString(out, "héllo");
    ParseUtil::WriteArray(out, std::optional<std::vector<std::int32_t>>{{7, -8}});
    ParseUtil::WriteArray(out, std::optional<std::vector<std::string>>{{"a", ""}});
    ParseUtil::WriteArray(out, std::optional<std::vector<float>>{{0.5f}});
    ParseUtil::WriteArray(out, std::optional<std::vector<std::uint8_t>>{{1, 2, 3}});
    ParseUtil::WriteList(out, std::vector<std::int32_t>{9});
    ParseUtil::WriteList(out, std::vector<std::string>{"x"});

    MemoryStream in(out.data(), out.size());
    EXPECT_EQ(ParseUtil::ReadByte(in), 200);
    EXPECT_TRUE(ParseUtil::ReadBool(in));
    EXPECT_EQ(ParseUtil::ReadUInt16(in), 65535);
    EXPECT_EQ(ParseUtil::ReadInt16(in), -2);
    EXPECT_EQ(ParseUtil::ReadInt32(in), -123456789);
    EXPECT_EQ(ParseUtil::ReadLong(in), -9000000000LL);
    EXPECT_EQ(ParseUtil::ReadFloat32(in), 1.25f);
    EXPECT_EQ(ParseUtil::ReadString(in), "héllo");
    EXPECT_EQ(ParseUtil::ReadInt32Array(in), (std::vector<std::int32_t>{7, -8}));
    EXPECT_EQ(ParseUtil::ReadStringArray(in), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(ParseUtil::ReadFloat32Array(in), (std::vector<float>{0.5f}));
    EXPECT_EQ(ParseUtil::ReadByteArray(in), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(ParseUtil::ReadInt32List(in), (std::vector<std::int32_t>{9}));
    EXPECT_EQ(ParseUtil::ReadStringList(in), (std::vector<std::string>{"x"}));
    // Nothing left over and no failure together show that each reader took as many bytes as its
    // writer wrote.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_FALSE(in.Failed());
}

TEST(ParseUtil, IsBigEndianOnTheWire) {
    Buffer out;
    ParseUtil::WriteInt32(out, 0x01020304);
    // -1 becomes 65535 as an unsigned 16-bit value, hence the two 0xFF bytes below.
    ParseUtil::WriteUInt16(out, -1);
    // 1.0f has the IEEE 754 bits 0x3F800000, stored from the highest byte down.
    ParseUtil::WriteFloat32(out, 1.0f);
    EXPECT_EQ(out, (Buffer{1, 2, 3, 4, 0xFF, 0xFF, 0x3F, 0x80, 0, 0}));
}

TEST(ParseUtil, ZeroCountsAndLengthsAndBoolBytes) {
    // Eight zero bytes serve as four 16-bit counts, one for each of the first four reads; the
    // final 2 is the bool byte.
    const Buffer zeros{0, 0, 0, 0, 0, 0, 0, 0, 2};
    MemoryStream in(zeros.data(), zeros.size());
    EXPECT_EQ(ParseUtil::ReadString(in), "");
    // For a zero count the array readers return no value, while the list reader returns an empty
    // list.
    EXPECT_FALSE(ParseUtil::ReadInt32Array(in).has_value());
    EXPECT_TRUE(ParseUtil::ReadInt32List(in).empty());
    EXPECT_FALSE(ParseUtil::ReadStringArray(in).has_value());
    EXPECT_FALSE(ParseUtil::ReadBool(in)) << "a bool byte of 2 is false";
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(ParseUtil::ReadByte(in), 255) << "the end of the data";
}

TEST(ParseUtil, RefusesLengthsBeyondTheBytesLeft) {
    struct Case {
        const char* what;
        Buffer bytes;
        void (*read)(MemoryStream&);
    };
    // Lengths are signed 16-bit numbers: 0xFFFE is -2, and 0x0801 is 2049, one above the limit. In
    // the list case "a" is read whole, but the second string claims 5 bytes with none left, and
    // the whole list comes back empty.
    const Case cases[] = {
        {"string longer than the data",
         {0, 10, 'a', 'b'},
         [](MemoryStream& s) { EXPECT_EQ(ParseUtil::ReadString(s), ""); }},
        {"negative string length",
         {0xFF, 0xFE, 'a'},
         [](MemoryStream& s) { EXPECT_EQ(ParseUtil::ReadString(s), ""); }},
        {"string over 2048", {0x08, 0x01}, [](MemoryStream& s) { ParseUtil::ReadString(s); }},
        {"array count beyond the data",
         {0xFF, 0xFF, 0, 0, 0, 1},
         [](MemoryStream& s) { EXPECT_FALSE(ParseUtil::ReadInt32Array(s)); }},
        {"string list cut short",
         {0, 2, 0, 1, 'a', 0, 5},
         [](MemoryStream& s) { EXPECT_TRUE(ParseUtil::ReadStringList(s).empty()); }},
        {"int32 cut short", {1, 2}, [](MemoryStream& s) { EXPECT_EQ(ParseUtil::ReadInt32(s), 0); }},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.bytes.data(), c.bytes.size());
        c.read(in);
        EXPECT_TRUE(in.Failed()) << c.what;
        // A failed stream has no bytes left, so later reads cannot carry on from the middle of a
        // broken value.
        EXPECT_EQ(in.Remaining(), 0u) << c.what;
    }
}

}  // namespace
