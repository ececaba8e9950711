#include "core/save/Compressor.hpp"

#include <gtest/gtest.h>

#include "core/save/JsonValue.hpp"

namespace {

TEST(Compressor, GzipAndBase64RoundTrip) {
    std::string text = "{\"mapsData\":[]} héllo";
    auto packed = Compressor::Compress(text);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    EXPECT_EQ(Compressor::UnCompress(packed).value(), text);

    Compressor::Bytes pixels{0, 1, 2, 250, 251, 252, 7};
    std::string base64 = Compressor::CompressToString(pixels);
    EXPECT_EQ(Compressor::UncompressToBytes(base64).value(), pixels);
    EXPECT_EQ(Compressor::ToBase64({'M', 'a'}), "TWE=");
    EXPECT_EQ(Compressor::FromBase64("TWE=").value(), (Compressor::Bytes{'M', 'a'}));
}

TEST(Compressor, RefusesDamagedInput) {
    auto packed = Compressor::Compress(std::string(5000, 'x'));
    Compressor::Bytes cut(packed.begin(), packed.begin() + 20);
    EXPECT_FALSE(Compressor::Uncompress(cut));
    EXPECT_FALSE(Compressor::Uncompress({1, 2, 3}));
    EXPECT_FALSE(Compressor::Uncompress({}));
    for (const char* bad : {"TWE", "T=WE", "TW*=", "TWE=TWE="})
        EXPECT_FALSE(Compressor::FromBase64(bad)) << bad;
}

TEST(JsonValue, KeepsKeyOrderAndRefusesWhatIsNotStrictJson) {
    JsonValue obj = JsonValue::MakeObject();
    obj.Set("b", JsonValue(1));
    obj.Set("a", JsonValue("x\"\n"));
    obj.Set("b", JsonValue(0.1f));
    EXPECT_EQ(obj.ToText(), R"({"b":0.100000001490116,"a":"x\"\n"})");
    auto parsed = JsonValue::Parse(obj.ToText());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToText(), obj.ToText());

    for (const char* bad : {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":\"\xff\"}", "nul", "{} {}"}) {
        EXPECT_FALSE(JsonValue::Parse(bad)) << bad;
    }
    std::string deep(100000, '[');
    EXPECT_FALSE(JsonValue::Parse(deep + std::string(100000, ']')));
}

}  // namespace
