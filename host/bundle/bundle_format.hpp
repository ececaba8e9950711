#pragma once
// The bundle container: a header, a table of contents and the payload of every asset.
//
// Layout (all integers little-endian):
//   header   "PBTB", u16 version (1), u16 reserved (0), u32 entry count, u32 table size in bytes
//   entry    u8 type, u8 reserved (0), u16 name length, u32 offset, u32 size, u32 crc32, name bytes
//   payload  the assets' bytes; offsets count from the start of the file
// Names are stored lower-case; lookups lower-case the name they are given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/result.hpp"

namespace host::bundle {

inline constexpr char kMagic[4] = {'P', 'B', 'T', 'B'};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kEntryFixedSize = 16;
inline constexpr std::size_t kMaxNameLength = 1024;

// What an asset's payload holds; the loaders turn each kind into its run-time object.
enum class AssetType : std::uint8_t {
    Text = 1,      // raw bytes handed out as a text asset (configuration tables and other data)
    Texture = 2,   // a PNG image
    Sprite = 3,    // JSON: a rectangle of a texture of the same bundle with a pivot
    Atlas = 4,     // JSON: an ordered list of sprite references
    Template = 5,  // JSON: an object tree with components
    Manifest = 6,  // JSON: every bundle's dependencies
    Font = 7,      // a TrueType or OpenType font file
};
// Types this version does not know are kept readable as raw bytes.
bool isKnownType(std::uint8_t type);
const char* typeName(AssetType type);

struct Entry {
    std::string name;  // lower-case
    AssetType type;
    std::uint32_t offset;
    std::uint32_t size;
    std::uint32_t crc;
};

std::string toLower(std::string_view text);
// The name without its last extension ("item.bytes" -> "item"); the name itself when it has none.
std::string_view stemOf(std::string_view name);
std::uint32_t crc32Of(std::span<const std::uint8_t> bytes);
// A relative path with no way out of its folder: no "..", ".", empty or backslash parts, no NUL.
bool isSafeBundlePath(std::string_view path);

// A checked table of contents over bytes the caller keeps alive. Parsing checks the structure only;
// payload() checks each asset's checksum when it is read, so one damaged asset spoils only itself.
class Contents {
  public:
    // Never throws and never reads outside `bytes`, whatever they hold.
    static Result<Contents> parse(std::span<const std::uint8_t> bytes);

    const std::vector<Entry>& entries() const { return entries_; }
    // Index of the first entry named `name` (or whose name without extension is `name`), of any type
    // when `type` is null; -1 when there is none.
    int find(std::string_view name, const AssetType* type = nullptr) const;
    Result<std::span<const std::uint8_t>> payload(std::size_t index) const;

  private:
    std::span<const std::uint8_t> bytes_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::vector<int>> byName_;
    std::unordered_map<std::string, std::vector<int>> byStem_;
};

}  // namespace host::bundle
