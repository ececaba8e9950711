// The other cameras and photos: where each is tapped and what it prints, the place camera's own photos,
// the roaming camera's view kept inside the place, the video camera's range and display, stock and place
// photos.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/cameras/CameraBItem.hpp"
#include "items/other/cameras/CameraCItem.hpp"
#include "items/other/cameras/CameraDItem.hpp"
#include "items/other/cameras/CameraItem.hpp"
#include "items/other/cameras/PhotoItem.hpp"
#include "items/other/cameras/ScenePhotoItem.hpp"
#include "items/other/cameras/VidiconDisplayerItem.hpp"
#include "items/other/cameras/VidiconItem.hpp"
#include "tests/items/place/camera/CameraFixture.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

// Builds cameras around a lens that the tests can aim at and render from. MakeCamera puts together
// the object tree and starts the item, PrintingRow says what may be printed and how often, and
// Printed counts the results. A printed photo is found in two steps: its index is in the camera's
// record, and the item itself comes from the scene by that index.
class Cameras : public CameraFixture {
  protected:
    template <class T>
    T* MakeCamera(std::shared_ptr<ItemData> row, host::Vec2 at = {}) {
        host::Object* root = MakeModel("Camera" + row->id);
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* modelObject = root->findChild("Model");
        // The lens is kept in a member for tests that go on working with it. Its colour is what an
        // empty view renders to, which the sliding camera's test looks for in the photo.
        lens = AddLens(root, {1.0f, 0.5f, 0.2f, 1.0f});
        lens->object().setLocalPosition({0.0f, 1.0f, 0.0f});
        // With the lens at (0, 1), this box reaches from -0.2 to 0.2 across and from 0.8 to 1.2
        // up, relative to the camera.
        lens->object().addComponent<host::BoxCollider>()->setSize({0.4f, 0.4f});
        Child(modelObject, "CreatePoint", {1.0f, 0.0f});
        auto* camera = Build<T>(root, row);
        Add(camera);
        world.step();
        return camera;
    }
    // `createAmount` is the limit on photos: once that many are printed, a further tap prints
    // nothing.
    std::shared_ptr<ItemData> PrintingRow(const std::string& id, int createAmount,
                                          std::vector<std::string> ids = {"photo"}) {
        auto row = Row(id);
        row->createIds = ids;
        row->createAmount = createAmount;
        return row;
    }
    std::size_t Printed(const BaseItem* camera) const { return camera->archiveData->createIndexs.size(); }

    host::Camera* lens = nullptr;
};

TEST_F(Cameras, TheSimpleCameraPrintsOnlyWhenItsLensIsTappedAndIsSilentAtItsLimit) {
    MakeableRow("stock");
    auto* camera = MakeCamera<CameraItem>(PrintingRow("camera", 1, {"stock", "photo"}));
    // (2, 2) is far outside the lens box around (0, 1), so this tap must not print.
    touch.curPos = {2.0f, 2.0f};
    camera->QuicklyTouch(touch);
    EXPECT_EQ(Printed(camera), 0u);
    touch.curPos = {0.0f, 1.0f};
    camera->QuicklyTouch(touch);
    // The index is read on the next line, so the test stops here if nothing was printed.
    ASSERT_EQ(Printed(camera), 1u);
    EXPECT_EQ(scene.GetItem(camera->archiveData->createIndexs[0])->ConfigId(), "stock");
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::TAKE_PHOTO));
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::EXPLODE));
    // Clearing the sounds first makes the last check speak for the second tap alone. At its limit
    // of 1 this camera stays silent, where the place camera plays the error sound.
    ForgetSounds();
    camera->QuicklyTouch(touch);
    EXPECT_EQ(Printed(camera), 1u);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::ERROR));
}

TEST_F(Cameras, APlaceCameraPrintsOnlyThePhotosOfItsPlace) {
    for (const char* id : {"scene3photo1", "scene3photo2", "scene4photo1", "scene31photo"}) MakeableRow(id);
    // The place is set before the camera is made. Of the four ids in the row, the two starting
    // with "scene3photo" are left, in the order they were listed.
    scene.mapId = 3;
    auto* camera = MakeCamera<CameraBItem>(
        PrintingRow("cameraB", 20, {"scene4photo1", "scene3photo1", "photo", "scene3photo2"}));
    // Twenty taps use up the limit of 20, so the tap after ForgetSounds is the first one refused.
    for (int tap = 0; tap < 20; ++tap) camera->QuicklyTouch(touch);
    ASSERT_TRUE(camera->createIds);
    EXPECT_EQ(*camera->createIds, (std::vector<std::string>{"scene3photo1", "scene3photo2"}));
    // Each print is checked because the test does not fix which of the two photos comes out on a
    // given tap. The prefix also tells place 3 from place 31: "scene31photo" does not start with
    // "scene3photo".
    for (std::uint32_t index : camera->archiveData->createIndexs)
        EXPECT_TRUE(scene.GetItem(index)->ConfigId().starts_with("scene3photo")) << index;
    ForgetSounds();
    camera->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
}

