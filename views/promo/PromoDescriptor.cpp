/*
 * Turns the descriptor's JSON text into a checked value, or into a failure that gives the reason.
 * The required keys are read first and the first bad one ends the parse, so a caller never
 * receives a half-filled descriptor. The optional position goes through two small text readers,
 * and a bad value there costs only a log line.
 */
#include "views/promo/PromoDescriptor.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "host/log.hpp"

namespace {

using Json = nlohmann::json;

std::optional<float> ReadNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", so the value must be finite as well; the end test
    // refuses trailing text such as "12px".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "x,y" in the en-US form.
std::optional<host::Vec2> ReadPos(std::string_view text) {
    // "120, -40" gives 120 and -40; with "1,2,3" the second part is "2,3", which ReadNumber
    // refuses.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::optional<float> x = ReadNumber(text.substr(0, comma));
    std::optional<float> y = ReadNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return host::Vec2{*x, *y};
}

host::Result<std::string> RequiredText(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return host::Result<std::string>::failure(std::string("\"") + key + "\" is missing or not a string");
    }
    std::string value = found->get<std::string>();
    if (value.empty()) return host::Result<std::string>::failure(std::string("\"") + key + "\" is empty");
    return value;
}

}  // namespace

host::Result<PromoDescriptor> PromoDescriptor::Parse(std::string_view text) {
    using Failure = host::Result<PromoDescriptor>;
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the next test covers both.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_object()) return Failure::failure("not a JSON object");

    PromoDescriptor descriptor;
    host::Result<std::string> icon = RequiredText(root, "icon");
    if (!icon) return Failure::failure(icon.error());
    host::Result<std::string> url = RequiredText(root, "url");
    if (!url) return Failure::failure(url.error());
    descriptor.icon = std::move(icon).value();
    descriptor.url = std::move(url).value();

    // The written form counts: 210 passes, while 210.0 is a float to the JSON library and is
    // refused.
    auto ver = root.find("ver");
    if (ver == root.end() || !ver->is_number_integer())
        return Failure::failure("\"ver\" is missing or not a whole number");
    // Beyond int either way: no app version reaches it, or every one does.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped while still a double, since casting a value outside int's range is undefined;
    // 3000000000 becomes 2147483647.
    descriptor.ver = static_cast<int>(std::clamp(ver->get<double>(), lowest, highest));

    auto pos = root.find("pos");
    if (pos != root.end()) {
        std::optional<host::Vec2> place = pos->is_string() ? ReadPos(pos->get<std::string>()) : std::nullopt;
        if (place) {
            descriptor.hasPos = true;
            descriptor.pos = *place;
        } else {
            host::logWarning("PromoDescriptor: \"pos\" is not \"x,y\"; the button keeps its layout position");
        }
    }
    return descriptor;
}
