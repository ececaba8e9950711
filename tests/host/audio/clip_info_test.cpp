/*
 * Feeds in-memory WAV and Ogg files to readClipInfo and checks the format, channels, rate and
 * length it reports, then that broken files give an error. The malformed cases patch fixed byte
 * offsets, so they depend on the exact layout that the fixture writes.
 */
#include "host/audio/clip_info.hpp"

#include <gtest/gtest.h>

#include <random>

#include "tests/host/audio/wav_fixture.hpp"

namespace host::audio {
namespace {

TEST(ClipInfo, WavLengthComesFromTheDataChunk) {
    auto info = readClipInfo(testing::makeWav(22050, 2, 33075));
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info->format, ClipFormat::Wav);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 22050);
    // 33075 frames / 22050 per second = 1.5 s.
    EXPECT_DOUBLE_EQ(info->length(), 1.5);
}

TEST(ClipInfo, TruncatedWavCountsOnlyTheFramesPresent) {
    auto wav = testing::makeWav(1000, 1, 1000);
    // The data chunk still claims 2000 bytes, but 1000 remain: 500 mono 16-bit frames at 1000 per
    // second, or 0.5 s.
    wav.resize(wav.size() - 1000);  // half the samples gone
    auto info = readClipInfo(wav);
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->length(), 0.5);
}

TEST(ClipInfo, OggLengthComesFromTheLastGranule) {
    auto info = readClipInfo(testing::makeOggHeaders(44100, 1, 88200));
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info->format, ClipFormat::OggVorbis);
    EXPECT_EQ(info->channels, 1);
    // 88200 / 44100 = 2 s. The fixture's middle page has a granule of all ones, Ogg's mark for a
    // page on which no packet ends, and it must not be taken as a length.
    EXPECT_DOUBLE_EQ(info->length(), 2.0);
}

TEST(ClipInfo, MalformedFilesAreRefused) {
    auto wav = testing::makeWav(8000, 1, 10);
    auto noData = wav;
    // 12 bytes of RIFF header, 24 of "fmt " and 10 of the padded "LIST" chunk put the tag at
    // offset 46.
    noData[46] = 'X';  // the "data" tag
    auto zeroRate = wav;
    // Bytes 24 to 27 hold the sample rate, which the length is divided by.
    for (int i = 24; i < 28; ++i) zeroRate[i] = 0;
    auto ogg = testing::makeOggHeaders(8000, 1, 80);
    auto notVorbis = ogg;
    // The page header takes 28 bytes and the packet type one more, so this changes the "o" of
    // "vorbis".
    notVorbis[30] = 'X';
    // 58 bytes is exactly the first page, 28 of header and 30 of packet, so no later page gives a
    // length.
    auto noFinal = std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + 58);
    std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'R', 'I', 'F', 'F'},
        std::vector<std::uint8_t>(wav.begin(), wav.begin() + 30),
        noData,
        zeroRate,
        notVorbis,
        noFinal,
        {'O', 'g', 'g', 'S', 0, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(readClipInfo(cases[i])) << "case " << i;
}

// Random corruption must never crash or read out of bounds (the sanitizers watch).
TEST(ClipInfo, SurvivesRandomCorruption) {
    const std::vector<std::vector<std::uint8_t>> seeds = {testing::makeWav(8000, 2, 64),
                                                          testing::makeOggHeaders(8000, 2, 64)};
    // A fixed seed repeats the same corruptions on each run, so a failing round can be reproduced.
    std::mt19937 random(99);
    for (int round = 0; round < 4000; ++round) {
        auto file = seeds[round % 2];
        for (int i = 0; i < 4; ++i) file[random() % file.size()] = static_cast<std::uint8_t>(random());
        // The new size can be anything from 0 to the full length, so empty input is covered too.
        if (round % 3 == 0) file.resize(random() % (file.size() + 1));
        (void)readClipInfo(file);
    }
}

}  // namespace
}  // namespace host::audio
