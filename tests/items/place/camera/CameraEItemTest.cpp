// The instant camera: its filters, buttons and flash, the pictures it prints from its render target, its
// limit, and its target released when it goes.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/place/camera/CameraEItem.hpp"
#include "tests/items/place/camera/CameraFixture.hpp"

namespace items_test {
namespace {

class InstantCamera : public CameraFixture {
  protected:
    // A camera printing "photo" up to createAmount, its lens seeing a plain colour, six filter children.
    CameraEItem* MakeCamera(int createAmount, int savedFilter = 0, int savedView = 0) {
        auto row = Row("cameraE");
        row->createIds = std::vector<std::string>{"photo"};
        row->createAmount = createAmount;
        host::Object* root = MakeModel("CameraE");
        host::Object* modelObject = root->findChild("Model");
        // The lens sees one flat colour, so every pixel of an unfiltered print has a known value.
        lens = AddLens(root, {0.2f, 0.6f, 1.0f, 1.0f});
        Child(modelObject, "CreatePoint", {0.0f, -0.5f});
        shutter = Child(modelObject, "BtnTakePhoto", {0.5f, 0.5f});
        shutter->addComponent<host::BoxCollider>()->setSize({0.2f, 0.2f});
        Child(shutter, "Down")->setActive(false);
        filters = Child(modelObject, "BtnChangeFilter", {-0.5f, 0.5f});
        // One child for each filter, in the order of the filter numbers, since the tests match
        // child k with filter k.
        for (int k = 0; k < 6; ++k) Child(filters, "Filter" + std::to_string(k));
        Child(modelObject, "FlashMask")->addComponent<host::SpriteRenderer>();
        auto record = Record(row);
        // The record keeps the filter in state and the view in intParam1; both are set before Init
        // so that the camera restores them.
        record->state = savedFilter;
        record->intParam1 = savedView;
        return Add(BuildWith(root, record));
    }
    CameraEItem* BuildWith(host::Object* root, std::shared_ptr<ItemArchiveData> record) {
        auto* camera = root->addComponent<CameraEItem>();
        camera->Init(std::move(record));
        return camera;
    }

    // The tap is aimed at the shutter's position and goes through the camera's own choice of
    // button, so the shutter's collider has to be in place. It uses the shutter of the camera
    // built last.
    void TapShutter(CameraEItem* camera) {
        world.step();  // the buttons' colliders join the physics world
        touch.curPos = shutter->position().xy();
        camera->QuicklyTouch(touch);
    }
    // Draws the frame (the lens into its target), then runs the flash to its end.
    void Flash() {
        // Rendering has to come before the frames: the print is taken from the lens's target
        // during the flash, and an undrawn target yields no picture.
        renderer->render(&world);
        Frames(25);
    }

