/*
 * Feeds JSON texts to PromoDescriptor::Parse and checks the three outcomes: a filled descriptor,
 * an error that names the reason, or a descriptor that falls back on a detail it could not use.
 * Only pos is forgiven in this way; a bad icon, url or ver refuses the whole text.
 */
#include "views/promo/PromoDescriptor.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PromoDescriptorTest, ReadsEveryKey) {
    auto descriptor = PromoDescriptor::Parse(
        R"({"icon": "https://a.test/i.png", "url": "https://a.test/list", "pos": "120.5,-40", "ver": 101, "other": 1})");
    ASSERT_TRUE(descriptor) << descriptor.error();
    EXPECT_EQ(descriptor->icon, "https://a.test/i.png");
    EXPECT_EQ(descriptor->url, "https://a.test/list");
    EXPECT_TRUE(descriptor->hasPos);
    EXPECT_EQ(descriptor->pos, (host::Vec2{120.5f, -40.0f}));
    EXPECT_EQ(descriptor->ver, 101);
}

TEST(PromoDescriptorTest, UnusableDescriptorsSayWhy) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Apart from the key under test, the cases from the missing icon on are well formed, so the
    // reason reported can only come from that key.
    const Case cases[] = {
        {"", "not a JSON object"},
        {"<html>busy</html>", "not a JSON object"},
        {R"(["icon"])", "not a JSON object"},
        {R"({"icon": "i", "url": "u", "ver": 1)", "not a JSON object"},
        {R"({"url": "u", "ver": 1})", "\"icon\" is missing"},
        {R"({"icon": "", "url": "u", "ver": 1})", "\"icon\" is empty"},
        {R"({"icon": "i", "url": "", "ver": 1})", "\"url\" is empty"},
        {R"({"icon": 5, "url": "u", "ver": 1})", "\"icon\" is missing or not a string"},
        {R"({"icon": "i", "url": ["u"], "ver": 1})", "\"url\" is missing or not a string"},
        {R"({"icon": "i", "url": "u"})", "\"ver\" is missing"},
        {R"({"icon": "i", "url": "u", "ver": "100"})", "not a whole number"},
        {R"({"icon": "i", "url": "u", "ver": 1.5})", "not a whole number"},
    };
    for (const Case& c : cases) {
        auto descriptor = PromoDescriptor::Parse(c.text);
        ASSERT_FALSE(descriptor) << c.text;
        // The reason is looked for inside the error, so wording around it may change without
        // breaking the test.
        EXPECT_NE(descriptor.error().find(c.why), std::string::npos) << c.text << ": " << descriptor.error();
    }
}

TEST(PromoDescriptorTest, PosThatIsNotTwoNumbersKeepsTheLayoutPlace) {
    // Each value is pasted in as raw JSON, quotes included, which lets the table hold an array
    // beside the strings. "1e99,0" has two numbers, but the first is too large for a float.
    for (const char* pos : {R"("12")", R"("a,b")", R"("1,2,3")", R"("1e99,0")", R"([1, 2])", R"("")"}) {
        auto descriptor =
            PromoDescriptor::Parse(std::string(R"({"icon": "i", "url": "u", "ver": 1, "pos": )") + pos + "}");
        ASSERT_TRUE(descriptor) << pos;
        EXPECT_FALSE(descriptor->hasPos) << pos;
    }
}

TEST(PromoDescriptorTest, HugeVersionsAreHeldToTheIntRange) {
    // This is the largest unsigned 64-bit number. Cut down to 32 bits it would become -1 and show
    // the button to every version; held to the top of the int range it stays above 99999999.
    auto above = PromoDescriptor::Parse(R"({"icon": "i", "url": "u", "ver": 18446744073709551615})");
    ASSERT_TRUE(above);
    EXPECT_FALSE(above->ShowsFor(99999999));
    auto below = PromoDescriptor::Parse(R"({"icon": "i", "url": "u", "ver": -9223372036854775808})");
    ASSERT_TRUE(below);
    EXPECT_TRUE(below->ShowsFor(0));
}

TEST(PromoDescriptorTest, DeeplyNestedTextIsRefusedWithoutCrashing) {
    // With 200000 levels, a parser that calls itself for each level could run out of stack. The
    // second text hides the same nesting in the value of a key, behind a proper opening of an
    // object.
    const std::string nested = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(PromoDescriptor::Parse(nested));
    EXPECT_FALSE(PromoDescriptor::Parse(R"({"icon": )" + nested + "}"));
}

}  // namespace
