// The app's built-in clips, the intro videos and the common font of the built content folder.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/constants/AudioConst.hpp"
#include "core/constants/TextConst.hpp"
#include "host/audio/clip_info.hpp"
#include "host/core/world.hpp"
#include "tests/content/content_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// A clip name ending in "_" is a prefix the game completes with a number; the content gives 1 to 3.
std::vector<std::string> expectedClips() {
    // The loop below builds names only from AudioConst::ALL, and its prefix branch stops at 3, so
    // numbered clips outside that pattern are written out here in full.
    std::vector<std::string> names = {"sound_btn_reset_2", "sound_bug_point_1", "sound_bug_point_2",
                                      "sound_bug_point_3", "sound_bug_point_4"};
    for (const auto& entry : AudioConst::ALL) {
        const std::string value = entry.value;
        // An entry must not be empty, since back() needs a last character. An entry "x_" adds
        // "x_1", "x_2" and "x_3" and never the bare "x_".
        if (value.back() == '_') {
            for (int i = 1; i <= 3; ++i) names.push_back(value + std::to_string(i));
        } else {
            names.push_back(value);
        }
    }
    return names;
}

TEST(BuiltClips, EveryClipTheGamePlaysIsAShortReadableSound) {
    for (const std::string& name : expectedClips()) {
        // The full path is built from contentDir(), so this test needs no BuiltContent object to
        // redirect the host. The first unreadable clip ends the test, leaving later names
        // unchecked.
        auto bytes = host::files::read(content_test::contentDir() + "Audio/" + name + ".wav");
        ASSERT_TRUE(bytes) << name << ": " << bytes.error();
        auto info = host::audio::readClipInfo(bytes.value());
        ASSERT_TRUE(info) << name << ": " << info.error();
        EXPECT_EQ(info->channels, 1) << name;
        EXPECT_GT(info->length(), 0.02) << name;
        // rfind with position 0 matches only at the start, so it serves as a prefix test: music
        // may run up to 90, any other clip has to stay below 5.
        EXPECT_LT(info->length(), name.rfind("music_", 0) == 0 ? 90.0 : 5.0) << name;
    }
}

TEST(BuiltClips, TheThreeIntroVideosExist) {
    for (const char* name : {"PeloL.mp4", "PeloM.mp4", "PeloH.mp4"}) {
        const fs::path path = fs::path(content_test::contentDir()) / name;
        // Existence is asserted first because file_size throws for a missing path. The size floor
        // then catches an empty or stub file; the video itself is not decoded.
        ASSERT_TRUE(fs::exists(path)) << name;
        EXPECT_GT(fs::file_size(path), 10000u) << name;
    }
}

// Every character of the parental gate's texts, in every language the game knows, has a glyph.
TEST(BuiltFont, CoversEveryLanguageOfTheTexts) {
    content_test::BuiltContent content;
    host::World world;
    auto bundle = host::AssetBundle::open("assets/font/myfont");
    ASSERT_TRUE(bundle) << bundle.error();
    auto asset = bundle.value()->loadAsset("myfont.ttf");
    ASSERT_TRUE(asset) << asset.error();
    auto font = host::assetAs<host::FontAsset>(asset.value());
    ASSERT_TRUE(font);
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // SDL_RWFromConstMem keeps a pointer to the font's bytes and copies nothing, so the font asset
    // must outlive the face. The argument 1 in the next call hands the stream to SDL_ttf, which
    // frees it with the face.
    SDL_RWops* rw = SDL_RWFromConstMem(font->bytes().data(), static_cast<int>(font->bytes().size()));
    TTF_Font* face = TTF_OpenFontIndexRW(rw, 1, 24, 0);
    ASSERT_TRUE(face) << TTF_GetError();
    // Each function sets the shared TextConst strings for one language, so the texts must be read
    // straight after each call. A new language has to be added here to be covered.
    void (*languages[])() = {TextConst::InitChineseSimplified,
                             TextConst::InitChineseTraditional,
                             TextConst::InitDanish,
                             TextConst::InitDutch,
                             TextConst::InitFinnish,
                             TextConst::InitFrench,
                             TextConst::InitGerman,
                             TextConst::InitIndonesian,
                             TextConst::InitItalian,
                             TextConst::InitJapanese,
                             TextConst::InitKorean,
                             TextConst::InitPortuguese,
                             TextConst::InitRussian,
                             TextConst::InitSpanish,
                             TextConst::InitSwedish,
                             TextConst::InitTurkish,
                             TextConst::InitEnglish};
    for (auto init : languages) {
        init();
        for (const std::string* text : {&TextConst::TEXT_3, &TextConst::TEXT_4}) {
            // Walk the UTF-8 text one code point at a time.
            for (std::size_t i = 0; i < text->size();) {
                const unsigned char lead = static_cast<unsigned char>((*text)[i]);
                // The lead byte alone gives the sequence length, which relies on the texts being
                // valid UTF-8.
                const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for
                // three, 0x07 for four. For the bytes C3 A9, C3 gives 3, and (3 << 6) | 0x29 makes
                // U+00E9.
                std::uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
                // The size check keeps a sequence cut off at the end of the text from reading past
                // it.
                for (int k = 1; k < length && i + k < text->size(); ++k)
                    code = (code << 6) | ((*text)[i + k] & 0x3F);
                i += length;
                if (code == ' ') continue;
                EXPECT_TRUE(TTF_GlyphIsProvided32(face, code)) << "U+" << std::hex << code << " in " << *text;
            }
        }
    }
    // The face has to be closed before TTF_Quit shuts the library down, and while the font's bytes
    // are still alive.
    TTF_CloseFont(face);
    TTF_Quit();
}

}  // namespace