    // These three are overwritten by each MakeCamera call and so belong to the newest camera only.
    host::Camera* lens = nullptr;
    host::Object* shutter = nullptr;
    host::Object* filters = nullptr;
};

// Calls ApplyFilter directly with colour parts from 0 to 1 and expects bytes, without rendering
// anything.
TEST_F(InstantCamera, FiltersTurnEachPixelAsTheTableSays) {
    CameraEItem* camera = MakeCamera(1);
    struct Case {
        CameraEItem::Filter filter;
        float r, g, b;
        Color32 out;
    };
    // Fractions are dropped: the grey of 0, 0.3 and 0.6 is their mean 0.3, and 0.3 * 255 = 76.5
    // becomes 76. BlackEdge gives steps, not a smooth scale: 0.05 turns black, 0.1 turns 76 and
    // 0.3 turns white.
    const Case cases[] = {
        {CameraEItem::Filter::Null, 0.2f, 0.4f, 0.6f, {51, 102, 153, 255}},
        {CameraEItem::Filter::Sun, 1.0f, 1.0f, 1.0f, {255, 233, 158, 255}},
        {CameraEItem::Filter::Inverse, 1.0f, 0.0f, 0.0f, {0, 255, 255, 255}},
        {CameraEItem::Filter::BlackEdge, 0.05f, 0.05f, 0.05f, {0, 0, 0, 255}},
        {CameraEItem::Filter::BlackEdge, 0.1f, 0.1f, 0.1f, {76, 76, 76, 255}},
        {CameraEItem::Filter::BlackEdge, 0.3f, 0.3f, 0.3f, {255, 255, 255, 255}},
        {CameraEItem::Filter::Grey, 0.0f, 0.3f, 0.6f, {76, 76, 76, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        camera->filter = c.filter;
        EXPECT_EQ(camera->ApplyFilter(c.r, c.g, c.b, 0, 0), c.out);
    }
    // Colorful: redder to the right and towards the bottom.
    camera->filter = CameraEItem::Filter::Colorful;
    // This filter depends on the pixel's place within the picture, so the size is set to 10 by 10
    // to make 0 and 10 the two ends of each side.
    camera->fliterH = 10;
    camera->fliterW = 10;
    EXPECT_EQ(camera->ApplyFilter(0, 0, 0, 10, 0), (Color32{188, 0, 0, 255}));
    EXPECT_EQ(camera->ApplyFilter(0, 0, 0, 0, 10), (Color32{0, 188, 188, 255}));
}

TEST_F(InstantCamera, TheFilterButtonCyclesSixFiltersAndTheSavedOnesComeBack) {
    CameraEItem* camera = MakeCamera(1);
    // Starting from filter 0, the sixth step asks for number 6, which has to wrap round to 0.
    // After each step only the child with the current number may be active.
    for (int k = 1; k <= 6; ++k) {
        camera->SetFilter(static_cast<int>(camera->filter) + 1);
        EXPECT_EQ(static_cast<int>(camera->filter), k % 6);
        for (int shown = 0; shown < 6; ++shown)
            EXPECT_EQ(filters->child(shown)->activeSelf(), shown == k % 6);
    }
    // Saved values 3 and 1 must come back as Inverse and Size2, and the view has to reach the lens
    // as well, seen in its size of 1.8. From here on, lens is this second camera's.
    CameraEItem* saved = MakeCamera(1, 3, 1);
    EXPECT_EQ(saved->filter, CameraEItem::Filter::Inverse);
    EXPECT_EQ(saved->viewType, CameraEItem::ViewType::Size2);
    EXPECT_FLOAT_EQ(lens->orthographicSize(), 1.8f);
    JsonValue obj = JsonValue::MakeObject();
    saved->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt().value(), 3);
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_1)->AsInt().value(), 1);
}

TEST_F(InstantCamera, TheShutterPrintsWhatTheLensSawAndThePicturePixelsSurviveASaveAndReload) {
    // The limit is 2, so the second tap below can't be turned away for lack of room; only the
    // running flash can be the reason.
    CameraEItem* camera = MakeCamera(2, static_cast<int>(CameraEItem::Filter::Null));
    TapShutter(camera);
    TapShutter(camera);  // within the flash: ignored
    EXPECT_EQ(camera->animStage, CameraEItem::AnimStage::FlashAppear);
    Flash();
    EXPECT_EQ(camera->animStage, CameraEItem::AnimStage::Static);
    ASSERT_EQ(camera->archiveData->createIndexs.size(), 1u);
    auto* picture = dynamic_cast<ImageDataItem*>(scene.GetItem(camera->archiveData->createIndexs[0]));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::TAKE_PHOTO));
    ASSERT_EQ(picture->texWidth, 150);
    ASSERT_EQ(picture->texHeight, 136);
    // Three bytes for each pixel and no alpha: 150 * 136 * 3 = 61200.
    ASSERT_EQ(picture->pixels.size(), 150u * 136u * 3u);
    // The lens saw only its background.
    const host::Color32 sky = host::Color{0.2f, 0.6f, 1.0f, 1.0f}.toColor32();
    // Looks at every 997th pixel, 21 in all, to keep the check quick. The factor 3 keeps j on the
    // first byte of a pixel.
    for (std::size_t j = 0; j < picture->pixels.size(); j += 3 * 997) {
        EXPECT_TRUE(
            host::test::near({picture->pixels[j], picture->pixels[j + 1], picture->pixels[j + 2], 255}, sky))
            << j;
    }
    ASSERT_NE(picture->spriteRender->sprite(), nullptr);
    EXPECT_EQ(picture->spriteRender->sprite()->texture(), picture->texture);

    JsonValue saved = JsonValue::MakeObject();
    picture->PackData(saved);
    // Read back as the place's archive reader reads it.
    std::string problems;
    // Goes through the saved form and a new record, so the second picture shares nothing with the
    // first except its row.
    std::shared_ptr<ItemArchiveData> reloaded = BaseItem::UnpackData(saved, rows["photo"], problems);
    ASSERT_TRUE(reloaded) << problems;
    ImageDataItem* again = Picture("Reloaded", reloaded);
    EXPECT_EQ(again->pixels, picture->pixels);
    ASSERT_NE(again->texture, nullptr);
    // The rows are read bottom first, the order in which pixels holds them; the other order would
    // turn the picture upside down and fail the comparison.
    auto shown = again->texture->readPixelsRgb24(host::RowOrder::BottomFirst);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown.value(), picture->pixels);
    JsonValue resaved = JsonValue::MakeObject();
    again->PackData(resaved);
    // Saving the reloaded picture must give the same text, so repeated saves and loads don't wear
    // the picture down.
    EXPECT_EQ(resaved.Find(AttributeName::PIXELS)->StringValue(),
              saved.Find(AttributeName::PIXELS)->StringValue());
}

