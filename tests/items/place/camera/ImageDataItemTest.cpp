// The picture item: saved pixels that do not decode leave an empty frame and the item still loads and
// saves; a picture without pixels writes no "61"; new pixels repaint it.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/save/Compressor.hpp"
#include "core/save/JsonValue.hpp"
#include "tests/items/place/camera/CameraFixture.hpp"

namespace items_test {
namespace {

using Pictures = CameraFixture;
using Bytes = ImageDataItem::Bytes;

TEST_F(Pictures, SavedPixelsThatDoNotDecodeLeaveAnEmptyFrame) {
    const Bytes twoByTwo(2 * 2 * 3, 200);
    struct Case {
        const char* what;
        std::string text;
        int width, height;
        std::size_t keptBytes;
    };
    // The first two texts fail before there are any bytes, so nothing is kept. The last two unpack
    // to the 12 bytes of a 2 by 2 picture, three a pixel, but 3 by 2 would need 18 and 0 by 0 has
    // no area, so the bytes are kept without a texture.
    const Case cases[] = {
        {"bad Base64", "not*base64!", 2, 2, 0},
        {"bad gzip", Compressor::ToBase64(Bytes{1, 2, 3, 4, 5, 6, 7, 8}), 2, 2, 0},
        {"size does not match", Compressor::CompressToString(twoByTwo), 3, 2, twoByTwo.size()},
        {"no size", Compressor::CompressToString(twoByTwo), 0, 0, twoByTwo.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = Record(rows["photo"]);
        record->pixels = c.text;
        record->intParam1 = c.width;
        record->intParam2 = c.height;
        host::Object* root = MakeModel(c.what);
        auto* frame = Child(root->findChild("Model"), "Sprite")->addComponent<host::SpriteRenderer>();
        // The frame gets a sprite before Init, so a null sprite afterwards proves that Init
        // cleared it; a frame that began empty would pass either way.
        frame->setSprite(
            host::Sprite::fromTexture(host::Texture::createRenderTarget(4, 4).value(), {}).value());
        auto* picture = root->addComponent<ImageDataItem>();
        picture->Init(record);
        EXPECT_EQ(picture->texture, nullptr);
        EXPECT_EQ(frame->sprite(), nullptr);
        EXPECT_EQ(picture->pixels.size(), c.keptBytes);
        JsonValue saved = JsonValue::MakeObject();
        picture->PackData(saved);
        // Saving follows the kept bytes and not the texture: text that could not be unpacked is
        // dropped, while bytes of the wrong size are written back.
        EXPECT_EQ(saved.Find(AttributeName::PIXELS) != nullptr, c.keptBytes != 0);
    }
}

TEST_F(Pictures, APictureWithoutPixelsKeepsItsLookAndWritesNoPixels) {
    ImageDataItem* picture = Picture("Blank", Record(rows["photo"]));
    JsonValue saved = JsonValue::MakeObject();
    picture->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::PIXELS), nullptr);
    // The width is written even when there are no pixels, as 0.
    EXPECT_EQ(saved.Find(AttributeName::INT_PARAM_1)->AsInt().value(), 0);
}

TEST_F(Pictures, NewPixelsRepaintThePictureAndAreSaved) {
    ImageDataItem* picture = Picture("Paint", Record(rows["photo"]));
    ASSERT_TRUE(picture->InitPixels(2, 1, Bytes{10, 20, 30, 40, 50, 60}));
    // 2 by 1 pixels take 6 bytes, so 3 are refused, and the width checked next is still that of
    // the first picture.
    EXPECT_FALSE(picture->InitPixels(2, 1, Bytes{1, 2, 3}));
    const host::Sprite* shown = picture->spriteRender->sprite().get();
    // 2 pixels come out 0.02 wide, which is 100 pixels to a unit.
    EXPECT_NEAR(shown->localMax().x - shown->localMin().x, 0.02f, 1e-6f);
    // SetPixels is given no size: the six bytes go into the 2 by 1 picture already set up.
    picture->SetPixels(Bytes{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(picture->texture->readPixelsRgb24(host::RowOrder::BottomFirst).value(),
              (Bytes{1, 2, 3, 4, 5, 6}));
    JsonValue saved = JsonValue::MakeObject();
    picture->PackData(saved);
    EXPECT_EQ(Compressor::UncompressToBytes(saved.Find(AttributeName::PIXELS)->StringValue()).value(),
              (Bytes{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace items_test
