#pragma once
// JSON numbers as text in the archive's forms ("en-US", never through the C locale), written into characters
// the caller provides, without a string of their own: a save writes every number of the town with these.
#include <cstddef>
#include <cstdint>

class JsonText {
  public:
    // Room that any one number written by the char* forms below needs.
    static constexpr std::size_t MAX_NUMBER = 64;
    static constexpr int MAX_DECIMALS = 9;

    // Each writes the number at `at` and returns the end of it.
    static char* Int(char* at, std::int64_t value);
    static char* UInt(char* at, std::uint64_t value);
    // General form, at most 15 significant digits (0.1f widened gives 0.100000001490116); not finite as 0.
    static char* Double(char* at, double value);
    // Exactly `decimals` (0 to MAX_DECIMALS) digits after the point, as NumberFormat::FormatFixed writes
    // them.
    static char* Fixed(char* at, float value, int decimals);
};
