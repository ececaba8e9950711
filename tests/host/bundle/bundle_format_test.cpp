/*
 * Writes small bundles in memory, parses them back and checks the entries, lookups and payloads.
 * Most tests start from one four-asset sample, whose order of adding fixes the indices they use.
 * Damage to the header, the entry table or the payload bounds must make the parse fail with a
 * message, while a changed payload byte shows only when that asset is read. The last test feeds
 * randomly damaged files through the same calls.
 */
#include <gtest/gtest.h>

#include <random>

#include "host/bundle/bundle_format.hpp"
#include "host/bundle/bundle_writer.hpp"

namespace host::bundle {
namespace {

// The order counts: text is entry 0, texture 1, sprite 2 and template 3. The name "cup01" is used
// for two types and is also the stem of "cup01.prefab", so lookups have ties to settle.
Bytes sampleBundle() {
    Writer writer;
    EXPECT_TRUE(writer.addText("Item.bytes", AssetType::Text, "rows of items"));
    EXPECT_TRUE(writer.addText("cup01", AssetType::Texture, "png bytes"));
    EXPECT_TRUE(writer.addText("cup01", AssetType::Sprite, R"({"texture":"cup01"})"));
    EXPECT_TRUE(writer.addText("cup01.prefab", AssetType::Template, "{}"));
    return writer.finish();
}

// The length comes from the span, so payloads need no terminator.
std::string text(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(BundleFormat, WrittenBundleReadsBackInOrderWithLowerCaseNames) {
    Bytes file = sampleBundle();
    auto contents = Contents::parse(file);
    ASSERT_TRUE(contents) << contents.error();
    const auto& entries = contents->entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "item.bytes");
    EXPECT_EQ(entries[0].type, AssetType::Text);
    EXPECT_EQ(text(contents->payload(0).value()), "rows of items");
    EXPECT_EQ(text(contents->payload(3).value()), "{}");
    // Building the sample again must give the same file byte for byte.
    EXPECT_EQ(sampleBundle(), file) << "the writer is deterministic";
}

TEST(BundleFormat, LookupByNameStemAndType) {
    Bytes file = sampleBundle();
    auto contents = Contents::parse(file).value();
    // The types are named locals because a case points at the type it asks for; a null pointer
    // means any type.
    AssetType sprite = AssetType::Sprite, font = AssetType::Font;
    struct Case {
        const char* name;
        const AssetType* type;
        int expected;
    } cases[] = {
        {"ITEM.BYTES", nullptr, 0},   {"item", nullptr, 0}, {"cup01", nullptr, 1},    {"cup01", &sprite, 2},
        {"Cup01.prefab", nullptr, 3}, {"cup01", &font, -1}, {"missing", nullptr, -1}, {"", nullptr, -1},
    };
    // "item" has no exact match and finds "item.bytes" by its stem. "cup01" without a type gives
    // 1, the first entry with that exact name, ahead of the sprite at 2 and the stem match at 3.
    // Asking for a font finds the name but not the type, so the result is -1, the same as for a
    // missing or empty name.
    for (const Case& c : cases) EXPECT_EQ(contents.find(c.name, c.type), c.expected) << c.name;
}

TEST(BundleFormat, WriterRefusesBadNames) {
    Writer writer;
    EXPECT_TRUE(writer.addText("a", AssetType::Text, "x"));
    EXPECT_FALSE(writer.addText("A", AssetType::Text, "y")) << "same name once lower-cased";
    EXPECT_TRUE(writer.addText("a", AssetType::Font, "y")) << "same name, other type";
    EXPECT_FALSE(writer.addText("", AssetType::Text, "x"));
    // One character over the limit, the shortest name that is too long.
    EXPECT_FALSE(writer.addText(std::string(kMaxNameLength + 1, 'n'), AssetType::Text, "x"));
    // The explicit length keeps the zero byte inside the name. Without it the string would end at
    // "a", which is refused as a duplicate, and the test would pass without trying the zero byte.
    EXPECT_FALSE(writer.addText(std::string("a\0b", 3), AssetType::Text, "x"));
}

TEST(BundleFormat, EmptyBundleIsValid) {
    auto contents = Contents::parse(Writer().finish());
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->entries().empty());
}

// Writes a little-endian u32 into a copy of the file.
Bytes patched(Bytes file, std::size_t at, std::uint32_t value) {
    // Lowest byte first: 0xFFFFFFF0 is stored as F0 FF FF FF. The file is taken by value, so the
    // caller's copy stays whole; at + 3 must lie inside it.
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return file;
}

TEST(BundleFormat, DamagedStructureIsRefusedWithAReason) {
    Bytes good = sampleBundle();
    // The entry table follows the header directly. Within an entry the payload offset is at byte 4
    // and the payload size at byte 8, and the name starts after the fixed part.
    const std::size_t firstEntry = kHeaderSize;
    Bytes badMagic = good;
    badMagic[0] = 'X';
    Bytes badVersion = good;
    badVersion[4] = 9;
    Bytes upper = good;
    // Turns "item.bytes" into "Item.bytes". The writer stores names in lower case, and the reader
    // must hold files to that rule.
    upper[firstEntry + kEntryFixedSize] = 'I';
    // Each case spoils one thing in an otherwise good file. The payload size of 0xFFFFFFF0 also
    // tests the arithmetic: added to an offset of 16 or more it wraps past 32 bits to a small
    // number, so a 32-bit sum would seem to lie inside the file.
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"truncated header", Bytes(good.begin(), good.begin() + 10)},
        {"bad magic", badMagic},
        {"future version", badVersion},
        {"huge entry count", patched(good, 8, 0xFFFFFFFFu)},
        {"table past the end", patched(good, 12, 0x7FFFFFFFu)},
        {"payload offset past the end", patched(good, firstEntry + 4, 0xFFFFFFF0u)},
        {"payload size past the end", patched(good, firstEntry + 8, 0xFFFFFFF0u)},
        {"payload inside the table", patched(good, firstEntry + 4, 0)},
        {"upper-case name", upper},
        {"truncated payload", Bytes(good.begin(), good.end() - 1)},
    };
    for (const Case& c : cases) {
        auto contents = Contents::parse(c.file);
        EXPECT_FALSE(contents) << c.what;
        EXPECT_FALSE(contents.error().empty()) << c.what;
    }
}

