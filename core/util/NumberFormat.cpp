/*
 * Turns numbers into text and back through std::to_chars and std::from_chars, which take no notice
 * of the locale. Formatting goes through one stack-buffer helper. Parsing trims blanks, drops a
 * leading plus sign and succeeds only when the whole text has been consumed. The integer parsers
 * try an exact integer first and fall back to ParseDouble for whole values in a float form, while
 * ParseFloat narrows the parsed double through ToFloat.
 */
#include "core/util/NumberFormat.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

template <class T, class... Args>
std::string ToChars(T value, Args... args) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, args...);
    return std::string(buffer, result.ptr);
}

// from_chars refuses a leading '+', which the "en-US" parsers accept.
std::string_view SkipPlus(std::string_view text) {
    // The sign stays when it is the whole text or a minus follows, so from_chars still refuses "+"
    // and "+-5".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

std::string NumberFormat::FormatFloat(float value) {
    return FormatDouble(static_cast<double>(value));
}

std::string NumberFormat::FormatDouble(double value) {
    // NaN and the infinities become "0", since ParseDouble would refuse their text on the way
    // back.
    if (!std::isfinite(value)) return "0";
    return ToChars(value, std::chars_format::general, 15);
}

std::string NumberFormat::FormatFixed(float value, int decimals) {
    if (!std::isfinite(value)) value = 0.0f;
    return ToChars(static_cast<double>(value), std::chars_format::fixed, decimals);
}

std::string NumberFormat::FormatInt(std::int64_t value) {
    return ToChars(value);
}

std::string NumberFormat::FormatUInt(std::uint64_t value) {
    return ToChars(value);
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text) {
    text = SkipPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters, as in "12px"; the finite test is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) {
    auto value = ParseDouble(text);
    if (!value) return std::nullopt;
    return ToFloat(*value);
}

std::optional<float> NumberFormat::ToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Half a float step (2^104 at the top of the range) above the largest float: anything below rounds to it.
    constexpr double kRoundsToLargest = kLargest + 0x1p103;
    // Written as a negated "less than" so that NaN, for which the comparison is false, is refused
    // too.
    if (!(std::fabs(value) < kRoundsToLargest)) return std::nullopt;
    // Values between the largest float and the rounding limit are pinned before the cast, because
    // converting a double beyond the float range is undefined.
    if (std::fabs(value) >= kLargest) return static_cast<float>(value < 0 ? -kLargest : kLargest);
    return static_cast<float>(value);
}

std::optional<std::int32_t> NumberFormat::ParseInt(std::string_view text) {
    text = SkipPlus(Trim(text));
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return value;
    // Older archives may hold an integer in a float form ("3.0", "1E+03").
    auto real = ParseDouble(text);
    // The range is tested on the double, before the cast, as casting an out-of-range value is
    // undefined. "1E+03" arrives as 1000 and passes; "3.5" differs from its truncation and is
    // refused.
    if (!real || *real != std::trunc(*real) || *real < std::numeric_limits<std::int32_t>::min() ||
        *real > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*real);
}

std::optional<std::uint32_t> NumberFormat::ParseUInt(std::string_view text) {
    text = SkipPlus(Trim(text));
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return value;
    auto real = ParseDouble(text);
    // The unsigned parse above takes no minus sign, so "-0" arrives here and gives 0, while "-1"
    // is refused.
    if (!real || *real != std::trunc(*real) || *real < 0.0 ||
        *real > static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*real);
}
