#pragma once
// The app version as the promotion descriptor writes it: the version times 100, in whole numbers, so that
// "2.1" is exactly 210 and "1.17" is 117 (a float product gives 209.99998 for "2.1").
#include <cstddef>
#include <optional>
#include <string_view>

class AppVersion {
  public:
    AppVersion() = delete;

    // Longest major part read; longer ones are refused rather than overflowing.
    static constexpr std::size_t MAX_MAJOR_DIGITS = 6;

    // "major.minor", both parts decimal digits: major * 100 plus the minor part as hundredths (digits past
    // the second cut off, as the descriptor's whole numbers cannot tell them apart). Empty for any other
    // form.
    static std::optional<int> Hundredths(std::string_view version);
};
