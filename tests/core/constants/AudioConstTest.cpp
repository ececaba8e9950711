/*
 * Walks the table of audio names and derives each constant's name from its value, so that a typing
 * error in either shows up. Values with an irregular name are looked up in a map first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "core/constants/AudioConst.hpp"

namespace {

// A constant's name is its value without "sound_" or "music_", upper-cased, but for four exceptions.
TEST(AudioConstTest, NamesFollowValues) {
    const std::map<std::string, std::string> exceptions = {
        {"sound_btn_reset", "RESET"},
        {"sound_extinguisher", "CAR_EXTINGUISHER"},
        {"sound_fan_1", "FAN"},
        {"sound_shit_", "SHIT"},
    };
    EXPECT_EQ(AudioConst::ALL.size(), 111u);
    std::set<std::string> values;
    for (const auto& entry : AudioConst::ALL) {
        const std::string value = entry.value;
        values.insert(value);
        std::string expected;
        if (auto found = exceptions.find(value); found != exceptions.end()) {
            expected = found->second;
        } else {
            // Both prefixes are six characters long; 0 means that neither matched. For example,
            // "music_main_view" loses "music_" and gives MAIN_VIEW.
            const std::size_t prefix = value.rfind("music_", 0) == 0   ? 6
                                       : value.rfind("sound_", 0) == 0 ? 6
                                                                       : 0;
            ASSERT_EQ(prefix, 6u) << value;
            for (char c : value.substr(prefix)) expected += static_cast<char>(std::toupper(c));
        }
        EXPECT_EQ(entry.name, expected) << value;
    }
    // As many distinct values as entries means that no value occurs twice.
    EXPECT_EQ(values.size(), 111u);
    EXPECT_STREQ(AudioConst::ALL.front().value, "music_main_view");
    EXPECT_STREQ(AudioConst::ALL.back().value, "sound_egg_machine_1");
}

}  // namespace
