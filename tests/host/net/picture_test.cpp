/*
 * Checks that PNG and JPEG bytes decode into RGBA pixels and textures, and that other or damaged
 * bytes come back as errors. A helper encodes pictures of one colour in memory, so no sample files
 * are needed. The failure cases cut or patch such freshly encoded bytes, which keeps everything
 * but the intended damage valid.
 */
#include "host/net/picture.hpp"
#include "host/net/picture_texture.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace host::net {
namespace {

// Encodes a width x height picture of one colour with SDL2_image, as PNG or JPEG.
Bytes encode(int width, int height, bool png) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 250, 20, 40, 255));
    SDL_RWops* file = SDL_RWFromFP(tmpfile(), SDL_TRUE);
    // Both savers return 0 on success. The 0 passed after the stream keeps it open, since it is
    // read back below.
    int failed = png ? IMG_SavePNG_RW(surface, file, 0) : IMG_SaveJPG_RW(surface, file, 0, 90);
    // The write position is the encoded size. A failed save gives an empty result, which the
    // decoding test checks for before going on.
    Bytes bytes(failed ? 0 : static_cast<std::size_t>(SDL_RWtell(file)));
    SDL_RWseek(file, 0, RW_SEEK_SET);
    SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(PictureTest, DecodesPngAndJpeg) {
    for (bool png : {true, false}) {
        SCOPED_TRACE(png ? "png" : "jpeg");
        Bytes bytes = encode(17, 9, png);
        ASSERT_FALSE(bytes.empty());
        auto picture = decodePicture(bytes);
        ASSERT_TRUE(picture.ok()) << picture.error();
        EXPECT_EQ(picture->width, 17);
        EXPECT_EQ(picture->height, 9);
        // Four bytes per pixel with no row padding: 17 * 9 * 4 = 612.
        ASSERT_EQ(picture->rgba.size(), 17u * 9u * 4u);
        // JPEG is lossy: close to the colour is enough.
        EXPECT_NEAR(picture->rgba[4 * 20 + 0], 250, 8);
        // Pixel 20 of a picture 17 wide is column 3 of row 1, so the sample lies past the first
        // row.
        EXPECT_NEAR(picture->rgba[4 * 20 + 1], 20, 8);
        // JPEG stores no alpha, so the decoder has to fill in 255.
        EXPECT_EQ(picture->rgba[4 * 20 + 3], 255);
    }
}

TEST(PictureTest, MakesTexturesOfBothFormats) {
    for (bool png : {true, false}) {
        SCOPED_TRACE(png ? "png" : "jpeg");
        auto texture = pictureTexture(encode(6, 4, png), "icon");
        ASSERT_TRUE(texture.ok()) << texture.error();
        EXPECT_EQ((*texture)->width(), 6);
        EXPECT_EQ((*texture)->height(), 4);
        // Three bytes per pixel here, without alpha. With a single colour the first pixel stands
        // for the whole picture.
        auto rgb = (*texture)->readPixelsRgb24(RowOrder::TopFirst);
        ASSERT_TRUE(rgb.ok());
        EXPECT_NEAR((*rgb)[0], 250, 8);
        EXPECT_NEAR((*rgb)[1], 20, 8);
    }
    EXPECT_FALSE(pictureTexture({'G', 'I', 'F', '8', '9', 'a'}, "icon").ok());
}

TEST(PictureTest, RefusesDamagedOrHostileBytes) {
    Bytes png = encode(8, 8, true);
    Bytes jpeg = encode(8, 8, false);
    Bytes truncatedPng(png.begin(), png.begin() + png.size() / 2);
    // Cuts the JPEG inside its headers, before any complete image data.
    Bytes truncatedJpeg(jpeg.begin(), jpeg.begin() + 40);
    // Width and height of the IHDR chunk claim 100000 x 100000.
    Bytes hugePng = png;
    // A PNG opens with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, so
    // the width starts at 16 and the height at 20. Both are big-endian: 0x000186A0 is 100000. The
    // chunk's checksum is left as it was, yet the expected error speaks of the size.
    for (int at : {16, 20}) {
        hugePng[at] = 0x00;
        hugePng[at + 1] = 0x01;
        hugePng[at + 2] = 0x86;
        hugePng[at + 3] = 0xA0;
    }
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    // The chunk after IHDR claims 589833 bytes in a file of a hundred: the decoder would spin on it.
    Bytes longChunk(png.begin(), png.begin() + 33);
    // The 33 bytes kept are the signature (8) and the whole IHDR chunk (4 + 4 + 13 + 4 = 25), so
    // this tail begins exactly where the next chunk's length is read.
    const Bytes tail = {0x00, 0x09, 0x00, 0x09, 'p', 'H', 'Y', 's', 0,   0,   0,    1,    0,    0,   0,
                        1,    0,    0,    0,    0,   0,   'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    longChunk.insert(longChunk.end(), tail.begin(), tail.end());
    struct Case {
        const char* name;
        Bytes bytes;
        const char* errorPart;
    };
    // The messages separate three situations: bytes of another format, a PNG that is broken or
    // incomplete, and one whose stated size is refused.
    const Case cases[] = {
        {"empty", {}, "not a PNG or JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"gif", gif, "not a PNG or JPEG"},
        {"png signature only", Bytes(png.begin(), png.begin() + 8), "damaged"},
        {"truncated png", truncatedPng, "cut short"},
        {"chunk longer than the file", longChunk, "cut short"},
        {"truncated jpeg", truncatedJpeg, ""},
        {"huge png", hugePng, "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = decodePicture(c.bytes);
        EXPECT_FALSE(picture.ok());
        EXPECT_NE(picture.error().find(c.errorPart), std::string::npos) << picture.error();
    }
}

}  // namespace
}  // namespace host::net
