#pragma once
// Gzip (RFC 1952) packing of the archive, and Base64 text of gzip bytes for pictures kept in records.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/result.hpp"

class Compressor {
  public:
    using Bytes = std::vector<std::uint8_t>;

    // The zlib level of every archive write.
    static constexpr int LEVEL = 6;
    // Refuses to inflate beyond this, so a small damaged or hostile file cannot exhaust memory: a town of
    // 20,000 records is 2.4 MB of text, a tenth of it.
    static constexpr std::size_t MAX_UNCOMPRESSED = 32u * 1024u * 1024u;

    static Bytes Compress(std::string_view val);
    static Bytes Compress(const Bytes& bytes);
    static std::string CompressToString(const Bytes& bytes);
    static host::Result<std::string> UnCompress(const Bytes& bytes);
    static host::Result<Bytes> Uncompress(const Bytes& bytes);
    static host::Result<Bytes> UncompressToBytes(std::string_view val);

    static std::string ToBase64(const Bytes& bytes);
    static host::Result<Bytes> FromBase64(std::string_view text);
};