TEST_F(Cameras, TheSlidingCameraSlidesInItsRangeAndPrintsWhatItsLensSaw) {
    auto row = PrintingRow("cameraC", 1);
    // These are the ends of the slide: x may run from 2 to 6.
    row->scriptParams = "2,6";
    auto* camera = MakeCamera<CameraCItem>(row, {3.0f, 0.0f});
    touch.curPos = {3.0f, 0.5f};
    camera->TouchDown(touch);
    // The drag is switched on by hand after the press, so no finger travel is needed to start it.
    camera->isDrag = true;
    touch.curPos = {10.0f, 0.5f};
    camera->TouchMove(touch);
    // The finger at x 10 is past the end, so the camera stops at 6; at -10 it stops at 2. Its y
    // stays 0 although the finger is at 0.5, as it moves along x alone.
    EXPECT_FLOAT_EQ(camera->GetPosition().x, 6.0f);
    EXPECT_FLOAT_EQ(camera->GetPosition().y, 0.0f);
    touch.curPos = {-10.0f, 0.5f};
    camera->TouchMove(touch);
    EXPECT_FLOAT_EQ(camera->GetPosition().x, 2.0f);

    camera->QuicklyTouch(touch);  // nothing drawn yet: no photo
    EXPECT_EQ(Printed(camera), 0u);
    // Rendering gives the lens a picture to print. The tap before it did not use up the limit of
    // 1, or the next one would fail.
    renderer->render(&world);
    camera->QuicklyTouch(touch);
    ASSERT_EQ(Printed(camera), 1u);
    auto* picture = dynamic_cast<ImageDataItem*>(scene.GetItem(camera->archiveData->createIndexs[0]));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texWidth, CameraCItem::TEXTURE_W);
    // Three bytes are stored per pixel with no alpha: 120 x 80 x 3 = 28800.
    EXPECT_EQ(picture->pixels.size(), 120u * 80u * 3u);
    // The view is empty, so the first pixel is the lens colour (1.0, 0.5, 0.2) in bytes: 255, 128,
    // 51. The 255 at the end stands in for the alpha the photo does not store.
    EXPECT_TRUE(host::test::near({picture->pixels[0], picture->pixels[1], picture->pixels[2], 255},
                                 host::test::rgb(255, 128, 51)));
}

TEST_F(Cameras, TheRoamingCameraViewStaysInsideThePlaceAndPrintsOnlyWhileStill) {
    scene.mapBorder = 40.0f;
    host::Object* root = MakeModel("Roam");
    host::Object* modelObject = root->findChild("Model");
    lens = AddLens(root, {0.0f, 0.0f, 0.0f, 1.0f});
    lens->setOrthographicSize(2.0f);
    lens->object().setLocalPosition({0.0f, 1.0f, 0.0f});
    host::Object* shutter = Child(modelObject, "BtnTakePhoto", {0.4f, 0.4f});
    shutter->addComponent<host::BoxCollider>()->setSize({0.2f, 0.2f});
    // With a limit of 3, the tap that prints nothing below cannot be explained by the limit.
    auto* camera = Add(Build<CameraDItem>(root, PrintingRow("cameraD", 3)));
    EXPECT_EQ(shutter->layer(), LayerConst::CAMERA_CULL);
    camera->ResetState();
    // Half the view is 3 wide and 2 high.
    struct Case {
        host::Vec2 at;
        host::Vec2 centre;
    };
    // The lens sits 1 above the camera. At (0.5, 0) it would be at (0.5, 1), so it is pushed in to
    // half the view from the edges, (3, 2). At (20, 4) it has room and stays at (20, 5). At (39,
    // 9.8) it is held at x 40 - 3 = 37 and at y 8.24, which puts the top of the view at 10.24.
    for (const Case& c : {Case{{0.5f, 0.0f}, {3.0f, 2.0f}}, Case{{20.0f, 4.0f}, {20.0f, 5.0f}},
                          Case{{39.0f, 9.8f}, {37.0f, 8.24f}}}) {
        camera->SetPosition(c.at.x, c.at.y);
        world.step();
        EXPECT_NEAR(lens->object().position().x, c.centre.x, 1e-4f) << c.at.x;
        EXPECT_NEAR(lens->object().position().y, c.centre.y, 1e-4f) << c.at.x;
    }
    renderer->render(&world);
    // The shutter's position is read after the camera's last move, so the finger lands on it where
    // it is now.
    touch.curPos = shutter->position().xy();
    camera->TouchDown(touch);
    // A press on the shutter must not start dragging the camera.
    EXPECT_FALSE(camera->isDrag);
    // The bounce counts as moving, so the same tap on the shutter prints nothing until the
    // animation type is back to Static.
    camera->StartBounce();
    camera->QuicklyTouch(touch);
    EXPECT_EQ(Printed(camera), 0u);
    camera->moveAnimType = BaseItem::MoveAnimType::Static;
    camera->QuicklyTouch(touch);
    EXPECT_EQ(Printed(camera), 1u);
}

