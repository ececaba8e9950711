#pragma once
// The digits typed into the parental gate: one slot per digit, "X" takes the last one back, and the
// fourth digit starts the check. Once the check has started every further key is ignored, so the count
// never runs past the slots.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GateEntry {
  public:
    // Digits of a year of birth.
    static constexpr int DIGITS = 4;
    static constexpr const char* DELETE_KEY = "X";

    enum class Press { Ignored, Changed, Check };

    explicit GateEntry(std::size_t slotCount) : slots(slotCount) {}

    // A key by its name: "0" to "9" or "X". Check when this key completed the year.
    Press Enter(std::string_view key);
    // The slots joined in order, read as a decimal number; empty when nothing was entered.
    std::optional<int> Year() const;

    std::vector<std::string> slots;
    // Digits entered so far.
    int curNumIndex = 0;
    bool checking = false;
};
