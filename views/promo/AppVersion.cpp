/*
 * Turns a dotted version into one integer that can be compared, keeping two digits after the dot,
 * and returns nothing for text of another form.
 */
#include "views/promo/AppVersion.hpp"

#include <algorithm>

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<int> AppVersion::Hundredths(std::string_view version) {
    const std::size_t dot = version.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view major = version.substr(0, dot);
    const std::string_view minor = version.substr(dot + 1);
    // Rejecting an empty minor part makes minor[0] valid below, and the digit limit bounds the
    // major number. "1.2.3" fails because "2.3" is not all digits.
    if (!AllDigits(major) || !AllDigits(minor) || major.size() > MAX_MAJOR_DIGITS) return std::nullopt;
    int value = 0;
    for (char c : major) value = value * 10 + (c - '0');
    const int tenths = minor[0] - '0';
    // "2.5" gives 250, "2.05" gives 205 and "1.239" gives 123, as later digits are ignored.
    const int hundredths = minor.size() > 1 ? minor[1] - '0' : 0;
    return value * 100 + tenths * 10 + hundredths;
}
