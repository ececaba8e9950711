#pragma once
// Numbers as text in the "en-US" form, whatever the process locale: the archive and the tables depend on it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NumberFormat {
  public:
    // The single-precision value widened to double, general form, at most 15 significant digits
    // (0.1f gives "0.100000001490116").
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    // Exactly `decimals` digits after the point ("F5": 12.3456 gives "12.34560").
    static std::string FormatFixed(float value, int decimals);
    static std::string FormatInt(std::int64_t value);
    static std::string FormatUInt(std::uint64_t value);

    // Parsers take the whole text (surrounding blanks allowed) and refuse anything else; none on failure.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // The float nearest to a double, none when it lies beyond the float range. A value that rounds to the
    // largest float counts as it: the 15 digits written for FLT_MAX read back just above it.
    static std::optional<float> ToFloat(double value);
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    // Accepts a plain unsigned decimal, or an integral decimal or exponent form written through a float.
    static std::optional<std::uint32_t> ParseUInt(std::string_view text);
};