TEST_F(InstantCamera, AFilteredPictureIsPrintedThroughItsFilter) {
    CameraEItem* camera = MakeCamera(1, static_cast<int>(CameraEItem::Filter::Inverse));
    TapShutter(camera);
    Flash();
    ASSERT_EQ(camera->archiveData->createIndexs.size(), 1u);
    auto* picture = dynamic_cast<ImageDataItem*>(scene.GetItem(camera->archiveData->createIndexs[0]));
    ASSERT_NE(picture, nullptr);
    const host::Color32 sky = host::Color{0.2f, 0.6f, 1.0f, 1.0f}.toColor32();
    // The background is about (51, 153, 255), so its inverse is (204, 102, 0). The first pixel is
    // enough because the view is one flat colour.
    EXPECT_TRUE(
        host::test::near({picture->pixels[0], picture->pixels[1], picture->pixels[2], 255},
                         {static_cast<std::uint8_t>(255 - sky.r), static_cast<std::uint8_t>(255 - sky.g),
                          static_cast<std::uint8_t>(255 - sky.b), 255}));
}

TEST_F(InstantCamera, AtItsLimitTheShutterSoundsAnErrorUntilThePictureIsThrownAway) {
    CameraEItem* camera = MakeCamera(1);
    TapShutter(camera);
    Flash();
    ASSERT_EQ(camera->archiveData->createIndexs.size(), 1u);
    // Clears the sounds of the first print, so the error heard next can come only from the refused
    // tap.
    ForgetSounds();
    TapShutter(camera);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
    EXPECT_EQ(camera->animStage, CameraEItem::AnimStage::Static);
    // Throwing the picture away has to free its place under the limit of 1; the next tap then
    // starts a flash again.
    Remove(scene.GetItem(camera->archiveData->createIndexs[0]));
    TapShutter(camera);
    EXPECT_EQ(camera->animStage, CameraEItem::AnimStage::FlashAppear);
}

// Flash() is left out on purpose, as it would draw the frame. The flash still has to end in
// Static, with no picture listed and no photo sound, since that sound goes with a print and not
// with the tap.
TEST_F(InstantCamera, WithoutADrawnFrameNothingIsPrinted) {
    CameraEItem* camera = MakeCamera(1);
    TapShutter(camera);
    Frames(25);  // the flash runs, but nothing was ever drawn into the target
    EXPECT_EQ(camera->animStage, CameraEItem::AnimStage::Static);
    EXPECT_TRUE(camera->archiveData->createIndexs.empty());
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::TAKE_PHOTO));
}

TEST_F(InstantCamera, ItsRenderTargetGoesWithIt) {
    // Counted before the camera exists, so the difference is the camera's own target and not
    // textures left by the fixture.
    const int before = host::Texture::liveCount();
    CameraEItem* camera = MakeCamera(1);
    renderer->render(&world);
    EXPECT_EQ(host::Texture::liveCount(), before + 1);
    // The scene lets go of the camera before its object is destroyed. Destroying it at once, not
    // at the end of a frame, allows the count to be checked on the next line.
    scene.Forget(camera);
    camera->object().destroyNow();
    EXPECT_EQ(host::Texture::liveCount(), before);
}

}  // namespace
}  // namespace items_test
