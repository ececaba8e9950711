#include "views/gate/GateEntry.hpp"

GateEntry::Press GateEntry::Enter(std::string_view key) {
    if (checking) return Press::Ignored;
    if (key == DELETE_KEY) {
        if (curNumIndex < 1) return Press::Ignored;
        --curNumIndex;
        slots[static_cast<std::size_t>(curNumIndex)].clear();
        return Press::Changed;
    }
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return Press::Ignored;
    // A layout with fewer slots than digits cannot take a year; the key is then dropped.
    if (curNumIndex >= static_cast<int>(slots.size())) return Press::Ignored;
    slots[static_cast<std::size_t>(curNumIndex)] = std::string(key);
    ++curNumIndex;
    if (curNumIndex < DIGITS) return Press::Changed;
    checking = true;
    return Press::Check;
}

std::optional<int> GateEntry::Year() const {
    std::string joined;
    for (const std::string& slot : slots) joined += slot;
    // More digits than an int holds are no year of birth.
    if (joined.empty() || joined.size() > 9) return std::nullopt;
    int year = 0;
    for (char c : joined) year = year * 10 + (c - '0');
    return year;
}
