/*
 * Packs bytes into a gzip stream with zlib, unpacks such streams under a size cap, and converts
 * bytes to Base64 text and back. Packing is one pass through a fixed chunk. Unpacking runs one
 * shared loop twice with different sinks, the first counting and the second storing, so the output
 * is sized once. Unpacking and decoding report bad input as a failure with a message, and
 * UncompressToBytes puts the Base64 decoder in front of the gzip one.
 */
#include "core/save/Compressor.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// zlib's window bits plus 16: a gzip header and trailer instead of the zlib ones.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 16 * 1024;

// The output comes in chunks: a town's text packs to a tenth of its size, so no buffer of the whole input's
// bound is allocated (and cleared) for it.
Compressor::Bytes Deflate(const std::uint8_t* data, std::size_t size) {
    z_stream stream{};
    deflateInit2(&stream, Compressor::LEVEL, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    Compressor::Bytes out;
    std::array<std::uint8_t, CHUNK> chunk;
    int status = Z_OK;
    // With Z_FINISH, Z_OK means the chunk filled up and more output is waiting; Z_STREAM_END ends
    // the loop. A packed size of 40,000 bytes takes three rounds: 16,384, 16,384 and 7,232.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = deflate(&stream, Z_FINISH);
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

Compressor::Bytes Compressor::Compress(std::string_view val) {
    return Deflate(reinterpret_cast<const std::uint8_t*>(val.data()), val.size());
}

Compressor::Bytes Compressor::Compress(const Bytes& bytes) {
    return Deflate(bytes.data(), bytes.size());
}

std::string Compressor::CompressToString(const Bytes& bytes) {
    return ToBase64(Compress(bytes));
}

namespace {

// Runs the stream through zlib into the room `sink.Room()` gives each round, telling `sink.Took` how much
// came out; false from it stops the stream as too large.
template <class Sink>
host::Status InflateEach(const Compressor::Bytes& bytes, Sink& sink) {
    // zlib counts its input in a uInt, so a larger size would be cut by the cast below and only
    // part of the stream would be read.
    if (bytes.size() > std::numeric_limits<uInt>::max()) return host::Status::failure("input too large");
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) return host::Status::failure("inflate init failed");
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    // inflate returns Z_OK while it makes progress. If the input runs out before the stream's end,
    // a later round can do nothing and returns Z_BUF_ERROR, which is reported below as a stream
    // cut short.
    while (status == Z_OK) {
        auto [into, room] = sink.Room();
        stream.next_out = into;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        if (!sink.Took(room - stream.avail_out)) {
            // Every way out after a successful init has to call inflateEnd, or zlib's internal
            // state leaks.
            inflateEnd(&stream);
            return host::Status::failure("uncompressed size beyond " +
                                         std::to_string(Compressor::MAX_UNCOMPRESSED) + " bytes");
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return host::Status::failure(status == Z_BUF_ERROR ? "gzip stream cut short"
                                                           : std::string("not a gzip stream: ") +
                                                                 (stream.msg ? stream.msg : "bad data"));
    }
    return {};
}

// Inflates into `out` (a string or bytes) in two passes: the first only measures, so a stream that would
// go past the cap is refused holding nothing, and the second fills room of the exact size.
template <class Out>
host::Status Inflate(const Compressor::Bytes& bytes, Out& out) {
    std::array<std::uint8_t, CHUNK> chunk;
    struct Measure {
        std::array<std::uint8_t, CHUNK>& chunk;
        std::size_t size = 0;
        std::pair<std::uint8_t*, std::size_t> Room() { return {chunk.data(), chunk.size()}; }
        bool Took(std::size_t produced) {
            // Checked after each chunk, so a stream over the cap is stopped at most 16 KiB past
            // it, and all of that went through the same reused chunk.
            size += produced;
            return size <= Compressor::MAX_UNCOMPRESSED;
        }
    } measure{chunk};
    if (host::Status measured = InflateEach(bytes, measure); !measured) return measured;
    out.resize(measure.size);
    // The room left in `out`; once full, the chunk takes what would be too much (only the trailer is left).
    struct Fill {
        Out& out;
        std::array<std::uint8_t, CHUNK>& chunk;
        std::size_t filled = 0;
        std::pair<std::uint8_t*, std::size_t> Room() {
            // When the stream unpacks to nothing, this holds from the first round, so zlib is
            // still given a real buffer with room.
            if (filled == out.size()) return {chunk.data(), chunk.size()};
            return {reinterpret_cast<std::uint8_t*>(out.data()) + filled, out.size() - filled};
        }
        bool Took(std::size_t produced) {
            if (filled == out.size()) return produced == 0;
            filled += produced;
            return true;
        }
    } fill{out, chunk};
    return InflateEach(bytes, fill);
}

}  // namespace

host::Result<std::string> Compressor::UnCompress(const Bytes& bytes) {
    std::string text;
    if (host::Status inflated = Inflate(bytes, text); !inflated)
        return host::Result<std::string>::failure(inflated.error());
    return text;
}

host::Result<Compressor::Bytes> Compressor::Uncompress(const Bytes& bytes) {
    Bytes out;
    if (host::Status inflated = Inflate(bytes, out); !inflated)
        return host::Result<Bytes>::failure(inflated.error());
    return out;
}

host::Result<Compressor::Bytes> Compressor::UncompressToBytes(std::string_view val) {
    auto packed = FromBase64(val);
    // The decoder's failure is passed on unchanged, so the caller can tell bad Base64 from a bad
    // gzip stream.
    if (!packed) return packed;
    return Uncompress(*packed);
}

namespace {
constexpr char BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives 0 to 63, or -1 for a character outside the alphabet. '=' also gives -1, so FromBase64 has
// to handle padding before it asks for a digit.
int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Compressor::ToBase64(const Bytes& bytes) {
    std::string out;
    // Four characters for every started group of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes missing from the last group stay zero here and show as '=' below. The single byte
        // 0x4D makes the group 0x4D0000, whose first two digits are 19 and 16, giving "TQ==".
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        out.push_back(BASE64_ALPHABET[(group >> 18) & 63]);
        out.push_back(BASE64_ALPHABET[(group >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? BASE64_ALPHABET[(group >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? BASE64_ALPHABET[group & 63] : '=');
    }
    return out;
}

host::Result<Compressor::Bytes> Compressor::FromBase64(std::string_view text) {
    using R = host::Result<Bytes>;
    // Empty text passes this check and decodes to no bytes.
    if (text.size() % 4 != 0) return R::failure("Base64 text length not a multiple of 4");
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding is accepted only as the third or fourth character of the last group;
            // anywhere else '=' falls through and fails as a non-digit.
            if (c == '=' && last && k >= 2) {
                ++padding;
                // The shift keeps the digits already read in their places: "TQ==" ends as
                // 0x4D0000, from which only the top byte 0x4D is written.
                group <<= 6;
                continue;
            }
            int digit = Base64Digit(c);
            // The padding test refuses a digit that follows '=', as in "TQ=A".
            if (digit < 0 || padding > 0) return R::failure("not Base64 text");
            group = (group << 6) | static_cast<std::uint32_t>(digit);
        }
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
    }
    return out;
}
