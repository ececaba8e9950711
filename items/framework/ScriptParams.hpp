#pragma once
// Readers of a row's scriptParams text: numbers written as in "en-US" ("." decimals, no group separators,
// whatever the device's culture), lists of them separated by ",", and groups of such lists separated by
// "|". Strict: a part that is not wholly a number (spaces round it allowed) is refused; the list readers
// log a refused part and leave it out, never read it as 0.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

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

// Calls f with each part between the separators, in order (one part for a text without one).
template <class F>
void ForEachPart(std::string_view text, char separator, F&& f) {
    while (true) {
        const std::size_t at = text.find(separator);
        f(text.substr(0, at));
        if (at == std::string_view::npos) return;
        text.remove_prefix(at + 1);
    }
}

// Each part between the commas.
template <class F>
void ForEachPart(std::string_view text, F&& f) {
    ForEachPart(text, ',', f);
}

// Each "|"-separated group (the groups of a text holding several lists).
template <class F>
void ForEachGroup(std::string_view text, F&& f) {
    ForEachPart(text, '|', f);
}

// Logs a part that is not a number: logPrefix followed by the part.
void LogRefused(std::string_view logPrefix, std::string_view part);

// The numbers of a ","-separated list, in order; an empty (or all blank) text gives none. A part that is
// not a number is logged (logPrefix + the part) and left out.
template <class T>
std::vector<T> NumberList(std::string_view text, std::string_view logPrefix) {
    std::vector<T> out;
    if (Trim(text).empty()) return out;
    ForEachPart(text, [&](std::string_view part) {
        T value{};
        if (Parse(part, value)) {
            out.push_back(value);
        } else {
            LogRefused(logPrefix, part);
        }
    });
    return out;
}

inline std::vector<int> IntList(std::string_view text, std::string_view logPrefix) {
    return NumberList<int>(text, logPrefix);
}

// The trimmed non-empty parts of a ","-separated list of ids, in order.
std::vector<std::string> IdList(std::string_view text);

// One of the list's ids, each equally likely (drawn from the current world's random numbers); "" when the
// list has none.
std::string RandomId(std::string_view text);

// The default start of the log line of a refused part: names the item by its configuration id.
std::string RefusedPrefix(std::string_view configId);

}  // namespace ScriptParams
