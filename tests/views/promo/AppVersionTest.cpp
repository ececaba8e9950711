/*
 * Checks the two halves of the version gate with tables: first how AppVersion::Hundredths reads a
 * text as a whole number or refuses it, then how that number compares with a descriptor's ver in
 * ShowsFor.
 */
#include "views/promo/AppVersion.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "views/promo/PromoDescriptor.hpp"

namespace {

TEST(AppVersionTest, VersionTimesHundredInWholeNumbers) {
    struct Case {
        const char* version;
        std::optional<int> hundredths;
    };
    // One digit after the dot counts as tenths, so "1.5" gives 150 while "10.05" gives 1005, and
    // "1.123" gives 112 from its first two. A text without digits on both sides of a single dot
    // has no value.
    const Case cases[] = {
        {"1.0", 100},
        {"2.1", 210},
        {"1.17", 117},
        {"1.5", 150},
        {"0.9", 90},
        {"10.05", 1005},
        {"1.123", 112},
        {"1.2.3", std::nullopt},
        {"1", std::nullopt},
        {"", std::nullopt},
        {".5", std::nullopt},
        {"1.", std::nullopt},
        {"1.0a", std::nullopt},
        {"-1.0", std::nullopt},
        {"1,0", std::nullopt},
        {" 1.0", std::nullopt},
        {"1234567.0", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AppVersion::Hundredths(c.version), c.hundredths) << c.version;
}

// The descriptor's "ver" is the lowest version that shows the button.
TEST(AppVersionTest, DescriptorVersionAboveAndBelow) {
    struct Case {
        const char* app;
        int ver;
        bool shows;
    };
    const Case cases[] = {
        {"1.0", 100, true},  {"1.0", 101, false}, {"1.0", 99, true},    {"2.1", 210, true},
        {"2.1", 211, false}, {"1.17", 117, true}, {"1.17", 118, false},
    };
    for (const Case& c : cases) {
        PromoDescriptor descriptor;
        descriptor.ver = c.ver;
        // The optional is dereferenced unchecked, so this table may hold only versions that
        // Hundredths accepts.
        EXPECT_EQ(descriptor.ShowsFor(*AppVersion::Hundredths(c.app)), c.shows)
            << c.app << " against " << c.ver;
    }
}

}  // namespace