TEST_F(Cameras, TheVideoCameraComesBackInsideItsRangeAndSwitchesItsDisplay) {
    host::Object* screenRoot = MakeModel("Display");
    Child(screenRoot->findChild("Model"), "Plane")->addComponent<host::SpriteRenderer>();
    Child(screenRoot->findChild("Model"), "Content");
    // The display is built before any camera, because each camera finds it through the id at the
    // start of its scriptParams.
    auto* display = Add(Build<VidiconDisplayerItem>(screenRoot, Row("display")));
    struct Case {
        float saved;
        float back;
    };
    // The range is 10 to 20: 12 is kept, 25 comes back as 20 and 3 as 10.
    for (const Case& c : {Case{12.0f, 12.0f}, Case{25.0f, 20.0f}, Case{3.0f, 10.0f}}) {
        SCOPED_TRACE(c.saved);
        auto row = Row("vidicon");
        row->scriptParams = "display,10,20";
        host::Object* root = MakeModel("Vidicon");
        root->setPosition({c.saved, 0.0f, 0.0f});
        AddLens(root, {});
        Child(root->findChild("Model"), "Plane")->addComponent<host::SpriteRenderer>();
        auto record = Record(row);
        // The record says 1, yet the camera must come back closed whatever was saved.
        record->state = 1;
        auto* camera = root->addComponent<VidiconItem>();
        camera->Init(record);
        camera->ResetState();
        EXPECT_FLOAT_EQ(camera->GetPosition().x, c.back);
        EXPECT_EQ(camera->state, VidiconItem::State::Close);
        // The display is shared by the rounds, and the round before tapped it open, so from the
        // second round on this also shows that it does not stay open.
        EXPECT_FALSE(display->isOpen);
        EXPECT_EQ(display->texture, camera->texture);
        camera->QuicklyTouch(touch);
        EXPECT_TRUE(display->isOpen);
        EXPECT_TRUE(screenRoot->findChild("Model")->findChild("Content")->activeSelf());
        JsonValue saved = JsonValue::MakeObject();
        camera->PackData(saved);
        // The camera has just been switched on, but it is saved as 0. The position saved is the
        // one pulled back into the range, not the one it started from.
        EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt().value(), 0);
        EXPECT_FLOAT_EQ(static_cast<float>(saved.Find(AttributeName::FLOAT_PARAM_1)->AsDouble().value()),
                        c.back);
        // The camera goes at once, so the next round's camera does not share the display with it.
        root->destroyNow();
    }
}

class Photos : public ShopFixture {};

TEST_F(Photos, AStockPhotoKeepsItsNumberAndAPlacePhotoShowsItsPlace) {
    host::Object* root = MakeModel("Photo");
    host::Object* modelObject = root->findChild("Model");
    std::vector<std::shared_ptr<host::Sprite>> sprites;
    auto texture = host::Texture::createRenderTarget(2, 2).value();
    // The sprites have the same area of the same texture, so the tests tell them apart by name.
    for (const char* name : {"photo_1", "photo_3", "scene_2_photo_5"})
        sprites.push_back(host::Sprite::create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f, name).value());
    modelObject->addComponent<SpriteAssets>()->data = std::make_shared<AtlasData>("photos", sprites);
    auto record = Record(Row("photo"));
    record->state = 3;
    auto* photo = root->addComponent<PhotoItem>();
    photo->Init(record);
    const host::SpriteRenderer* look = modelObject->getComponent<host::SpriteRenderer>();
    ASSERT_NE(look->sprite(), nullptr);
    // The saved number picks the sprite by name: 3 gives "photo_3". It is then written back
    // unchanged.
    EXPECT_EQ(look->sprite()->name(), "photo_3");
    JsonValue saved = JsonValue::MakeObject();
    photo->PackData(saved);
    EXPECT_EQ(saved.Find(AttributeName::STATE)->AsInt().value(), 3);

    // The two numbers are place and photo, so "2,5" gives "scene_2_photo_5". The others have one
    // part, a part that is no number, and three parts.
    for (const char* params : {"2,5", "2", "2,x", "1,2,3"}) {
        SCOPED_TRACE(params);
        auto row = Row("scenephoto");
        row->scriptParams = params;
        host::Object* place = MakeModel("Place");
        place->findChild("Model")->addComponent<SpriteAssets>()->data =
            std::make_shared<AtlasData>("photos", sprites);
        // A known sprite is set before Init, so parameters that cannot be used show up as
        // "photo_1" left in place.
        place->findChild("Model")->getComponent<host::SpriteRenderer>()->setSprite(sprites[0]);
        auto* scenePhoto = place->addComponent<ScenePhotoItem>();
        scenePhoto->Init(Record(row));
        const bool good = std::string(params) == "2,5";
        EXPECT_EQ(place->findChild("Model")->getComponent<host::SpriteRenderer>()->sprite()->name(),
                  good ? "scene_2_photo_5" : "photo_1");
    }
}

}  // namespace
}  // namespace items_test
