#pragma once
// Readers of a row's scriptParams text: numbers, and lists of them separated by ",". Strict: a part that is
// not wholly a number (spaces round it allowed) is refused.
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace ScriptParams {

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A finite number into out; out unchanged when refused.
template <class T>
bool Parse(std::string_view text, T& out) {
    text = Trim(text);
    const char* end = text.data() + text.size();
    T value{};
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

// Calls f with each part between the commas, in order (one part for a text without commas).
template <class F>
void ForEachPart(std::string_view text, F&& f) {
    while (true) {
        const std::size_t comma = text.find(',');
        f(text.substr(0, comma));
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace ScriptParams
