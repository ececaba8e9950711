/*
 * Collects assets in memory and lays them out in the form Contents::parse() reads. add() checks
 * each asset and keeps its own copy of the payload, so the caller's bytes may go away afterwards.
 * finish() changes nothing in the writer, so it can be called again after further assets are
 * added.
 */
#include "host/bundle/bundle_writer.hpp"

#include <limits>

namespace host::bundle {
namespace {

void putU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putU32(Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

Status Writer::add(std::string_view name, AssetType type, std::span<const std::uint8_t> payload) {
    std::string lower = toLower(name);
    if (lower.empty() || lower.size() > kMaxNameLength || lower.find('\0') != std::string::npos) {
        return Status::failure("bad asset name \"" + lower + "\"");
    }
    // A name may occur once per type, so a text and a texture can share one; the type filter of a
    // lookup tells them apart.
    for (const Pending& asset : assets_) {
        if (asset.name == lower && asset.type == type) {
            return Status::failure(std::string("duplicate ") + typeName(type) + " asset \"" + lower + "\"");
        }
    }
    // Leaves room for the header and table within the 32-bit offsets.
    constexpr std::uint64_t kPayloadLimit = std::numeric_limits<std::uint32_t>::max() - (1u << 24);
    // Written as a subtraction so that a huge size cannot overflow a sum. payloadTotal_ never
    // exceeds the limit, so the difference does not wrap.
    if (payload.size() > kPayloadLimit - payloadTotal_)
        return Status::failure("asset \"" + lower + "\" is too large");
    payloadTotal_ += payload.size();
    assets_.push_back({std::move(lower), type, Bytes(payload.begin(), payload.end())});
    return {};
}

Status Writer::addText(std::string_view name, AssetType type, std::string_view text) {
    auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return add(name, type, std::span<const std::uint8_t>(data, text.size()));
}

// Offsets count from the start of the file, so the table size is needed first. Assets "ab" of 3
// bytes and "c" of 5 give a table of 18 + 17 = 35 bytes, payloads at 51 and 54, and a file of 59
// bytes.
Bytes Writer::finish() const {
    std::size_t tableSize = 0;
    for (const Pending& asset : assets_) tableSize += kEntryFixedSize + asset.name.size();
    Bytes out;
    out.insert(out.end(), kMagic, kMagic + sizeof kMagic);
    putU16(out, kVersion);
    putU16(out, 0);
    putU32(out, static_cast<std::uint32_t>(assets_.size()));
    putU32(out, static_cast<std::uint32_t>(tableSize));
    std::uint64_t offset = kHeaderSize + tableSize;
    for (const Pending& asset : assets_) {
        out.push_back(static_cast<std::uint8_t>(asset.type));
        out.push_back(0);
        putU16(out, static_cast<std::uint16_t>(asset.name.size()));
        putU32(out, static_cast<std::uint32_t>(offset));
        putU32(out, static_cast<std::uint32_t>(asset.payload.size()));
        putU32(out, crc32Of(asset.payload));
        out.insert(out.end(), asset.name.begin(), asset.name.end());
        offset += asset.payload.size();
    }
    // Must keep the order of the table loop, which added up the offsets.
    for (const Pending& asset : assets_) out.insert(out.end(), asset.payload.begin(), asset.payload.end());
    return out;
}

}  // namespace host::bundle