TEST(BundleFormat, DamagedPayloadSpoilsOnlyThatAsset) {
    Bytes file = sampleBundle();
    // One flipped bit turns the closing "}" of the template into "=". The file keeps its length
    // and its table, so the parse still succeeds and the damage is found by payload().
    file.back() ^= 0x40;  // last byte of the last asset
    auto contents = Contents::parse(file);
    ASSERT_TRUE(contents);
    auto damaged = contents->payload(3);
    EXPECT_FALSE(damaged);
    EXPECT_NE(damaged.error().find("damaged"), std::string::npos);
    EXPECT_TRUE(contents->payload(0));
}

// Random corruption of a valid file must never crash or read out of bounds (run under the sanitizers).
TEST(BundleFormat, SurvivesRandomCorruption) {
    const Bytes good = sampleBundle();
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 4000; ++round) {
        Bytes file = good;
        int flips = 1 + static_cast<int>(random() % 8);
        // The new byte may equal the old one, so a round can leave the file as it was; a
        // successful parse is therefore no error here.
        for (int i = 0; i < flips; ++i) file[random() % file.size()] = static_cast<std::uint8_t>(random());
        // Rounds 0, 5, 10 and so on also cut the file to between 0 bytes and its full length; the
        // + 1 lets the full length be drawn.
        if (round % 5 == 0) file.resize(random() % (file.size() + 1));
        auto contents = Contents::parse(file);
        if (!contents) continue;
        // A file that parses can still hold bad payloads, so each one is read as well; the results
        // do not matter, only that the calls return.
        for (std::size_t i = 0; i < contents->entries().size(); ++i) (void)contents->payload(i);
        (void)contents->find("cup01");
    }
}

}  // namespace
}  // namespace host::bundle
