// Device services: language mapping, the injectable clock, the screen size.
#include <gtest/gtest.h>

#include "host/device.hpp"

namespace {

TEST(DeviceTest, LanguageFromLocale) {
    using host::device::Language;
    struct Case {
        const char* locale;
        Language expected;
    };
    // The region or script tag picks the Chinese variant, while a bare "zh" keeps the neutral
    // value. Encoding and modifier suffixes such as ".UTF-8" and "@euro" must not disturb the
    // match.
    const Case cases[] = {
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh-Hans", Language::ChineseSimplified},
        {"zh_TW", Language::ChineseTraditional},
        {"zh_HK.UTF-8", Language::ChineseTraditional},
        {"zh", Language::Chinese},
        {"pt_BR.UTF-8", Language::Portuguese},
        {"nb_NO", Language::Norwegian},
        {"en_GB", Language::English},
        {"it_IT@euro", Language::Italian},
        {"C", Language::Other},
        {"", Language::Other},
        {"xx", Language::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(host::device::languageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(DeviceTest, InjectableClockAndScreenSize) {
    // Stays in scope until the override is cleared, so the test holds even if the device layer
    // keeps the pointer itself.
    const host::device::LocalTime fixed{2024, 12, 24, 18, 30, 0};
    host::device::setLocalTimeOverride(&fixed);
    EXPECT_EQ(host::device::localTime().hour, 18);
    // The override is shared by the whole process, so it is dropped before `fixed` goes away and
    // before another test asks for the time.
    host::device::setLocalTimeOverride(nullptr);
    EXPECT_GE(host::device::localTime().year, 2024);
    host::device::setScreenSize(800, 600);
    EXPECT_EQ(host::device::screenWidth(), 800);
    EXPECT_EQ(host::device::screenHeight(), 600);
}

}  // namespace
