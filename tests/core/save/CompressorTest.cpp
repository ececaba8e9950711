/*
 * Checks the two layers beneath the archive file: gzip with Base64, and strict JSON text. Round
 * trips show that packing loses nothing, and damaged input has to come back as an empty result.
 * The inflate cap is tested from both sides: a stream of four times the cap is refused in a forked
 * child that measures its own memory, and one byte under the cap still inflates.
 */
#include "core/save/Compressor.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <array>

#include "core/save/JsonValue.hpp"

namespace {

// A gzip stream of `size` zero bytes, made a chunk at a time: a small file that inflates hugely.
Compressor::Bytes GzipOfZeros(std::size_t size) {
    z_stream stream{};
    // 15 + 16 asks zlib for the largest window and a gzip wrapper instead of a zlib one.
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    static const std::array<std::uint8_t, 65536> zeros{};
    std::array<std::uint8_t, 65536> chunk;
    Compressor::Bytes out;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // The last chunk brings size to 0, which switches deflate to Z_FINISH: 100000 bytes go in
        // as 65536 and then 34464.
        const std::size_t feed = std::min(size, zeros.size());
        size -= feed;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(feed);
        // A completely filled chunk may mean that more output is waiting, so deflate is called
        // again until it leaves room.
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            status = deflate(&stream, size == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// On Linux ru_maxrss is in kilobytes and is a high-water mark: it does not fall when memory is
// freed, so the caller compares two readings.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Compressor, GzipAndBase64RoundTrip) {
    std::string text = "{\"mapsData\":[]} héllo";
    auto packed = Compressor::Compress(text);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    EXPECT_EQ(Compressor::UnCompress(packed).value(), text);

    Compressor::Bytes pixels{0, 1, 2, 250, 251, 252, 7};
    std::string base64 = Compressor::CompressToString(pixels);
    EXPECT_EQ(Compressor::UncompressToBytes(base64).value(), pixels);
    EXPECT_EQ(Compressor::ToBase64({'M', 'a'}), "TWE=");
    EXPECT_EQ(Compressor::FromBase64("TWE=").value(), (Compressor::Bytes{'M', 'a'}));
}

TEST(Compressor, RefusesDamagedInput) {
    auto packed = Compressor::Compress(std::string(5000, 'x'));
    Compressor::Bytes cut(packed.begin(), packed.begin() + 20);
    EXPECT_FALSE(Compressor::Uncompress(cut));
    EXPECT_FALSE(Compressor::Uncompress({1, 2, 3}));
    EXPECT_FALSE(Compressor::Uncompress({}));
    // In turn: missing padding, padding inside the group, a character outside the alphabet, and
    // data after the padding.
    for (const char* bad : {"TWE", "T=WE", "TW*=", "TWE=TWE="})
        EXPECT_FALSE(Compressor::FromBase64(bad)) << bad;
}

TEST(Compressor, AGzipBombIsRefusedAtTheCapWithoutHoldingFarMoreThanIt) {
    // A real town of 20,000 records is 2.4 MB of text; the cap leaves room for many times that.
    EXPECT_GE(Compressor::MAX_UNCOMPRESSED, 24u * 1024u * 1024u);
    EXPECT_LE(Compressor::MAX_UNCOMPRESSED, 64u * 1024u * 1024u);
    const Compressor::Bytes bomb = GzipOfZeros(Compressor::MAX_UNCOMPRESSED * 4);
    EXPECT_LT(bomb.size(), 1024u * 1024u);
    // In a child of its own, whose memory peak is this inflate's alone.
    const pid_t child = fork();
    if (child == 0) {
        const long before = PeakKilobytes();
        const bool refused = !Compressor::UnCompress(bomb) && !Compressor::Uncompress(bomb);
        const long grown = (PeakKilobytes() - before) * 1024;
        const bool nearTheCap = grown < static_cast<long>(Compressor::MAX_UNCOMPRESSED) * 3 / 2;
        // _exit keeps the child from running the parent's exit handlers and the remaining tests;
        // the code tells the parent which check failed.
        _exit(refused ? (nearTheCap ? 0 : 2) : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: the peak went far beyond the cap";

    // Just under the cap still inflates.
    auto text = Compressor::UnCompress(GzipOfZeros(Compressor::MAX_UNCOMPRESSED - 1));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), Compressor::MAX_UNCOMPRESSED - 1);
}

TEST(JsonValue, KeepsKeyOrderAndRefusesWhatIsNotStrictJson) {
    JsonValue obj = JsonValue::MakeObject();
    obj.Set("b", JsonValue(1));
    obj.Set("a", JsonValue("x\"\n"));
    // Setting a key again replaces its value but keeps its first position, so b still comes before
    // a.
    obj.Set("b", JsonValue(0.1f));
    EXPECT_EQ(obj.ToText(), R"({"b":0.100000001490116,"a":"x\"\n"})");
    auto parsed = JsonValue::Parse(obj.ToText());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToText(), obj.ToText());

    for (const char* bad : {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":\"\xff\"}", "nul", "{} {}"}) {
        EXPECT_FALSE(JsonValue::Parse(bad)) << bad;
    }
    // The brackets balance, so the depth alone is the reason to refuse, and the parser has to do
    // so without exhausting the stack.
    std::string deep(100000, '[');
    EXPECT_FALSE(JsonValue::Parse(deep + std::string(100000, ']')));
}

}  // namespace
