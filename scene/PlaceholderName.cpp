/*
 * Reads the comma-separated names of placeholder objects into typed records. Both parsers split
 * the name, demand an exact number of parts and return nothing when a required part is bad, so a
 * caller never sees a half-filled record.
 */
#include "scene/PlaceholderName.hpp"

#include <array>
#include <vector>

#include "core/util/NumberFormat.hpp"

namespace {

constexpr std::string_view kCharacterPrefix = "character";

// Empty parts are kept: "a,,b" gives three, and an empty text gives one. The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // Without a further comma the length is huge, and substr cuts it to the rest of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

struct NodeWord {
    std::string_view word;
    DepthType type;
};
constexpr std::array<NodeWord, 4> kNodeWords{{{"front", DepthType::Front},
                                              {"ahead", DepthType::Ahead},
                                              {"behind", DepthType::Behind},
                                              {"back", DepthType::Back}}};

}  // namespace

std::optional<PlaceholderName::BoxCharacter> PlaceholderName::ParseBoxCharacter(std::string_view name) {
    std::vector<std::string_view> parts = Split(name);
    if (parts.size() != 4 || parts[0].empty()) return std::nullopt;
    std::optional<std::int32_t> mapId = NumberFormat::ParseInt(parts[1]);
    std::optional<float> x = NumberFormat::ParseFloat(parts[2]);
    std::optional<float> y = NumberFormat::ParseFloat(parts[3]);
    if (!mapId || !x || !y) return std::nullopt;
    return BoxCharacter{std::string(parts[0]), *mapId, *x, *y};
}

std::optional<PlaceholderName::Child> PlaceholderName::ParseChild(std::string_view name) {
    std::vector<std::string_view> parts = Split(name);
    if (parts.size() != 3) return std::nullopt;
    Child child;
    std::string_view id = parts[0];
    // Case matters: "Ccharacter3" becomes a reference to "character3", while "character3" itself
    // is a plain id. A lone "C" leaves an empty id and is refused.
    if (!id.empty() && id.front() == 'C') {
        child.isCharacterRef = true;
        id.remove_prefix(1);
    }
    if (id.empty()) return std::nullopt;
    std::optional<std::int32_t> attachType = NumberFormat::ParseInt(parts[2]);
    if (!attachType) return std::nullopt;
    child.id = std::string(id);
    child.attachType = *attachType;
    for (const NodeWord& word : kNodeWords) {
        if (word.word == parts[1]) child.node = word.type;
    }
    return child;
}

std::optional<std::uint32_t> PlaceholderName::CharacterIndex(std::string_view id) {
    if (!id.starts_with(kCharacterPrefix)) return std::nullopt;
    return NumberFormat::ParseUInt(id.substr(kCharacterPrefix.size()));
}
