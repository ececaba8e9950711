/*
 * Reads a bundle's header and table of contents into entries that can be looked up by name, and
 * hands out payload bytes on request. Contents::parse() checks the lengths and offsets, then
 * records each entry's index under its full name and under its stem. find() turns a name into an
 * index through those two tables, and payload() turns an index into a view of the bytes after a
 * checksum test. The name, type and checksum helpers also serve the bundle writer and the asset
 * decoder.
 */
#include "host/bundle/bundle_format.hpp"

#include <array>
#include <cstring>

namespace host::bundle {
namespace {

// Built byte by byte, so it works at odd addresses and on hosts of either byte order: the bytes 34
// 12 (hex) give 0x1234. The caller must have checked that the bytes are there.
std::uint16_t readU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by 24
// would reach the sign bit.
std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The indices under a key are in table order, so the first that passes the filter is the earliest
// in the bundle. A null `type` accepts the first one.
int firstMatch(const std::unordered_map<std::string, std::vector<int>>& table, const std::string& key,
               const std::vector<Entry>& entries, const AssetType* type) {
    auto found = table.find(key);
    if (found == table.end()) return -1;
    for (int index : found->second) {
        if (!type || entries[static_cast<std::size_t>(index)].type == *type) return index;
    }
    return -1;
}

}  // namespace

// A range test, so Text and Font must remain the lowest and highest values. A type added after
// Font needs this bound moved.
bool isKnownType(std::uint8_t type) {
    return type >= static_cast<std::uint8_t>(AssetType::Text) &&
           type <= static_cast<std::uint8_t>(AssetType::Font);
}

const char* typeName(AssetType type) {
    switch (type) {
        case AssetType::Text:
            return "text";
        case AssetType::Texture:
            return "texture";
        case AssetType::Sprite:
            return "sprite";
        case AssetType::Atlas:
            return "atlas";
        case AssetType::Template:
            return "template";
        case AssetType::Manifest:
            return "manifest";
        case AssetType::Font:
            return "font";
    }
    return "unknown";
}

// Changes only ASCII A to Z, whatever the locale; the bytes of other UTF-8 letters stay as they
// are. The writer, parse() and find() share it and so agree on what lower-case means.
std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view stemOf(std::string_view name) {
    std::size_t dot = name.rfind('.');
    std::size_t slash = name.rfind('/');
    // A dot at the very start or in a folder part begins no extension: ".bytes" and "v1.2/item"
    // come back whole, while "a.b.png" gives "a.b".
    if (dot == std::string_view::npos || dot == 0 || (slash != std::string_view::npos && dot < slash))
        return name;
    return name.substr(0, dot);
}

std::uint32_t crc32Of(std::span<const std::uint8_t> bytes) {
    // The common reflected CRC-32 (polynomial 0xEDB88320), the one zip and PNG use.
    static constexpr std::array<std::uint32_t, 256> kTable = [] {
        // Entry n holds the result of the eight bit steps for the byte n, so the loop over the
        // data needs one lookup per byte.
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool isSafeBundlePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The test is <= so that a trailing slash yields a last, empty part: for "a/" `start` reaches
    // 2, the size, and the path is refused. For "a/b" it ends at 4 and the loop stops.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

Result<Contents> Contents::parse(std::span<const std::uint8_t> bytes) {
    using R = Result<Contents>;
    if (bytes.size() < kHeaderSize) return R::failure("bundle too short for its header");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return R::failure("not a bundle (bad magic)");
    std::uint16_t version = readU16(bytes.data() + 4);
    if (version != kVersion) return R::failure("unsupported bundle version " + std::to_string(version));
    std::uint32_t count = readU32(bytes.data() + 8);
    std::uint64_t tableSize = readU32(bytes.data() + 12);
    // The header test above keeps this subtraction from wrapping.
    if (tableSize > bytes.size() - kHeaderSize)
        return R::failure("bundle table of contents runs past the file");
    // Bounds the count by the table's size before reserve() allocates for it: a table of 40 bytes
    // has room for at most 2 entries.
    if (count > tableSize / kEntryFixedSize) return R::failure("bundle entry count does not fit its table");

    Contents contents;
    contents.bytes_ = bytes;
    contents.entries_.reserve(count);
    const std::uint64_t payloadStart = kHeaderSize + tableSize;
    std::uint64_t at = kHeaderSize;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string where = "bundle entry " + std::to_string(i) + ": ";
        // `at` moves only over bytes already checked to lie in the table, so it stays at or below
        // payloadStart and the unsigned subtraction cannot wrap.
        if (payloadStart - at < kEntryFixedSize) return R::failure(where + "runs past the table");
        const std::uint8_t* p = bytes.data() + at;
        std::uint16_t nameLength = readU16(p + 2);
        if (nameLength == 0 || nameLength > kMaxNameLength) return R::failure(where + "bad name length");
        if (payloadStart - at - kEntryFixedSize < nameLength)
            return R::failure(where + "name runs past the table");
        Entry entry;
        entry.type = static_cast<AssetType>(p[0]);
        entry.offset = readU32(p + 4);
        entry.size = readU32(p + 8);
        entry.crc = readU32(p + 12);
        entry.name.assign(reinterpret_cast<const char*>(p + kEntryFixedSize), nameLength);
        if (entry.name.find('\0') != std::string::npos) return R::failure(where + "name holds a NUL byte");
        // find() lower-cases its key, so an entry stored with a capital could not be found by its
        // name.
        if (entry.name != toLower(entry.name)) return R::failure(where + "name is not lower-case");
        // Added in 64 bits because offset plus size can pass 4 GiB; a 32-bit sum could wrap and
        // seem to fit.
        if (entry.offset < payloadStart || std::uint64_t{entry.offset} + entry.size > bytes.size()) {
            return R::failure(where + "payload lies outside the file");
        }
        at += kEntryFixedSize + nameLength;
        // The index is the entry's coming position, and both tables copy the name before the entry
        // is moved away.
        int index = static_cast<int>(contents.entries_.size());
        contents.byName_[entry.name].push_back(index);
        contents.byStem_[std::string(stemOf(entry.name))].push_back(index);
        contents.entries_.push_back(std::move(entry));
    }
    return contents;
}

// Stems are tried only when no full name passes the type filter. With "item" (text) and "item.png"
// (texture) in the bundle, "item" gives the text, while "item" asked for as a texture gives
// "item.png".
int Contents::find(std::string_view name, const AssetType* type) const {
    std::string key = toLower(name);
    int index = firstMatch(byName_, key, entries_, type);
    return index >= 0 ? index : firstMatch(byStem_, key, entries_, type);
}

Result<std::span<const std::uint8_t>> Contents::payload(std::size_t index) const {
    using R = Result<std::span<const std::uint8_t>>;
    if (index >= entries_.size()) return R::failure("no bundle entry " + std::to_string(index));
    const Entry& entry = entries_[index];
    // In range because parse() checked each offset and size against these same bytes. The checksum
    // is computed again on every call.
    std::span<const std::uint8_t> bytes = bytes_.subspan(entry.offset, entry.size);
    if (crc32Of(bytes) != entry.crc)
        return R::failure("asset \"" + entry.name + "\" is damaged (checksum mismatch)");
    return bytes;
}

}  // namespace host::bundle
