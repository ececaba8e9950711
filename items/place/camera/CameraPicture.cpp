/*
 * Gives a printing camera its render target, reads the picture back and turns it into a dropped
 * item. MakeTarget links one shared texture to the lens and to the model's "Plane", so the screen
 * shows what the lens draws; Release undoes both links. Taking a photo goes through CanPrint, Read
 * and Print, in an order the caller keeps, since Print checks no limit itself. Print hands the
 * bytes to Give, which fills picture items alone.
 */
#include "items/place/camera/CameraPicture.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/log.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/place/camera/ImageDataItem.hpp"

namespace {
// What a lens films: everything but the UI, the buttons inside items and what only the player sees (the
// camera's own screen and flash).
constexpr std::uint32_t kLensLayers =
    ~((1u << LayerConst::UI) | (1u << LayerConst::ITEM_CHECK_AREA) | (1u << LayerConst::CAMERA_CULL));

constexpr ItemPop kPrintPop{{0.0f, 0.4f, -0.0004f}, 1.0f, {0.0f, 0.2f, -0.0004f}, 3.0f};

// Null as soon as the model, the child or its renderer is missing, so callers test a single
// pointer and a camera without a screen still works.
host::SpriteRenderer* Plane(const BaseItem& camera) {
    host::Transform* modelTrans = camera.model.get();
    host::Transform* plane = modelTrans ? modelTrans->findChild("Plane") : nullptr;
    return plane ? plane->getComponent<host::SpriteRenderer>() : nullptr;
}
}  // namespace

namespace CameraPicture {

// A null lens still yields a target, shown on the "Plane" alone. The culling mask is set together
// with the target, so a lens that draws into the picture does not film the layers left out of it.
std::shared_ptr<host::Texture> MakeTarget(BaseItem& camera, host::Camera* lens, int width, int height) {
    host::Result<std::shared_ptr<host::Texture>> made =
        host::Texture::createRenderTarget(width, height, camera.object().name() + ".photo");
    if (!made) {
        Trace::LogError("相机无法创建画面：" + made.error(), &camera.object());
        return nullptr;
    }
    std::shared_ptr<host::Texture> target = std::move(made).value();
    if (lens) {
        lens->setTargetTexture(target);
        lens->setCullingMask(kLensLayers);
    }
    if (host::SpriteRenderer* plane = Plane(camera)) plane->material().setMainTexture(target);
    return target;
}

// An empty optional means there is no picture at all; Print then still makes its item, just
// without pixels.
std::optional<Bytes> Read(const host::Texture* target, const BaseItem& camera) {
    // Always in the host log: a run without a drawn frame (no render device) should say why it has no photos.
    if (!target) {
        host::logWarning("相机没有画面，无法拍照：" + camera.object().name());
        return std::nullopt;
    }
    host::Result<Bytes> pixels = target->readPixelsRgb24(host::RowOrder::BottomFirst);
    if (!pixels) {
        host::logWarning("相机画面无法读取，无法拍照：" + camera.object().name() + " " + pixels.error());
        return std::nullopt;
    }
    return std::move(pixels).value();
}

bool Give(BaseItem* printed, int width, int height, Bytes bytes) {
    auto* picture = dynamic_cast<ImageDataItem*>(printed);
    // Both the class and the script type must match, so an item of a class derived from
    // ImageDataItem but with another script type is refused too.
    if (!picture || printed->ScriptType() != ItemScriptTypeConst::IMAGE_DATA) return false;
    return picture->InitPixels(width, height, std::move(bytes));
}

bool CanPrint(const BaseItem& camera) {
    const ItemData* row = camera.itemData();
    // These cases return before the sound: "sound_error" is kept for the limit alone.
    if (!row || !camera.archiveData || !row->createIds || row->createIds->empty()) return false;
    // With createAmount 3, two linked prints allow another and three do not.
    if (static_cast<int>(camera.archiveData->createIndexs.size()) < row->createAmount) return true;
    AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
    return false;
}

BaseItem* Print(BaseItem& camera, const std::string& id, const PrintSpot& spot, std::optional<Bytes> pixels,
                int width, int height) {
    BaseItem* printed = camera.ItemScene().CreateItem(id, spot.createAt, 0);
    if (!printed) return nullptr;
    camera.AddCreateItem(printed);
    // The result of Give is ignored on purpose of the flow: an item that takes no pixels is
    // dropped and heard like the others. The bytes are moved out, so pixels must not be read after
    // this.
    if (pixels) Give(printed, width, height, std::move(*pixels));
    printed->DropDown(spot.dropAt, spot.checkPlatform);
    AudioManager::Instance().PlaySound(AudioConst::TAKE_PHOTO, 0);
    if (spot.pop) kPrintPop.Show(printed->GetPosition());
    return printed;
}

void Release(BaseItem& camera, host::Camera* lens, std::shared_ptr<host::Texture>& target) {
    if (lens) lens->setTargetTexture(nullptr);
    if (host::SpriteRenderer* plane = Plane(camera)) plane->material().setMainTexture(nullptr);
    target.reset();
}

}  // namespace CameraPicture
