#include "core/save/JsonText.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>

#include "core/util/NumberFormat.hpp"

namespace {

constexpr std::uint64_t POW10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

char* JsonText::Int(char* at, std::int64_t value) {
    return std::to_chars(at, at + MAX_NUMBER, value).ptr;
}

char* JsonText::UInt(char* at, std::uint64_t value) {
    return std::to_chars(at, at + MAX_NUMBER, value).ptr;
}

char* JsonText::Double(char* at, double value) {
    if (!std::isfinite(value)) value = 0.0;
    return std::to_chars(at, at + MAX_NUMBER, value, std::chars_format::general, 15).ptr;
}

char* JsonText::Fixed(char* at, float value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > MAX_DECIMALS) decimals = MAX_DECIMALS;
    // A float below 2^24 is mantissa / 2^shift exactly; times 10^decimals it still fits 64 bits, so the
    // digits come from integers, rounded half to even as the general formatter rounds the exact value.
    // Larger values (at most 39 digits before the point), and those not finite, take the general formatter.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    if (biased > 150) {
        std::string text = NumberFormat::FormatFixed(value, decimals);
        return std::copy(text.begin(), text.end(), at);
    }
    std::uint64_t mantissa = bits & 0x7FFFFF;
    if (biased != 0) mantissa |= 0x800000;
    const int shift = 150 - (biased == 0 ? 1 : biased);
    const std::uint64_t scaled = mantissa * POW10[decimals];
    std::uint64_t units = 0;
    if (shift == 0) {
        units = scaled;
    } else if (shift < 64) {
        units = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    }
    if ((bits >> 31) != 0) *at++ = '-';
    const std::uint64_t scale = POW10[decimals];
    const std::uint64_t whole = units / scale;
    at = UInt(at, whole);
    if (decimals == 0) return at;
    *at++ = '.';
    std::uint64_t fraction = units - whole * scale;
    for (int i = decimals - 1; i >= 0; --i, fraction /= 10) at[i] = static_cast<char>('0' + fraction % 10);
    return at + decimals;
}
